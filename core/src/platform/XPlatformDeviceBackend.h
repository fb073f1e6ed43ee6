#pragma once

#include "XPlatformBackends.h"

#include <QUuid>

// Device facts of a Linux system, read below a root folder ("/" outside tests).
// The identifier derives from /etc/machine-id; the machine id itself must stay
// confidential, so what leaves the process is a keyed hash of it that is
// specific to this application (the way systemd derives app-specific ids).
class MOVREL_EXPORT XLinuxDeviceFacts final : public XDeviceFacts
{
public:
    explicit XLinuxDeviceFacts(QString root = QStringLiteral("/"));

    QString hardwareUuid() override;
    QString model() override;
    QString manufacturer() override;
    QString hostName() override;

    // The application's own key for the identifier; changing it changes every
    // identifier this application has ever reported.
    static constexpr QUuid ApplicationKey{0x6c1f3b2e, 0x94d7, 0x4a58, 0x8e, 0x21, 0x5b, 0x0c, 0x7f, 0xd3, 0x46, 0xa9};

private:
    QByteArray machineId() const;
    QString dmiValue(const char *name) const;
    QString firstDmiValue(std::initializer_list<const char *> names) const;

    QString m_root;
};
