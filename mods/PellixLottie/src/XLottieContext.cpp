#include "XLottieContext.h"

#include "PX.h"
#include "XUrlResourceProvider.h"

XLottieContext *XLottieContext::instance()
{
    return PX::singleton<XLottieContext>();
}

XLottieContext::XLottieContext() = default;

XLottieContext::~XLottieContext() = default;

QSharedPointer<XUrlResourceProvider> XLottieContext::resourceProvider(const QUrl &url)
{
    if (const auto *cached = m_providers.object(url))
        return *cached;
    auto provider = QSharedPointer<XUrlResourceProvider>::create(url);
    m_providers.insert(url, new QSharedPointer<XUrlResourceProvider>(provider));
    return provider;
}
