/*
 * Tracks whether the compositing selection has an owner, over the X connection that Qt already
 * holds. create() finds the root window and the selection's atom and subscribes to owner changes;
 * the constructor then installs the event filter, or starts the timer when there is no
 * subscription. Both ways end in pollOwner(), which asks the server afresh and reports only an
 * answer that differs from the last one.
 */
#include "XCompositingX11_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

namespace {

// Without XFixes nobody tells when the owner changes.
constexpr int CompositingPollMs = 2000;

// xcb hands out replies from malloc(), so they go back through free(), not delete.
template<typename Reply>
struct FreeReply {
    void operator()(Reply *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    // The 0 makes the server create a name it doesn't know yet: an atom is needed even before the
    // first manager starts, or its arrival could not be noticed.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOfScreen(xcb_connection_t *connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == screenNumber)
            return screens.data->root;
    }
    return XCB_WINDOW_NONE;
}

} // namespace

struct XCompositingX11::Connection {
    xcb_connection_t *connection = nullptr;
    xcb_atom_t selection = XCB_ATOM_NONE;
    // The first event number of XFixes; 0 when the server lacks it.
    uint8_t xfixesEventBase = 0;
};

std::unique_ptr<XCompositingX11> XCompositingX11::create(Report report)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->connection = x11->connection();
    // The screen the display name picks, ":0" meaning screen 0.
    int screenNumber = 0;
    char *host = nullptr;
    int display = 0;
    // The null name stands for the DISPLAY variable. On success, which is a nonzero result, host
    // is allocated and must be freed; on failure screen 0 is assumed.
    if (xcb_parse_display(nullptr, &host, &display, &screenNumber))
        std::free(host);
    else
        screenNumber = 0;
    const xcb_window_t root = rootOfScreen(connection->connection, screenNumber);
    connection->selection =
        internAtom(connection->connection, QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(screenNumber));
    if (root == XCB_WINDOW_NONE || connection->selection == XCB_ATOM_NONE)
        return nullptr;

    // This reply belongs to the connection's cache and must not be freed, unlike those in a
    // ReplyPtr.
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection->connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // Each client states the version it speaks before its first XFixes request.
        const ReplyPtr<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection->connection,
            xcb_xfixes_query_version(connection->connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        // Without an answer the event base stays 0, and the constructor falls back to the timer.
        if (version) {
            connection->xfixesEventBase = xfixes->first_event;
            xcb_xfixes_select_selection_input(connection->connection, root, connection->selection,
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                                  | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                                  | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
            xcb_flush(connection->connection);
        }
    }
    return std::unique_ptr<XCompositingX11>(new XCompositingX11(std::move(connection), std::move(report)));
}

XCompositingX11::XCompositingX11(std::unique_ptr<Connection> connection, Report report)
    : m_connection(std::move(connection))
    , m_report(std::move(report))
{
    // Asked after create() has subscribed: a change that comes after this answer still raises an
    // event, so none is lost in between.
    m_owned = isOwned();
    if (m_connection->xfixesEventBase != 0) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    } else {
        m_poll.setInterval(CompositingPollMs);
        connect(&m_poll, &QTimer::timeout, this, &XCompositingX11::pollOwner);
        m_poll.start();
    }
}

XCompositingX11::~XCompositingX11()
{
    // The application object may be gone by now. In timer mode no filter was installed, and
    // removing it does nothing.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool XCompositingX11::isOwned() const
{
    xcb_connection_t *connection = m_connection->connection;
    const ReplyPtr<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_connection->selection), nullptr));
    // A failed request counts as no owner.
    return reply && reply->owner != XCB_WINDOW_NONE;
}

void XCompositingX11::pollOwner()
{
    const bool owned = isOwned();
    if (owned == m_owned)
        return;
    m_owned = owned;
    m_report(owned);
}

bool XCompositingX11::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != QByteArrayLiteral("xcb_generic_event_t"))
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client. With an event base of 87, both 87 and
    // 215 (87 + 128) match, as the notify offset is 0.
    if ((event->response_type & 0x7f) != m_connection->xfixesEventBase + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_xfixes_selection_notify_event_t *>(message);
    if (notify->selection != m_connection->selection)
        return false;
    // The event names the new owner, but a manager that replaces another sets it before
    // the old one's window goes: the server's answer now is the one that holds.
    pollOwner();
    return true;
}
