/*
 * Checks which screen XPlatform prefers and how windows enter and leave full screen, on an
 * offscreen platform with the screens DP-1 and DP-2. main sets up the home, the screens and the
 * software renderer before it creates the application. The preferred screen lives in QSettings, so
 * init empties the settings before each test function and each data row. Tests that need the
 * second screen store DP-2 before they call enterFullScreen.
 */
#include "IsolatedHome.h"
#include "OffscreenScreens.h"
#include "XPlatform.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

// The second of the offscreen screens; the first one is the primary screen.
const QRect SecondGeometry(1920, 0, 2560, 1440);

// Only the alpha of the colour separates the two kinds of window, 128 against 255. The window
// starts at x = 100, left of the second screen's edge at 1920, so covering DP-2 has to move it as
// well as enlarge it.
std::unique_ptr<QQuickWindow> makeWindow(bool translucent)
{
    auto window = std::make_unique<QQuickWindow>();
    window->setColor(translucent ? QColor(0, 0, 0, 128) : QColor(Qt::white));
    window->setGeometry(100, 100, 300, 200);
    window->show();
    return window;
}

} // namespace

class tst_PlatformScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void preferredScreen_data();
    void preferredScreen();
    void screenNames();
    void fullScreen_data();
    void fullScreen();
    void fullScreenAgainChangesNothing();
    void leaveToHidden_data();
    void leaveToHidden();
};

void tst_PlatformScreens::init()
{
    // A default-constructed QSettings uses the organization and application names, which main sets
    // before any test runs.
    QSettings().clear();
}

void tst_PlatformScreens::preferredScreen_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("preferred");

    // An invalid QVariant makes the test skip setPreferredScreen, so the last comparison also
    // shows that reading the preference writes nothing. The next row does call the setter, with an
    // empty name.
    QTest::newRow("nothing stored") << QVariant() << "DP-1";
    QTest::newRow("empty name") << QVariant(QString()) << "DP-1";
    QTest::newRow("second screen") << QVariant("DP-2") << "DP-2";
    QTest::newRow("disconnected screen") << QVariant("HDMI-A-9") << "DP-1";
    QTest::newRow("names are exact") << QVariant("dp-2") << "DP-1";
}

void tst_PlatformScreens::preferredScreen()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, preferred);

    if (stored.isValid())
        XPlatform::setPreferredScreen(stored.toString());
    QCOMPARE(XPlatform::preferredScreen()->name(), preferred);
    QCOMPARE(XPlatform::preferredScreenName(), preferred);
    // The choice is kept as given, even when it names no screen now.
    QCOMPARE(QSettings().value("screen"), stored);
}

void tst_PlatformScreens::screenNames()
{
    QCOMPARE(XPlatform::screenNames(), QStringList({"DP-1", "DP-2"}));
    QCOMPARE(XPlatform::qtScreen("DP-2")->name(), "DP-2");
    // An unknown name gives the primary screen and not null.
    QCOMPARE(XPlatform::qtScreen("Gone"), QGuiApplication::primaryScreen());
}

void tst_PlatformScreens::fullScreen_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QWindow::Visibility>("covered");
    QTest::addColumn<QWindow::Visibility>("leaveTo");

    // An opaque window is expected to use real full screen, while a translucent one covers the
    // screen as a frameless maximized window.
    QTest::newRow("opaque to windowed") << false << QWindow::FullScreen << QWindow::Windowed;
    QTest::newRow("translucent to windowed") << true << QWindow::Maximized << QWindow::Windowed;
    // Visibility is Maximized before and after leaving, so in this row only the restored flags and
    // the removed property show that the window has left.
    QTest::newRow("translucent to maximized") << true << QWindow::Maximized << QWindow::Maximized;
    QTest::newRow("opaque to minimized") << false << QWindow::FullScreen << QWindow::Minimized;
}

void tst_PlatformScreens::fullScreen()
{
    QFETCH(bool, translucent);
    QFETCH(QWindow::Visibility, covered);
    QFETCH(QWindow::Visibility, leaveTo);

    XPlatform::setPreferredScreen("DP-2");
    const auto window = makeWindow(translucent);
    // Read before the first entry, as this is the state that leaving has to bring back.
    const Qt::WindowFlags before = window->flags();

    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), covered);
    QCOMPARE(window->screen()->name(), "DP-2");
    QCOMPARE(window->geometry(), SecondGeometry);
    QCOMPARE(window->flags().testFlag(Qt::FramelessWindowHint), translucent);
    QCOMPARE(window->property("_x_flags").isValid(), translucent);

    // A second time keeps the flags from before the first.
    XPlatform::enterFullScreen(window.get());
    // By now the window is frameless. If the second entry stored the flags again, leaving would
    // restore a frameless window and the comparison with the earlier flags would fail.
    if (translucent)
        QCOMPARE(window->property("_x_flags").toInt(), int(before));

    XPlatform::exitFullScreen(window.get(), leaveTo);
    QTRY_COMPARE(window->visibility(), leaveTo);
    QCOMPARE(window->flags(), before);
    QVERIFY(!window->property("_x_flags").isValid());
}

void tst_PlatformScreens::fullScreenAgainChangesNothing()
{
    XPlatform::setPreferredScreen("DP-2");
    const auto window = makeWindow(false);
    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), QWindow::FullScreen);

    // The preference changes while the window already covers DP-2. Entering again must not move it
    // to DP-1.
    XPlatform::setPreferredScreen("DP-1");
    XPlatform::enterFullScreen(window.get());
    QCOMPARE(window->screen()->name(), "DP-2");
    QCOMPARE(window->geometry(), SecondGeometry);
}

void tst_PlatformScreens::leaveToHidden_data()
{
    QTest::addColumn<bool>("otherWindowShown");

    QTest::newRow("alone") << false;
    QTest::newRow("beside another window") << true;
}

void tst_PlatformScreens::leaveToHidden()
{
    QFETCH(bool, otherWindowShown);

    const auto window = makeWindow(true);
    const auto other = makeWindow(false);
    // makeWindow shows every window it makes, so the row "alone" hides the second one again.
    other->setVisible(otherWindowShown);
    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), QWindow::Maximized);

    XPlatform::exitFullScreen(window.get(), QWindow::Hidden);
    QTRY_VERIFY(!window->isVisible());
    // Hiding the first window must neither hide a visible neighbour nor bring up a hidden one.
    QCOMPARE(other->isVisible(), otherWindowShown);
}

int main(int argc, char *argv[])
{
    SereluxTest::IsolatedHome home;
    // Declared before the application and therefore destroyed after it. If the screens can't be
    // set up, the program ends with code 1 before any test runs.
    const SereluxTest::OffscreenScreens screens;
    if (!screens.isValid())
        return 1;
    // The software scene graph needs no OpenGL from the offscreen platform.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("tst_platformscreens");
    tst_PlatformScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformscreens.moc"
