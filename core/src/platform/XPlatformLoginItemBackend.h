#pragma once

#include "XPlatformBackends.h"

// The login item of freedesktop.org desktops: a desktop entry named after the
// application in the user's autostart folder ($XDG_CONFIG_HOME/autostart).
// Empty constructor arguments stand for the values of the running application,
// looked up at each call because the application names itself after start-up.
class MOVREL_EXPORT XAutostartLoginItem final : public XLoginItem
{
public:
    explicit XAutostartLoginItem(QString autostartFolder = {}, QString applicationName = {},
                                 QString executable = {});

    bool isRegistered() override;
    XBackendAnswer<bool> setRegistered(bool registered) override;

    QString entryPath() const;

private:
    QString m_autostartFolder;
    QString m_applicationName;
    QString m_executable;
};
