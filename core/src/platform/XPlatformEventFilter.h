#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// Takes the URLs that the system hands to the application as file-open events (URL
// intents) and reports those the application's predicate accepts. Installed on the
// application object once, by the first XPlatform::requestCustomUrlHandling call.
class XPlatformEventFilter : public QObject
{
public:
    using UrlFilter = std::function<bool(const QUrl &)>;

    explicit XPlatformEventFilter(UrlFilter filter);
    ~XPlatformEventFilter() override;

    void setUrlFilter(UrlFilter filter);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UrlFilter m_urlFilter;
};
