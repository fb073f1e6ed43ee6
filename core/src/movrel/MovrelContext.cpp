/*
 * Builds the application context and passes platform, network and window state on to QML. The
 * constructor creates the helpers first and then connectNotifications() ties their signals and
 * those of the platform to the context's own. Most getters keep no copy but ask the platform layer
 * at each call, so QML learns of a change only through the matching signal. The engine and the
 * window come from outside through setEngine() and setWindow() and are held by guarded pointers,
 * which turn null when the object is destroyed.
 */
#include "MovrelContext.h"

#include "MovrelClipboard.h"
#include "MovrelFont.h"
#include "MovrelToastQueue.h"
#include "PX.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XPlatformNotifications.h"

#include <QFileSelector>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickWindow>
#include <QScreen>
#include <QStorageInfo>

namespace {

// Null stands for a plain MovrelContext. Being atomic, it may be set on one thread and read by
// instance() on another.
std::atomic<MovrelContext::Factory> s_contextFactory{nullptr};

// How long the mouse rests before auto-hide takes its cursor away.
constexpr int CursorIdleMs = 5000;

} // namespace

// Needs an existing QCoreApplication, as the event filter is installed on it. m_dispatch is
// declared before m_toasts and so is ready when the toast queue receives it. The clipboard gets a
// lambda rather than a folder: tempDir() is virtual, and a call made now would miss a subclass's
// override.
MovrelContext::MovrelContext(QObject *parent)
    : QObject(parent)
    , m_dispatch(QSharedPointer<XDispatch>::create(XDispatch::main()))
    , m_network(XNetworkContext::instance())
    , m_toasts(new MovrelToastQueue(m_dispatch, this))
    , m_clipboard(new MovrelClipboard([this] { return tempDir(); }, this))
{
    QCoreApplication::instance()->installEventFilter(this);
    connectNotifications();

    // The cursor timer is only prepared here, not started; each start gives one call of
    // hideCursor().
    m_activityClock.start();
    m_cursorTimer.setSingleShot(true);
    m_cursorTimer.setInterval(CursorIdleMs);
    connect(&m_cursorTimer, &QTimer::timeout, this, &MovrelContext::hideCursor);
}

// The queue goes with the context, and with it every pending task that refers to it.
MovrelContext::~MovrelContext() = default;

MovrelContext *MovrelContext::instance()
{
    return PX::singleton<MovrelContext>([] {
        // Loaded once into a local, so the null test and the call use the same pointer even if
        // setFactory() runs in between.
        const Factory factory = s_contextFactory.load();
        return factory ? factory() : new MovrelContext;
    });
}

void MovrelContext::setFactory(Factory factory)
{
    s_contextFactory.store(factory);
}

// Dereferences the network, toast and clipboard members, so it must run after they are
// initialized. With this as receiver, the connections end with the context, and the lambdas run on
// its thread even when a signal comes from another one.
void MovrelContext::connectNotifications()
{
    const QCoreApplication *application = QCoreApplication::instance();
    // From here on the filter sees no more events while the application shuts down.
    connect(application, &QCoreApplication::aboutToQuit, this,
            [this] { QCoreApplication::instance()->removeEventFilter(this); });
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &MovrelContext::preferredScreenChanged);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &MovrelContext::screensChanged);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &MovrelContext::screensChanged);
    }
    // A screen that comes or goes thus also makes QML read preferredScreen again.
    connect(this, &MovrelContext::screensChanged, this, &MovrelContext::preferredScreenChanged);

    const XPlatformNotifications *platform = XPlatform::notifications();
    connect(platform, &XPlatformNotifications::volumeMounted, this,
            [this](const QString &path) { Q_EMIT volumeMounted(QUrl::fromLocalFile(path)); });
    connect(platform, &XPlatformNotifications::volumeUnmounted, this,
            [this](const QString &path) { Q_EMIT volumeUnmounted(QUrl::fromLocalFile(path)); });
    connect(platform, &XPlatformNotifications::deviceConnectivityChanged, this,
            &MovrelContext::deviceConnectivityChanged);
    connect(platform, &XPlatformNotifications::systemTimeChanged, this, &MovrelContext::systemTimeChanged);

    connect(m_network, &XNetworkContext::statusChanged, this, &MovrelContext::networkStatusChanged);
    connect(m_network, &XNetworkContext::accessibleChanged, this, &MovrelContext::isNetworkAccessibleChanged);
    connect(m_toasts, &MovrelToastQueue::toast, this, &MovrelContext::toast);
    connect(m_clipboard, &MovrelClipboard::changed, this, &MovrelContext::clipboardChanged);
}

