#pragma once

#include <QCache>
#include <QHash>
#include <QMutex>
#include <QSharedPointer>
#include <QUrl>

#include <memory>

class QQuickWindow;
class XLottieLogger;
class XLottieWindowContext;
class XUrlResourceProvider;

// What every LottieAnimation of the process shares: the resource providers of the
// recently played files, so elements that play the same file share one; the logger;
// and one render context per window, so windows on different screens and render
// threads never share render state.
class XLottieContext
{
public:
    static XLottieContext *instance();

    XLottieContext();
    ~XLottieContext();

    XLottieContext(const XLottieContext &) = delete;
    XLottieContext &operator=(const XLottieContext &) = delete;

    // GUI thread. The provider of the URL, made on a miss; the entry becomes the most
    // recently used.
    QSharedPointer<XUrlResourceProvider> resourceProvider(const QUrl &url);
    // GUI thread. The shared logger, made on the first call.
    const XLottieLogger &logger();

    // The window's render thread. The window's context, made on the first request. It
    // is released (and a later request makes a new one) when the window's scene graph
    // is invalidated, on the thread that invalidates it, or when the window goes.
    std::shared_ptr<XLottieWindowContext> contextForWindow(QQuickWindow *window);

private:
    void releaseWindow(QObject *window);

    static constexpr int CachedProviders = 10;

    QCache<QUrl, QSharedPointer<XUrlResourceProvider>> m_providers{CachedProviders};
    std::unique_ptr<XLottieLogger> m_logger;
    // Each window renders on its own thread; the map is shared by them all.
    QMutex m_windowsLock;
    QHash<QObject *, std::shared_ptr<XLottieWindowContext>> m_windows;
};
