#pragma once

#include "DisplayPlatform.h"

// The displays of the kernel's DRM subsystem: every connector under
// /sys/class/drm whose status is "connected", with the connector's EDID and
// the I2C buses that belong to the connector (its "ddc" link and its DP AUX
// "i2c-N" children). Generic SMBus adapters are never touched: a write there
// can reach a laptop's battery or fan controller.
class MONITOR_EXPORT LinuxDisplayPlatform final : public DisplayPlatform
{
public:
    explicit LinuxDisplayPlatform(QString drmRoot = QStringLiteral("/sys/class/drm"),
                                  QString devRoot = QStringLiteral("/dev"),
                                  QString dmiRoot = QStringLiteral("/sys/class/dmi/id"));

    DisplayList onlineDisplays() override;
    QByteArray edid(quint32 displayId) override;
    QString connectorName(quint32 displayId) override;
    QList<std::shared_ptr<I2CBus>> i2cBuses(quint32 displayId) override;
    std::optional<quint32> transactionTypes() override;
    QString graphicsCard(quint32 displayId) override;
    bool isAmdGraphics(const QString &card) override;
    quint32 mirroredPrimary(quint32 displayId) override;
    QString machineModel() override;
    HdrControl &hdr() override;

    // The names of the bus adapters of one connector folder, "ddc" first.
    QStringList busNames(const QString &connectorKey) const;

private:
    QStringList connectorKeys() const;
    QString connectorPath(quint32 displayId) const;

    QString m_drmRoot;
    QString m_devRoot;
    QString m_dmiRoot;
    NoHdrControl m_hdr;
};