// Setting the same engine again does nothing, so no second selector is made. A null engine is
// stored, and applyQmlFeatures() then returns at once.
void MovrelContext::setEngine(QQmlEngine *engine)
{
    if (engine == m_engine)
        return;
    m_engine = engine;
    applyQmlFeatures();
}

void MovrelContext::applyQmlFeatures()
{
    if (!m_engine)
        return;
    // The engine is both the target and the parent, so the selector lives as long as the engine
    // does.
    auto *selector = new QQmlFileSelector(m_engine, m_engine);
    QStringList words = selector->selector()->extraSelectors();
    // Adds the configured words ahead of those from onQmlFeatures(), which gives them precedence.
    // An unset variable adds none, because empty parts are skipped.
    words += XEnvironment::var(QStringLiteral("qml.features")).toString().split(u' ', Qt::SkipEmptyParts);
    onQmlFeatures(words);
    // Keeps the first of equal words, so the precedence stays. With "qt6 dark" configured and a
    // screen ratio of 2.0, "qt6 dark xhdpi qt6" becomes "qt6 dark xhdpi".
    words.removeDuplicates();
    qInfo().noquote() << "apply qml features:" << words.join(u' ');
    selector->setExtraSelectors(words);
    m_fileSelector = selector;
}

// A ratio of exactly 1.0 or no screen adds no "xhdpi". An override that appends its own words
// before calling this one lets them win over these two.
void MovrelContext::onQmlFeatures(QStringList &words)
{
    if (const QScreen *screen = XPlatform::preferredScreen(); screen && screen->devicePixelRatio() > 1.0)
        words.append(QStringLiteral("xhdpi"));
    words.append(QStringLiteral("qt6"));
}

QQmlEngine *MovrelContext::engine() const
{
    return m_engine;
}

QQmlFileSelector *MovrelContext::fileSelector() const
{
    return m_fileSelector;
}

QQuickWindow *MovrelContext::window() const
{
    return m_window;
}

void MovrelContext::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // Stored before the signal, so that handlers reading window() get the new one. The fonts are
    // initialized at every change of window, a change to null included.
    m_window = window;
    Q_EMIT windowChanged();
    MovrelFont::initialize();
}

QUrl MovrelContext::applicationFolder() const
{
    return QUrl::fromLocalFile(XEnvironment::applicationDirPath());
}

QUrl MovrelContext::applicationResourceFolder() const
{
    return QUrl::fromLocalFile(XPlatform::applicationResPath());
}

QString MovrelContext::version() const
{
    return XEnvironment::versionName();
}

QString MovrelContext::versionNumber() const
{
    return XEnvironment::versionNumber().toString();
}

QString MovrelContext::uiLanguage() const
{
    return XEnvironment::uiLanguage();
}

bool MovrelContext::isDesktopPlatform() const
{
    return XPlatform::isSupported(XPlatform::PlatformDesktop);
}

bool MovrelContext::isAutoStartEnabled() const
{
    return XPlatform::isAutoStartEnabled();
}

