// The hardware status, the login item and the keep-awake request of XPlatform.

#include "XPlatform.h"

#include "XPlatform_p.h"

#include <QGuiApplication>
#include <QSettings>
#include <QtDebug>

namespace {

const QString MuteKey = QStringLiteral("mute");
const QString AutoStartKey = QStringLiteral("autoStart");

XPlatformBackends &backends()
{
    return XPlatformPrivate::instance().backends;
}

// The default output device, or an empty answer after the warning.
std::optional<QString> defaultAudioDevice()
{
    const auto device = backends().audioOutput->defaultDevice();
    if (!device.succeeded())
        qWarning() << "[FAIL] can't find default audio output device, err:" << device.error;
    return device.value;
}

bool isAudioMuted()
{
    const std::optional<QString> device = defaultAudioDevice();
    if (!device)
        return false;
    const auto muted = backends().audioOutput->isMuted(*device);
    if (!muted.succeeded())
        qWarning() << "[FAIL] can't get mute property for audio device:" << *device << "err:" << muted.error;
    return muted.value.value_or(false);
}

bool setAudioMuted(bool muted)
{
    const std::optional<QString> device = defaultAudioDevice();
    if (!device)
        return false;
    const auto set = backends().audioOutput->setMuted(*device, muted);
    if (!set.succeeded())
        qWarning() << "[FAIL] can't set mute property for audio device:" << *device << "err:" << set.error;
    return set.succeeded();
}

} // namespace

void XPlatform::queryHardwareStatus(const StatusCallback &callback)
{
    QVariantMap status;
    status.insert(QStringLiteral("screen"), backends().displayState->isMainDisplayAwake() ? 1 : 0);
    status.insert(MuteKey, isAudioMuted() ? 1 : 0);
    if (callback)
        callback(status);
}

bool XPlatform::controlHardwareStatus(const QString &key, const QVariant &value)
{
    if (key != MuteKey) {
        qWarning() << "[FAIL] control device status" << key << "to" << value << "is not supported";
        return false;
    }
    return setAudioMuted(value.toBool());
}

bool XPlatform::isAutoStartEnabled()
{
    // What the system will do at the next login, even if the user changed it elsewhere.
    return backends().loginItem->isRegistered();
}

bool XPlatform::setAutoStartEnabled(bool enabled)
{
    XLoginItem &loginItem = *backends().loginItem;
    // Under a supervising parent, the parent decides how the application starts.
    bool succeeded = false;
    if (!XPlatformPrivate::instance().slaveMode) {
        const auto answer = loginItem.setRegistered(enabled);
        if (!answer.succeeded())
            qWarning() << "[FAIL] Set autoStart with the autostart entry failed:" << answer.error;
        succeeded = answer.succeeded();
    }
    // The stored value follows the system, so that it never claims a login item that is not there.
    QSettings().setValue(AutoStartKey, loginItem.isRegistered());
    return succeeded;
}

bool XPlatform::requestKeepAwake(bool enabled)
{
    XPlatformPrivate &d = XPlatformPrivate::instance();
    if (enabled == d.keepAwake)
        return true;

    XSleepInhibitor &inhibitor = *d.backends.sleepInhibitor;
    XBackendAnswer<bool> done;
    if (enabled) {
        const auto cookie = inhibitor.inhibit(QGuiApplication::applicationDisplayName(),
                                              QStringLiteral("Keeping the display awake"));
        done = cookie.succeeded() ? XBackendAnswer<bool>::of(true) : XBackendAnswer<bool>::failure(cookie.error);
        d.keepAwakeCookie = cookie.value.value_or(0);
    } else {
        done = inhibitor.release(d.keepAwakeCookie);
        if (done.succeeded())
            d.keepAwakeCookie = 0;
    }
    if (!done.succeeded()) {
        qWarning() << "[FAIL] cannot keep screen on, err:" << done.error;
        return false;
    }
    d.keepAwake = enabled;
    return true;
}
