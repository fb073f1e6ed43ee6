#pragma once

#include "I2CBus.h"

#include <QString>

// A bus of the kernel's i2c-dev interface (/dev/i2c-N). Each transfer opens
// the device, takes an exclusive flock like other DDC tools do, writes the
// request, waits the reply delay and reads the reply.
class MONITOR_EXPORT LinuxI2CBus final : public I2CBus
{
public:
    explicit LinuxI2CBus(QString devicePath);

    void transfer(I2CRequest &request) override;
    QString name() const override;

    // Tells the user, once per process, how to make the buses usable: the usual
    // causes are a missing i2c-dev module and a user outside the buses' group.
    static void explainUnusableBus(const QString &path, int error);
    // How an errno of open/ioctl/read/write reads as a transfer outcome.
    static I2CStatus statusFromErrno(int error);

private:
    QString m_devicePath;
};
