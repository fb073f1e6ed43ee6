#include "XDesktop.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QProcess>

#include <sys/shm.h>
#include <xcb/shm.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace SereluxTest {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

// A block of System V shared memory of this process, which the X server writes a picture
// of the screen into: one request and its reply instead of the picture's megabytes sent
// through the connection, which on a loaded machine takes the server many turns.
class SharedImage
{
public:
    explicit SharedImage(qsizetype bytes)
        : m_id(shmget(IPC_PRIVATE, static_cast<size_t>(bytes), IPC_CREAT | 0600))
    {
        if (m_id < 0)
            return;
        m_data = shmat(m_id, nullptr, SHM_RDONLY);
        // Freed once both this process and the server have let go of it.
        shmctl(m_id, IPC_RMID, nullptr);
    }
    ~SharedImage()
    {
        if (isValid())
            shmdt(m_data);
    }
    SharedImage(const SharedImage &) = delete;
    SharedImage &operator=(const SharedImage &) = delete;

    bool isValid() const { return m_id >= 0 && m_data != reinterpret_cast<void *>(-1); }
    uint32_t id() const { return static_cast<uint32_t>(m_id); }
    const void *data() const { return m_data; }

private:
    int m_id;
    void *m_data = reinterpret_cast<void *>(-1);
};

template<typename Reply>
using XReply = std::unique_ptr<Reply, FreeReply>;

// The answer to a request, or none where the server answered with an error: a window
// that another client destroyed meanwhile is simply gone. The error is taken here, where
// it would otherwise reach the application's event queue as a warning.
template<typename Reply, typename Cookie>
XReply<Reply> answer(Reply *(*read)(xcb_connection_t *, Cookie, xcb_generic_error_t **),
                     xcb_connection_t *connection, Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    XReply<Reply> reply{read(connection, cookie, &error)};
    std::free(error);
    return reply;
}

// The test process's own connection to the X server; null without a GUI application on X.
xcb_connection_t *serverConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The root window of the test server's one screen.
xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Every window below the root, level by level, each level in stacking order. The
// requests of a level go out together: one round trip a level, not one a window.
QList<xcb_window_t> windowTree(xcb_connection_t *connection)
{
    QList<xcb_window_t> windows;
    QList<xcb_window_t> level{rootWindow(connection)};
    while (!level.isEmpty()) {
        QList<xcb_query_tree_cookie_t> questions;
        for (const xcb_window_t window : std::as_const(level))
            questions.append(xcb_query_tree(connection, window));
        level.clear();
        for (const xcb_query_tree_cookie_t question : std::as_const(questions)) {
            if (const auto tree = answer(xcb_query_tree_reply, connection, question)) {
                const xcb_window_t *children = xcb_query_tree_children(tree.get());
                level.append(QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get())));
            }
        }
        windows += level;
    }
    return windows;
}

} // namespace

std::optional<QByteArray> xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Generous: on a loaded machine even a small program can take a while.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().trimmed();
}

QStringList visibleWindows(qint64 processId)
{
    // Asked here rather than through xdotool, which gives up on the whole search when any
    // window on the server, however unrelated, is destroyed while it looks.
    xcb_connection_t *connection = serverConnection();
    if (!connection)
        return {};
    static constexpr char PidName[] = "_NET_WM_PID";
    const auto pidAtom =
        answer(xcb_intern_atom_reply, connection, xcb_intern_atom(connection, true, sizeof PidName - 1, PidName));
    if (!pidAtom || pidAtom->atom == XCB_ATOM_NONE)
        return {};

    const QList<xcb_window_t> windows = windowTree(connection);
    QList<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_property_cookie_t>> questions;
    for (const xcb_window_t window : windows) {
        questions.append({xcb_get_window_attributes(connection, window),
                          xcb_get_property(connection, false, window, pidAtom->atom, XCB_ATOM_CARDINAL, 0, 1)});
    }
    QStringList found;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const auto attributes = answer(xcb_get_window_attributes_reply, connection, questions[i].first);
        const auto pid = answer(xcb_get_property_reply, connection, questions[i].second);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        const bool owned = pid && pid->format == 32 && pid->value_len == 1
            && *static_cast<const uint32_t *>(xcb_get_property_value(pid.get())) == processId;
        if (shown && owned)
            found.append(QString::number(windows[i]));
    }
    return found;
}

QRect windowGeometry(const QString &window)
{
    const std::optional<QByteArray> shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!shell)
        return {};
    QHash<QByteArray, int> values;
    for (const QByteArray &line : shell->split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() == 2)
            values.insert(pair[0], pair[1].toInt());
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

bool clickAt(QPoint point)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

QImage grabScreen(const QRect &area)
{
    xcb_connection_t *connection = serverConnection();
    const xcb_query_extension_reply_t *shm = connection ? xcb_get_extension_data(connection, &xcb_shm_id) : nullptr;
    if (!shm || !shm->present || area.isEmpty())
        return {};
    // As the X server keeps a screen of depth 24: a pixel in 32 bits, red in the high byte.
    const qsizetype bytesPerLine = qsizetype(area.width()) * 4;
    auto shared = std::make_unique<SharedImage>(bytesPerLine * area.height());
    if (!shared->isValid())
        return {};
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    if (XReply<xcb_generic_error_t> error{
            xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, shared->id(), 0))})
        return {};
    // The root window of the test server's one screen holds what every window shows,
    // whoever draws it.
    const XReply<xcb_shm_get_image_reply_t> reply{xcb_shm_get_image_reply(
        connection,
        xcb_shm_get_image(connection, rootWindow(connection), static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
        nullptr)};
    xcb_shm_detach(connection, segment);
    xcb_flush(connection);
    if (!reply || reply->depth != 24)
        return {};
    // The server has let go of the block: the picture reads it where it lies, without a
    // copy of its megabytes, and frees it with its last copy. Read-only, it is copied
    // only by whoever changes it.
    SharedImage *pixels = shared.release();
    return QImage(static_cast<const uchar *>(pixels->data()), area.width(), area.height(), bytesPerLine,
                  QImage::Format_RGB32, [](void *block) { delete static_cast<SharedImage *>(block); }, pixels);
}

bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace SereluxTest
