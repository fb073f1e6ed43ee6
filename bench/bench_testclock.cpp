// The tests' animation clock running a QML countdown of thirty minutes in one-second
// ticks, stepped frame by frame (16 ms, what a test gets by default) and tick by tick
// (1000 ms). Either must take well under a second of real time; the ratio shows what
// the finer step costs.
#include "AnimationClock.h"
#include "RatioReport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kCountdown = 30 * 60 * 1000;

const QByteArray kDocument = R"(
import QtQml
Timer {
    property int remaining: 1800000
    interval: 1000
    repeat: true
    onTriggered: remaining -= interval
}
)";

void countdown(benchmark::State &state, const std::string &name, qint64 step)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl());
    SereluxTest::AnimationClock clock;
    SereluxBench::timed(state, name, [&] {
        std::unique_ptr<QObject> timer(component.create());
        timer->setProperty("running", true);
        clock.advance(kCountdown, step);
        if (timer->property("remaining").toInt() != 0)
            state.SkipWithError("the countdown did not reach zero");
    });
}

void BM_CountdownByFrames(benchmark::State &state)
{
    countdown(state, "frames", SereluxTest::AnimationClock::FrameInterval);
}
BENCHMARK(BM_CountdownByFrames)->Unit(benchmark::kMillisecond);

void BM_CountdownByTicks(benchmark::State &state)
{
    countdown(state, "ticks", 1000);
}
BENCHMARK(BM_CountdownByTicks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    SereluxBench::printRatio("frame steps / tick steps", "frames", "ticks");
    benchmark::Shutdown();
    return 0;
}
