// What a slow animation costs while it plays: the floating countdown's badge with its
// ring (one frame a second) against the same badge with only its label changing once a
// second, both on the hardware scene graph, and the badge with its ring playing while
// its window is hidden. A build in Release, on an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_lottiecost [seconds]
// It prints the CPU share, the wake-ups (context switches of all the process's threads)
// and the frames the window rendered per second of each case, and how the ring compares
// with the bare badge.

#include "ContextSwitches.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr int SettleMs = 2000;
constexpr int DefaultMeasuredSeconds = 20;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The badge of the floating countdown: 100 x 49, a gradient, the time once a second and,
// with ring, the 30-minute ring file playing once from its tenth minute.
QByteArray badge(bool ring, const QString &ringFile)
{
    const QByteArray ringItem = ring ? QByteArray("LottieAnimation { anchors.fill: parent; fillMode: LottieAnimation.Stretch;"
                                                  " loops: 1; startMarker: 600000; running: true; source: '")
            + QUrl::fromLocalFile(ringFile).toEncoded() + "' }"
                                     : QByteArray();
    return R"(import QtQuick
import PellixLottie 2.0
Window {
    width: 100; height: 49; color: "transparent"
    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    property int seconds: 0
    Timer { interval: 1000; repeat: true; running: true; onTriggered: seconds += 1 }
    Rectangle {
        y: 3; width: 100; height: 46; radius: 30
        gradient: Gradient { GradientStop { position: 0; color: "#4a7bd0" } GradientStop { position: 1; color: "#39c2b5" } }
        )" + ringItem + R"(
        Text { anchors.centerIn: parent; font.pixelSize: 18; font.bold: true; color: "white"
               text: Math.floor(seconds / 60) + ":" + (seconds % 60) }
    }
})";
}

struct Cost
{
    double cpuPercent = 0;
    double wakeUpsPerSecond = 0;
    double framesPerSecond = 0;
};

Cost measure(QQmlEngine &engine, const QByteArray &document, bool shown, int seconds)
{
    QQmlComponent component(&engine);
    component.setData(document, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    window->setVisible(shown);
    std::atomic_int frames{0};
    std::atomic_bool measuring{false};
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(),
        [&] {
            if (measuring)
                ++frames;
        },
        Qt::DirectConnection);
    QEventLoop loop;
    double cpuStart = 0;
    long long switchesStart = 0;
    QTimer::singleShot(SettleMs, &loop, [&] {
        cpuStart = processCpuMs();
        switchesStart = contextSwitches(QStringLiteral("self"), true);
        measuring = true;
    });
    QTimer::singleShot(SettleMs + seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    measuring = false;
    const double measuredMs = seconds * 1000.0;
    return {(processCpuMs() - cpuStart) * 100 / measuredMs,
            static_cast<double>(contextSwitches(QStringLiteral("self"), true) - switchesStart) * 1000 / measuredMs, frames * 1000 / measuredMs};
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : DefaultMeasuredSeconds;
    QQmlEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    const QString ringFile = QStringLiteral(SERELUX_SOURCE_DIR "/qml/image/lottie/floatingwindow_030min.json");

    const Cost ring = measure(engine, badge(true, ringFile), true, seconds);
    const Cost bare = measure(engine, badge(false, ringFile), true, seconds);
    const Cost hidden = measure(engine, badge(true, ringFile), false, seconds);
    const auto print = [](const char *label, const Cost &cost) {
        std::printf("%-36s %6.2f %% CPU %8.1f wake-ups/s %6.1f frames/s\n", label, cost.cpuPercent,
                    cost.wakeUpsPerSecond, cost.framesPerSecond);
    };
    print("badge with its ring, shown", ring);
    print("badge with its label only, shown", bare);
    print("badge with its ring, hidden", hidden);
    if (bare.cpuPercent > 0 && bare.wakeUpsPerSecond > 0)
        std::printf("ring / label only: %.2fx CPU, %.2fx wake-ups\n", ring.cpuPercent / bare.cpuPercent,
                    ring.wakeUpsPerSecond / bare.wakeUpsPerSecond);
    return 0;
}