// The signal follows whether or not the platform accepted the change; the getter asks the platform
// again, so QML ends up with the real state.
void MovrelContext::setAutoStartEnabled(bool enabled)
{
    if (enabled == XPlatform::isAutoStartEnabled())
        return;
    XPlatform::setAutoStartEnabled(enabled);
    Q_EMIT isAutoStartEnabledChanged();
}

bool MovrelContext::isAutoRecoverEnabled() const
{
    return XPlatform::isAutoRecoverEnabled();
}

void MovrelContext::setAutoRecoverEnabled(bool enabled)
{
    if (enabled == XPlatform::isAutoRecoverEnabled())
        return;
    XPlatform::setAutoRecoverEnabled(enabled);
    Q_EMIT isAutoRecoverEnabledChanged();
}

QString MovrelContext::preferredScreen() const
{
    return XPlatform::preferredScreenName();
}

void MovrelContext::setPreferredScreen(const QString &name)
{
    // With no current screen the name cannot match, so the call goes through. The preference is
    // set before the window is touched, and without a window it is all that changes besides the
    // signal.
    const QScreen *current = XPlatform::preferredScreen();
    if (current && current->name() == name)
        return;
    XPlatform::setPreferredScreen(name);
    // Full screen again, so that the window moves to the new screen.
    if (m_window)
        XPlatform::enterFullScreen(m_window);
    Q_EMIT preferredScreenChanged();
}

QString MovrelContext::deviceModel() const
{
    return XPlatform::deviceModel();
}

QString MovrelContext::deviceManufacturer() const
{
    return XPlatform::deviceManufacturer();
}

QString MovrelContext::deviceIdentifier() const
{
    return XPlatform::deviceIdentifier(-1);
}

MovrelContext::NetworkStatus MovrelContext::networkStatus() const
{
    // The cast holds because NetworkStatus takes its values from the XNetworkContext enumerators;
    // a new status there needs an entry in both.
    return static_cast<NetworkStatus>(m_network->status());
}

bool MovrelContext::isNetworkAccessible() const
{
    return m_network->isAccessible();
}

QStringList MovrelContext::screens() const
{
    return XPlatform::screenNames();
}

bool MovrelContext::isSupported(PlatformFeature feature) const
{
    // PlatformFeature likewise borrows its numbers from XPlatform, so no translation is needed.
    return XPlatform::isSupported(static_cast<XPlatform::Feature>(feature));
}

QString MovrelContext::networkName(const QString &localAddress) const
{
    return XNetworkContext::networkName(localAddress);
}

QStringList MovrelContext::networkAddresses() const
{
    return XNetworkContext::networkAddresses(false);
}

// QML may pass null for a window that is gone; this call and the two full-screen ones then do
// nothing.
void MovrelContext::requestActivate(QQuickWindow *window)
{
    if (window)
        XPlatform::requestActivate(window);
}

void MovrelContext::enterFullScreen(QQuickWindow *window)
{
    if (window)
        XPlatform::enterFullScreen(window);
}

// visibility is a plain number for QML and must be a QWindow::Visibility value, as the cast does
// not check it.
void MovrelContext::exitFullScreen(QQuickWindow *window, int visibility)
{
    if (window)
        XPlatform::exitFullScreen(window, static_cast<QWindow::Visibility>(visibility));
}

bool MovrelContext::requestOrientation(const QString &screenName, int orientation)
{
    // The number is a Qt::ScreenOrientation value, for example 1 for portrait and 2 for landscape.
    return XPlatform::requestOrientation(screenName, static_cast<Qt::ScreenOrientation>(orientation));
}

QList<QUrl> MovrelContext::mountedVolumes() const
{
    QList<QUrl> roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // Drops volumes that are not ready, such as a drive without a medium, before the platform
        // is asked whether the rest is user storage. The roots have the same URL form as
        // volumeMounted() sends, so the two can be compared.
        if (volume.isValid() && volume.isReady() && XPlatform::isUserStorage(volume))
            roots.append(QUrl::fromLocalFile(volume.rootPath()));
    }
    return roots;
}
