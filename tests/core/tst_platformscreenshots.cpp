/*
 * Takes screenshots of a screen, a window and a window's content item through XPlatform, then
 * checks the reported success and the width of the written image. A capture may finish later and
 * on another thread, so Outcome brings its result back to the test's thread, where the tests poll
 * it for up to 20 seconds before they read the file. The tests share one exposed window and one
 * temporary folder, and the data tag in the file name keeps the rows apart.
 */
#include "IsolatedHome.h"
#include "XPlatform.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// What a screenshot's completion said, handed over to the test's thread. Shared with the
// callback, which may still come after a failed test has moved on.
class Outcome
{
public:
    XPlatform::DoneCallback callback() const
    {
        return [state = m_state](bool result) {
            // Runs at once if the callback is already on the application's thread and is queued
            // there otherwise. The value is thus written and read on one thread and needs no lock.
            // The lambda holds the shared state and not the Outcome, which may be gone by then.
            QMetaObject::invokeMethod(qApp, [state, result] { *state = result; });
        };
    }
    bool told() const { return m_state->has_value(); }
    // Also false while no result has come, so told() has to be checked first to tell a failure
    // from a capture still under way.
    bool succeeded() const { return m_state->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> m_state = std::make_shared<std::optional<bool>>();
};

int imageWidth(const QString &path)
{
    // The size of a missing or unreadable file is invalid and its width is -1, so such a file
    // fails the width comparison.
    return QImageReader(path).size().width();
}

} // namespace

class tst_PlatformScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ofScreen_data();
    void ofScreen();
    void ofScreenWithoutCallback();
    void ofWindow_data();
    void ofWindow();
    void notAQuickWindow();
    void contentThatCannotBeWritten();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_PlatformScreenshots::initTestCase()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::darkCyan);
    m_window->setGeometry(0, 0, 400, 300);
    m_window->show();
    // A window that is not yet exposed may have rendered nothing to grab.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_PlatformScreenshots::ofScreen_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("widthFactor");

    // Only a scale between 0 and 1 shrinks the image; 0, 1 and 1.5 all expect the full width.
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("zero keeps the size") << 0.0 << 1.0;
    QTest::newRow("one keeps the size") << 1.0 << 1.0;
    QTest::newRow("enlarging keeps the size") << 1.5 << 1.0;
}

void tst_PlatformScreenshots::ofScreen()
{
    QFETCH(double, scale);
    QFETCH(double, widthFactor);

    const QScreen *screen = XPlatform::preferredScreen();
    // Geometry is in device-independent pixels, but the image is measured in physical ones. A
    // screen 1920 wide with a ratio of 2 gives 3840, and the row "half" then expects 1920.
    const int screenWidth = int(screen->geometry().width() * screen->devicePixelRatio());
    const QString path = m_dir.filePath(QString("screen-%1.png").arg(QTest::currentDataTag()));
    Outcome outcome;
    XPlatform::takeScreenshot(path, scale, outcome.callback());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.told(), 20000);
    QVERIFY(outcome.succeeded());
    QCOMPARE(imageWidth(path), int(screenWidth * widthFactor));
}

void tst_PlatformScreenshots::ofScreenWithoutCallback()
{
    const QString path = m_dir.filePath("unasked.png");
    XPlatform::takeScreenshotByScreen(path, 0.25, {});
    // Without a callback the file is the only sign of completion. Each poll makes a new reader, as
    // the file may not exist at first.
    QTRY_VERIFY_WITH_TIMEOUT(QImageReader(path).canRead(), 20000);
}

void tst_PlatformScreenshots::ofWindow_data()
{
    QTest::addColumn<bool>("contentItem");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");

    // The shared window is 400 wide, so 0.5 gives 200, while 2.0 and 0.0 leave it at 400. These
    // are device-independent widths; ofWindow multiplies them by the window's pixel ratio.
    QTest::newRow("window, half") << false << 0.5 << 200;
    QTest::newRow("window, whole") << false << 2.0 << 400;
    QTest::newRow("content, half") << true << 0.5 << 200;
    QTest::newRow("content, whole") << true << 0.0 << 400;
}

void tst_PlatformScreenshots::ofWindow()
{
    QFETCH(bool, contentItem);
    QFETCH(double, scale);
    QFETCH(int, width);

    const QString path = m_dir.filePath(QString("window-%1.png").arg(QTest::currentDataTag()));
    Outcome outcome;
    if (contentItem)
        XPlatform::takeScreenshotByContentItem(m_window.get(), path, scale, outcome.callback());
    else
        XPlatform::takeScreenshotByWindow(m_window.get(), path, scale, outcome.callback());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.told(), 20000);
    QVERIFY(outcome.succeeded());
    QCOMPARE(imageWidth(path), int(width * m_window->devicePixelRatio()));
}

void tst_PlatformScreenshots::notAQuickWindow()
{
    QRasterWindow window;
    // Starts as true, so the final check passes only if the callback really came with false.
    bool succeeded = true;
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] can not take screen shot because no main window available");
    // Capturing the local by reference relies on the callback running before this call returns.
    XPlatform::takeScreenshotByWindow(&window, m_dir.filePath("none.png"), 1, [&](bool result) { succeeded = result; });
    // Told at once, on the caller's thread.
    QVERIFY(!succeeded);
}

void tst_PlatformScreenshots::contentThatCannotBeWritten()
{
    Outcome outcome;
    // The folder is never created, so the window can be grabbed but the file can't be saved. The
    // callback still has to come, with false.
    XPlatform::takeScreenshotByContentItem(m_window.get(), m_dir.filePath("missing-folder/content.png"), 1,
                                           outcome.callback());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.told(), 20000);
    QVERIFY(!outcome.succeeded());
}

// The order of the steps counts: the graphics API has to be chosen before the first QQuickWindow,
// which initTestCase creates, and home is declared first so that it outlives the application.
int main(int argc, char *argv[])
{
    SereluxTest::IsolatedHome home;
    // Rendering in software keeps the window's grab independent of the X server's GL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("tst_platformscreenshots");
    tst_PlatformScreenshots test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformscreenshots.moc"
