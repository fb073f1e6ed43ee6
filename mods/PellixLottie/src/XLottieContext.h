#pragma once

#include <QCache>
#include <QSharedPointer>
#include <QUrl>

class XUrlResourceProvider;

// What every LottieAnimation of the process shares: the resource providers of the
// recently played files, so elements that play the same file share one.
class XLottieContext
{
public:
    static XLottieContext *instance();

    XLottieContext();
    ~XLottieContext();

    XLottieContext(const XLottieContext &) = delete;
    XLottieContext &operator=(const XLottieContext &) = delete;

    // The provider of the URL, made on a miss; the entry becomes the most recently used.
    QSharedPointer<XUrlResourceProvider> resourceProvider(const QUrl &url);

private:
    static constexpr int CachedProviders = 10;

    QCache<QUrl, QSharedPointer<XUrlResourceProvider>> m_providers{CachedProviders};
};
