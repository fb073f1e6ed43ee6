#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

#include <dlfcn.h>
#include <link.h>

#include "LottieScene.h"
#include "QueuedSignalSpy.h"

namespace {

const QPoint Canvas(60, 50);

// Plays the fixture from its start until its second half shows, then stops there.
void playIntoTheSecondHalf(const Scene &scene)
{
    QObject *animation = scene.animation();
    QVERIFY(animation);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(Canvas), Qt::red), 10000);
    invoke(animation, "start");
    QTRY_VERIFY_WITH_TIMEOUT(animation->property("position").toLongLong() >= 600, 10000);
    invoke(animation, "pause");
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(Canvas), Qt::blue), 10000);
}

// The OpenGL driver unloads its libraries at exit, after which the leak checker can no
// longer name the module of what they keep for the process's life, so the suppressions
// for the driver do not match. Keeping every loaded library loaded lets them match.
void keepLoadedLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

// The element on the hardware scene graph, with the render loop Qt picks for the
// platform (a render thread per window where the OpenGL driver allows it).
class TestLottieWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void twoWindowsPlayTheSameFile();
    void aWindowClosesWhileItPlays();
    void theSceneGraphIsRebuilt();
    void cleanupTestCase();

private:
    bool m_threaded = false;
};

void TestLottieWindows::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Scene scene;
    QVERIFY(scene.window());
    std::atomic<QThread *> renderThread = nullptr;
    connect(scene.window(), &QQuickWindow::beforeRendering, this,
            [&renderThread] { renderThread = QThread::currentThread(); }, Qt::DirectConnection);
    QTRY_VERIFY(renderThread.load());
    m_threaded = renderThread.load() != thread();
    qInfo() << "render loop:" << (m_threaded ? "a render thread per window" : "on the GUI thread");
}

void TestLottieWindows::twoWindowsPlayTheSameFile()
{
    Scene first;
    Scene second;
    QVERIFY(first.animation() && second.animation());
    second.window()->setPosition(first.window()->position() + QPoint(200, 0));
    first.animation()->setProperty("source", Halves);
    second.animation()->setProperty("source", Halves);
    first.animation()->setProperty("playbackRate", 4.0);
    second.animation()->setProperty("playbackRate", 4.0);
    QSignalSpy firstLoops(first.animation(), SIGNAL(loopFinished(int)));
    QSignalSpy secondLoops(second.animation(), SIGNAL(loopFinished(int)));

    // Both render threads draw the file at once, frame after frame.
    invoke(first.animation(), "start");
    invoke(second.animation(), "start");
    QTRY_VERIFY_WITH_TIMEOUT(firstLoops.size() >= 2 && secondLoops.size() >= 2, 30000);

    for (const Scene *scene : {&first, &second}) {
        invoke(scene->animation(), "pause");
        QVERIFY(QMetaObject::invokeMethod(scene->animation(), "seek", Q_ARG(qint64, 100)));
        QTRY_VERIFY_WITH_TIMEOUT(isNear(scene->pixel(Canvas), Qt::red), 10000);
        QVERIFY(QMetaObject::invokeMethod(scene->animation(), "seek", Q_ARG(qint64, 900)));
        QTRY_VERIFY_WITH_TIMEOUT(isNear(scene->pixel(Canvas), Qt::blue), 10000);
    }
}

void TestLottieWindows::aWindowClosesWhileItPlays()
{
    auto closing = std::make_unique<Scene>();
    QVERIFY(closing->animation());
    closing->animation()->setProperty("source", Halves);
    invoke(closing->animation(), "start");
    QTRY_VERIFY_WITH_TIMEOUT(closing->animation()->property("position").toLongLong() > 0, 10000);
    closing->window()->close();
    closing.reset();

    // A later window draws with a render context of its own.
    Scene later;
    QVERIFY(later.animation());
    later.animation()->setProperty("source", Halves);
    playIntoTheSecondHalf(later);
}

void TestLottieWindows::theSceneGraphIsRebuilt()
{
    Scene scene;
    QVERIFY(scene.animation());
    QQuickWindow *window = scene.window();
    window->setPersistentGraphics(false);
    window->setPersistentSceneGraph(false);
    scene.animation()->setProperty("source", Halves);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(Canvas), Qt::red), 10000);
    SereluxTest::QueuedSignalSpy invalidated(window, &QQuickWindow::sceneGraphInvalidated);

    if (!m_threaded)
        QSKIP("the render loop on the GUI thread keeps the scene graph of a hidden window");
    window->hide();
    // The render thread lets the graphics go only once it has seen the window hidden.
    const auto released = [window, &invalidated] {
        window->releaseResources();
        return invalidated.size() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(released(), 10000);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    playIntoTheSecondHalf(scene);
}

void TestLottieWindows::cleanupTestCase()
{
    keepLoadedLibraries();
}

QTEST_MAIN(TestLottieWindows)
#include "tst_lottiewindows.moc"
