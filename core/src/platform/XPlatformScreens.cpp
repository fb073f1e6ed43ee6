#include "XPlatform.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>

namespace {

constexpr char PreferredScreenKey[] = "screen";
// The flags a window had before a translucent full screen made it frameless.
constexpr char SavedFlagsProperty[] = "_x_flags";

bool isTranslucent(const QWindow *window)
{
    const auto *quickWindow = qobject_cast<const QQuickWindow *>(window);
    return quickWindow && quickWindow->color().alpha() <= 254;
}

void restoreSavedFlags(QWindow *window)
{
    const QVariant saved = window->property(SavedFlagsProperty);
    if (!saved.isValid())
        return;
    window->setFlags(Qt::WindowFlags(saved.toInt()));
    window->setProperty(SavedFlagsProperty, QVariant());
}

} // namespace

QScreen *XPlatform::preferredScreen()
{
    return qtScreen(QSettings().value(PreferredScreenKey).toString());
}

QScreen *XPlatform::qtScreen(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto match = std::find_if(screens.cbegin(), screens.cend(),
                                    [&name](const QScreen *screen) { return screen->name() == name; });
    return match != screens.cend() ? *match : QGuiApplication::primaryScreen();
}

void XPlatform::setPreferredScreen(const QString &name)
{
    QSettings().setValue(PreferredScreenKey, name);
}

QString XPlatform::preferredScreenName()
{
    const QScreen *screen = preferredScreen();
    return screen ? screen->name() : QString();
}

QStringList XPlatform::screenNames()
{
    return qtScreenNames();
}

QStringList XPlatform::qtScreenNames()
{
    QStringList names;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        names.append(screen->name());
    return names;
}

// Linux has no application-wide hidden state to lift, and no dock or menu bar that a
// window would have to push aside: only the window itself is handled here.
void XPlatform::enterFullScreen(QWindow *window)
{
    if (window->visibility() == QWindow::FullScreen)
        return;
    if (QScreen *screen = preferredScreen()) {
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
    }
    if (!isTranslucent(window)) {
        window->showFullScreen();
        return;
    }
    // A translucent window covers the screen as a frameless maximised window; the flags it
    // had before its first such full screen come back when it leaves.
    if (!window->property(SavedFlagsProperty).isValid()) {
        window->setProperty(SavedFlagsProperty, int(window->flags()));
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
    }
    window->showMaximized();
}

void XPlatform::exitFullScreen(QWindow *window, QWindow::Visibility visibility)
{
    switch (visibility) {
    case QWindow::FullScreen:
        return;
    case QWindow::Hidden:
        // Whether or not another window shows, only this window hides: Linux cannot hide an
        // application apart from its windows.
        window->setVisibility(QWindow::Hidden);
        return;
    case QWindow::Windowed:
    case QWindow::Maximized:
        restoreSavedFlags(window);
        if (const QScreen *screen = window->screen(); screen && window->geometry() == screen->geometry())
            window->setGeometry(screen->availableGeometry());
        break;
    case QWindow::AutomaticVisibility:
    case QWindow::Minimized:
        break;
    }
    window->setVisibility(visibility);
}

void XPlatform::requestActivate(QWindow *window)
{
    window->raise();
    window->requestActivate();
}
