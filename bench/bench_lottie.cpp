// A 512 x 512 Lottie animation played at 60 frames a second through the LottieAnimation
// element, on the hardware scene graph with its render thread, on an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_lottie
// It prints the frames per second the window shows and the CPU time each frame costs
// (timing, drawing the frame, handing its pixels to the texture, which is made once and
// updated in place, and the scene graph's own work) against the target, and the same
// frames drawn by the renderer alone into an image, the floor any element pays.
// Beside it, a bare QML animation of the same size, with shapes of the same number turning
// and moving, is measured the same way: what it reaches is the most the display (its
// frame pacing, under Xvfb the software OpenGL) lets any animation show.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <rlottie.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

constexpr int Side = 512;
constexpr int FrameRate = 60;
constexpr int MeasuredMs = 5000;
constexpr double FrameCpuTargetMs = 4;

// Two seconds at 60 frames a second of twelve shapes turning and moving over a full
// background, so every frame differs everywhere.
QByteArray animationText()
{
    const char *transform = R"("ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[0,0,0]},)"
                            R"("a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}})";
    QByteArray shapes;
    for (int i = 0; i < 12; ++i) {
        const int x = 64 + (i % 4) * 128;
        const int y = 96 + (i / 4) * 160;
        shapes += QString::fromLatin1(
                      R"({"ty":"gr","it":[{"ty":"el","d":1,"s":{"a":0,"k":[90,60]},"p":{"a":0,"k":[0,0]}},)"
                      R"({"ty":"fl","c":{"a":0,"k":[%1,0.4,%2,1]},"o":{"a":0,"k":90}},)"
                      R"({"ty":"tr","p":{"a":1,"k":[{"t":0,"s":[%3,%4],"e":[%4,%3],)"
                      R"("i":{"x":0.5,"y":0.5},"o":{"x":0.5,"y":0.5}},{"t":120}]},"a":{"a":0,"k":[0,0]},)"
                      R"("s":{"a":0,"k":[100,100]},"r":{"a":1,"k":[{"t":0,"s":[0],"e":[360],)"
                      R"("i":{"x":[0.5],"y":[0.5]},"o":{"x":[0.5],"y":[0.5]}},{"t":120}]},"o":{"a":0,"k":100}}]},)")
                      .arg(i / 12.0)
                      .arg(1 - i / 12.0)
                      .arg(x)
                      .arg(y)
                      .toLatin1();
    }
    shapes += R"({"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[512,512]},"p":{"a":0,"k":[256,256]},)"
              R"("r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[0.1,0.1,0.2,1]},"o":{"a":0,"k":100}},)"
              R"({"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},)"
              R"("r":{"a":0,"k":0},"o":{"a":0,"k":100}}]})";
    return QString::fromLatin1(R"({"v":"5.7.0","fr":%1,"ip":0,"op":120,"w":%2,"h":%2,"assets":[],"layers":[)"
                               R"({"ddd":0,"ind":1,"ty":4,"ip":0,"op":120,"st":0,%3,"shapes":[)")
               .arg(FrameRate)
               .arg(Side)
               .arg(QLatin1String(transform))
               .toLatin1()
        + shapes + "]}]}";
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU milliseconds of the process's threads but those of the software OpenGL
// rasterizer (named "llvmpipe-N"), whose work a graphics card does on a real display.
// The renderer draws with worker threads of its own, so no single thread's clock tells
// what a frame costs.
double cpuMsOutsideSoftwareGl()
{
    const QString tasks = QStringLiteral("/proc/self/task/");
    const double msPerTick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    double ms = 0;
    for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + thread + QStringLiteral("/comm"));
        QFile stat(tasks + thread + QStringLiteral("/stat"));
        if (!name.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)
            || name.readAll().startsWith("llvmpipe"))
            continue;
        // utime and stime are fields 14 and 15, counted here after the name's closing
        // parenthesis, since the name may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        constexpr int UserTime = 14 - 3;
        if (fields.size() > UserTime + 1)
            ms += (fields.at(UserTime).toDouble() + fields.at(UserTime + 1).toDouble()) * msPerTick;
    }
    return ms;
}

// The renderer alone: every frame of the animation drawn into one 512 x 512 image.
double rendererAloneMsPerFrame(const QByteArray &text)
{
    const std::unique_ptr<rlottie::Animation> animation =
        rlottie::Animation::loadFromData(text.toStdString(), std::string(), std::string(), false);
    if (!animation)
        return -1;
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    const size_t frames = animation->totalFrame();
    const double start = processCpuMs();
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t frame = 0; frame < frames; ++frame) {
            image.fill(Qt::transparent);
            animation->renderSync(frame,
                                  rlottie::Surface(reinterpret_cast<uint32_t *>(image.bits()), Side, Side,
                                                   static_cast<size_t>(image.bytesPerLine())),
                                  false);
        }
    }
    return (processCpuMs() - start) / double(3 * frames);
}

void printAgainstTarget(const char *label, double value, const char *unit, double target)
{
    std::printf("%-52s %8.2f %-3s (target %.2f %s) %8.2fx\n", label, value, unit, target, unit, value / target);
}

