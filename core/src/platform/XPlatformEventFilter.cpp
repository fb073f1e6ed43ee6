#include "XPlatformEventFilter.h"

#include "XPlatform.h"
#include "XPlatformReports_p.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace {

// Lives from the first request with a predicate until the application object goes.
XPlatformEventFilter *_handler = nullptr;

void deleteHandler()
{
    delete std::exchange(_handler, nullptr);
}

} // namespace

XPlatformEventFilter::XPlatformEventFilter(UrlFilter filter)
    : m_urlFilter(std::move(filter))
{
}

XPlatformEventFilter::~XPlatformEventFilter() = default;

void XPlatformEventFilter::setUrlFilter(UrlFilter filter)
{
    m_urlFilter = std::move(filter);
}

bool XPlatformEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    const QUrl url = static_cast<QFileOpenEvent *>(event)->url();
    if (!url.isValid())
        return QObject::eventFilter(watched, event);
    // The application asked for these events, so none of them goes on to Qt's own handling,
    // whether the predicate wants the URL or not.
    if (m_urlFilter && m_urlFilter(url))
        XPlatformReports::urlIntent(url);
    return true;
}

bool XPlatform::requestCustomUrlHandling(const QString &scheme, const UrlFilter &filter)
{
    // The schemes the application handles are declared in its desktop entry, not at run time.
    Q_UNUSED(scheme);
    if (_handler) {
        _handler->setUrlFilter(filter);
        return true;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!filter || !app)
        return true;
    _handler = new XPlatformEventFilter(filter);
    app->installEventFilter(_handler);
    QObject::connect(app, &QCoreApplication::aboutToQuit, _handler,
                     [app] { app->removeEventFilter(_handler); });
    qAddPostRoutine(deleteHandler);
    return true;
}
