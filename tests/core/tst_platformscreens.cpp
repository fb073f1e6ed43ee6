#include "IsolatedHome.h"
#include "XPlatform.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRect LeftGeometry(0, 0, 1024, 768);
const QRect RightGeometry(1024, 0, 800, 600);

// Two screens side by side, Left the primary one, laid out by the offscreen platform.
QByteArray screenLayout()
{
    const auto screen = [](const char *name, const QRect &geometry) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
            .arg(QLatin1StringView(name))
            .arg(geometry.x())
            .arg(geometry.y())
            .arg(geometry.width())
            .arg(geometry.height());
    };
    return (QStringLiteral(R"({"windowFrameMargins": false, "screens": [)") + screen("Left", LeftGeometry) + u','
            + screen("Right", RightGeometry) + QStringLiteral("]}"))
        .toUtf8();
}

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
    QSettings().clear();
}

void tst_PlatformScreens::preferredScreen_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("preferred");

    QTest::newRow("nothing stored") << QVariant() << "Left";
    QTest::newRow("empty name") << QVariant(QString()) << "Left";
    QTest::newRow("second screen") << QVariant("Right") << "Right";
    QTest::newRow("disconnected screen") << QVariant("HDMI-A-9") << "Left";
    QTest::newRow("names are exact") << QVariant("right") << "Left";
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
    QCOMPARE(XPlatform::screenNames(), QStringList({"Left", "Right"}));
    QCOMPARE(XPlatform::qtScreen("Right")->name(), "Right");
    QCOMPARE(XPlatform::qtScreen("Gone"), QGuiApplication::primaryScreen());
}

void tst_PlatformScreens::fullScreen_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QWindow::Visibility>("covered");
    QTest::addColumn<QWindow::Visibility>("leaveTo");

    QTest::newRow("opaque to windowed") << false << QWindow::FullScreen << QWindow::Windowed;
    QTest::newRow("translucent to windowed") << true << QWindow::Maximized << QWindow::Windowed;
    QTest::newRow("translucent to maximized") << true << QWindow::Maximized << QWindow::Maximized;
    QTest::newRow("opaque to minimized") << false << QWindow::FullScreen << QWindow::Minimized;
}

void tst_PlatformScreens::fullScreen()
{
    QFETCH(bool, translucent);
    QFETCH(QWindow::Visibility, covered);
    QFETCH(QWindow::Visibility, leaveTo);

    XPlatform::setPreferredScreen("Right");
    const auto window = makeWindow(translucent);
    const Qt::WindowFlags before = window->flags();

    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), covered);
    QCOMPARE(window->screen()->name(), "Right");
    QCOMPARE(window->geometry(), RightGeometry);
    QCOMPARE(window->flags().testFlag(Qt::FramelessWindowHint), translucent);
    QCOMPARE(window->property("_x_flags").isValid(), translucent);

    // A second time keeps the flags from before the first.
    XPlatform::enterFullScreen(window.get());
    if (translucent)
        QCOMPARE(window->property("_x_flags").toInt(), int(before));

    XPlatform::exitFullScreen(window.get(), leaveTo);
    QTRY_COMPARE(window->visibility(), leaveTo);
    QCOMPARE(window->flags(), before);
    QVERIFY(!window->property("_x_flags").isValid());
}

void tst_PlatformScreens::fullScreenAgainChangesNothing()
{
    XPlatform::setPreferredScreen("Right");
    const auto window = makeWindow(false);
    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), QWindow::FullScreen);

    XPlatform::setPreferredScreen("Left");
    XPlatform::enterFullScreen(window.get());
    QCOMPARE(window->screen()->name(), "Right");
    QCOMPARE(window->geometry(), RightGeometry);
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
    other->setVisible(otherWindowShown);
    XPlatform::enterFullScreen(window.get());
    QTRY_COMPARE(window->visibility(), QWindow::Maximized);

    XPlatform::exitFullScreen(window.get(), QWindow::Hidden);
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(other->isVisible(), otherWindowShown);
}

int main(int argc, char *argv[])
{
    SereluxTest::IsolatedHome home;
    QTemporaryDir layoutDir;
    const QString layoutPath = layoutDir.filePath("screens.json");
    QFile layout(layoutPath);
    if (!layout.open(QIODevice::WriteOnly) || layout.write(screenLayout()) < 0)
        return 1;
    layout.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(layoutPath));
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
