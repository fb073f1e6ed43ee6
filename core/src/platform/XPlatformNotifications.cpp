/*
 * Turns reports from the platform's watchers into signals of the shared notifications object. Each
 * report function builds a tag and a closure that emits its signal, and hands both to one helper,
 * which posts them to the main queue with a delay. The tag decides which reports merge, so
 * changing one changes what a listener gets to see.
 */
#include "XPlatformNotifications.h"

#include "PX.h"
#include "XDispatch.h"
#include "XPlatform.h"
#include "XPlatformReports_p.h"

namespace {

constexpr qint64 DiskDelayMs = 100;
constexpr qint64 ConnectivityDelayMs = 50;
constexpr qint64 UrlIntentDelayMs = 100;

// Reports that arrive while no main queue exists (before the application object, or while
// it closes down) have nobody to tell and are dropped.
void postNotice(const QString &tag, qint64 delayMs, std::function<void(XPlatformNotifications *)> &&notify)
{
    if (const QSharedPointer<XDispatch> queue = XDispatch::main()) {
        queue->postUniqueLater(nullptr, tag, delayMs,
                               [notify = std::move(notify)] { notify(XPlatform::notifications()); });
    }
}

} // namespace

XPlatformNotifications::XPlatformNotifications() = default;
XPlatformNotifications::~XPlatformNotifications() = default;

XPlatformNotifications *XPlatform::notifications()
{
    return PX::singleton<XPlatformNotifications>();
}

namespace XPlatformReports {

// The disk's name is part of the tag, so sdb1 and sdc1 appearing together give two signals.
// Appearing and disappearing have different tags, so neither replaces the other.
void diskAppeared(const QString &name)
{
    postNotice(QStringLiteral("platform:mount:") + name, DiskDelayMs,
               [name](XPlatformNotifications *notifications) { Q_EMIT notifications->volumeMounted(name); });
}

void diskDisappeared(const QString &name)
{
    postNotice(QStringLiteral("platform:unmount:") + name, DiskDelayMs,
               [name](XPlatformNotifications *notifications) { Q_EMIT notifications->volumeUnmounted(name); });
}

void connectivityChanged()
{
    postNotice(QStringLiteral("platform:connectivity"), ConnectivityDelayMs,
               [](XPlatformNotifications *notifications) { Q_EMIT notifications->networkConnectivityChanged(); });
}

// All links share one tag: of two that arrive within 100 ms, only the later is delivered.
void urlIntent(const QUrl &url)
{
    postNotice(QStringLiteral("platform:url-intent"), UrlIntentDelayMs,
               [url](XPlatformNotifications *notifications) { Q_EMIT notifications->customUrlIntent(url); });
}

} // namespace XPlatformReports