// Twelve shapes turning and moving over a full background, as in the animation, but
// animated by Qt Quick itself.
QByteArray bareAnimationDocument()
{
    return QString::fromLatin1(R"(
        import QtQuick
        Window {
            width: %1; height: %1; visible: true
            function start() { turn.start() }
            property real phase: 0
            NumberAnimation on phase { id: turn; running: false; from: 0; to: 1; duration: 2000; loops: Animation.Infinite }
            Rectangle { anchors.fill: parent; color: "#1a1a33" }
            Repeater {
                model: 12
                Rectangle {
                    x: 20 + (index % 4) * 128 + phase * 64
                    y: 60 + Math.floor(index / 4) * 160 - phase * 64
                    width: 90; height: 60; radius: 30
                    rotation: phase * 360
                    color: Qt.rgba(index / 12, 0.4, 1 - index / 12, 0.9)
                }
            }
        })")
        .arg(Side)
        .toUtf8();
}

struct FrameFigures
{
    int frames = 0;
    // CPU time of the span, with and without the software OpenGL rasterizer's threads.
    double processMs = 0;
    double outsideSoftwareGlMs = 0;

    double framesPerSecond() const { return frames * 1000.0 / MeasuredMs; }
};

// Shows window, calls its start() and counts the frames it shows in the measured span.
FrameFigures measureFrames(QQuickWindow *window, QObject *started)
{
    std::atomic_int frames{0};
    std::atomic_bool measuring{false};
    const QMetaObject::Connection counter = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (measuring)
                ++frames;
        },
        Qt::DirectConnection);
    QEventLoop loop;
    FrameFigures figures;
    double processStart = 0;
    double outsideStart = 0;
    QMetaObject::invokeMethod(started, "start");
    // A second to settle (first textures, shader compilation), then the measured span.
    QTimer::singleShot(1000, &loop, [&] {
        processStart = processCpuMs();
        outsideStart = cpuMsOutsideSoftwareGl();
        measuring = true;
    });
    QTimer::singleShot(1000 + MeasuredMs, &loop, [&] {
        measuring = false;
        loop.quit();
    });
    loop.exec();
    QObject::disconnect(counter);
    figures.frames = frames;
    figures.processMs = processCpuMs() - processStart;
    figures.outsideSoftwareGlMs = cpuMsOutsideSoftwareGl() - outsideStart;
    window->close();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QTemporaryDir files;
    const QByteArray text = animationText();
    const QString path = files.filePath(QStringLiteral("bench.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::printf("cannot write the animation\n");
            return 1;
        }
    }

    QQmlEngine engine;
    // The build puts the plug-in's module folder beside the programs' folder.
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    QQmlComponent component(&engine);
    component.setData(QString::fromLatin1("import QtQuick\n"
                                          "import PellixLottie 2.0\n"
                                          "Window {\n"
                                          "    width: %1; height: %1; visible: true\n"
                                          "    property alias animation: lottie\n"
                                          "    LottieAnimation { id: lottie; anchors.fill: parent; fillMode: LottieAnimation.Stretch }\n"
                                          "}\n")
                          .arg(Side)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::printf("cannot show the element: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject *animation = window->property("animation").value<QObject *>();
    animation->setProperty("source", QUrl::fromLocalFile(path));
    animation->setProperty("frameRate", FrameRate);
    if (animation->property("status").toInt() != 2) {
        std::printf("the element did not load the animation\n");
        return 1;
    }

    const FrameFigures element = measureFrames(window.get(), animation);
    window.reset();

    QQmlComponent bareComponent(&engine);
    bareComponent.setData(bareAnimationDocument(), QUrl());
    std::unique_ptr<QQuickWindow> bareWindow(qobject_cast<QQuickWindow *>(bareComponent.create()));
    if (!bareWindow) {
        std::printf("cannot show the bare animation: %s\n", qPrintable(bareComponent.errorString()));
        return 1;
    }
    const FrameFigures bare = measureFrames(bareWindow.get(), bareWindow.get());

    if (element.frames == 0 || bare.frames == 0) {
        std::printf("no frame was rendered\n");
        return 1;
    }
    const double aloneMs = rendererAloneMsPerFrame(text);
    const double elementFrameMs = element.outsideSoftwareGlMs / element.frames;
    std::printf("%d x %d animation at %d frames a second, %d frames in %d ms\n", Side, Side, FrameRate, element.frames,
                MeasuredMs);
    printAgainstTarget("frames shown per second", element.framesPerSecond(), "fps", FrameRate);
    printAgainstTarget("frames shown per second, bare QML animation", bare.framesPerSecond(), "fps", FrameRate);
    printAgainstTarget("CPU per frame (element, scene graph, renderer)", elementFrameMs, "ms", FrameCpuTargetMs);
    std::printf("%-52s %8.2f ms\n", "CPU per frame with the software OpenGL rasterizer", element.processMs / element.frames);
    std::printf("%-52s %8.2f ms\n", "CPU per frame, bare QML animation", bare.outsideSoftwareGlMs / bare.frames);
    std::printf("%-52s %8.2f ms\n", "renderer alone per frame", aloneMs);
    if (aloneMs > 0)
        std::printf("%-52s %8.2fx\n", "ratio element/renderer alone", elementFrameMs / aloneMs);
    // Within a frame a second of each other, the two show what the display lets through.
    if (bare.framesPerSecond() < FrameRate - 1 && element.framesPerSecond() >= bare.framesPerSecond() - 1)
        std::printf("the display shows no more frames of a bare animation either: its frame pacing limits both\n");
    return 0;
}
