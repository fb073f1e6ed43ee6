/*
 * Builds shared playback objects on first request and lets go of them by different routes.
 * Providers leave by cache eviction, the logger stays as long as this object, and a window's
 * render context leaves through releaseWindow, triggered by the signals contextForWindow connects.
 * Only the window map is locked.
 */
#include "XLottieContext.h"

#include "PX.h"
#include "XLottieLogger.h"
#include "XLottieWindowContext.h"
#include "XUrlResourceProvider.h"

#include <QQuickWindow>

XLottieContext *XLottieContext::instance()
{
    return PX::singleton<XLottieContext>();
}

XLottieContext::XLottieContext() = default;

XLottieContext::~XLottieContext()
{
    const QMutexLocker locker(&m_windowsLock);
    for (const auto &window : std::as_const(m_windows))
        window->release();
}

QSharedPointer<XUrlResourceProvider> XLottieContext::resourceProvider(const QUrl &url)
{
    if (const auto *cached = m_providers.object(url))
        return *cached;
    auto provider = QSharedPointer<XUrlResourceProvider>::create(url);
    // The cache owns this heap-allocated pointer, not the provider itself: eviction drops one
    // reference, and callers still holding the provider keep it alive.
    m_providers.insert(url, new QSharedPointer<XUrlResourceProvider>(provider));
    return provider;
}

const XLottieLogger &XLottieContext::logger()
{
    if (!m_logger)
        m_logger = std::make_unique<XLottieLogger>();
    return *m_logger;
}

std::shared_ptr<XLottieWindowContext> XLottieContext::contextForWindow(QQuickWindow *window)
{
    const QMutexLocker locker(&m_windowsLock);
    auto &context = m_windows[window];
    if (context)
        return context;
    context = std::make_shared<XLottieWindowContext>(window);
    // Direct: the render state must go on the render thread, while the graphics
    // resources it was made with still exist.
    context->watch(QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window, [this, window] { releaseWindow(window); },
        Qt::DirectConnection));
    context->watch(QObject::connect(window, &QObject::destroyed, window,
                                    [this](QObject *gone) { releaseWindow(gone); }, Qt::DirectConnection));
    return context;
}

void XLottieContext::releaseWindow(QObject *window)
{
    // Taken out under the lock but released after it, so other windows need not wait; when
    // destroyed follows sceneGraphInvalidated, take gives null and nothing is released twice.
    std::shared_ptr<XLottieWindowContext> context;
    {
        const QMutexLocker locker(&m_windowsLock);
        context = m_windows.take(window);
    }
    if (context)
        context->release();
}
