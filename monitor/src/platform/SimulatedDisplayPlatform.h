#pragma once

#include "DisplayPlatform.h"
#include "SimulatedMonitor.h"

#include <QHash>
#include <QMutex>

// Displays that are simulated monitors, each on a connector "DP-<n>" of one
// simulated card, reached through I2C buses that lead to the monitor.
class MONITOR_EXPORT SimulatedDisplayPlatform final : public DisplayPlatform, private HdrControl
{
public:
    SimulatedDisplayPlatform();

    // A platform with one monitor per known profile name, in order; unknown
    // names are reported and skipped.
    static std::shared_ptr<SimulatedDisplayPlatform> fromProfiles(const QStringList &names);

    // Plugs a monitor into the next connector and returns its display id.
    quint32 addMonitor(std::shared_ptr<SimulatedMonitor> monitor);
    std::shared_ptr<SimulatedMonitor> monitor(quint32 displayId) const;
    QList<quint32> allDisplays() const;

    void setMirroredPrimary(quint32 displayId, quint32 primaryId);
    void setMachineModel(const QString &model);
    void setTransactionTypes(std::optional<quint32> types);
    void setAmdGraphics(bool amd);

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

private:
    bool supportsHdr(quint32 displayId) override;
    bool isHdrEnabled(quint32 displayId) override;
    void setHdrEnabled(quint32 displayId, bool on) override;

    mutable QMutex m_mutex;
    QList<quint32> m_order;
    QHash<quint32, std::shared_ptr<SimulatedMonitor>> m_monitors;
    QHash<quint32, quint32> m_mirrors;
    QString m_machineModel;
    std::optional<quint32> m_transactionTypes;
    bool m_amd = false;
};
