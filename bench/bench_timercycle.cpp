// One whole cycle of the break timer in its forced-break mode: 120 minutes of work,
// the warnings, the final countdown, a 10-minute break and the loop rule, run by the
// program's own QML controller on the test clock, so that it takes a moment instead of
// two hours and ten minutes. It prints the real time the cycle took, of which the half
// second before the break runs on the real dispatch clock, and the timer ticks handled
// per second of real time, against the target of 1 s for the cycle:
//   bench/bench_timercycle
#include "AnimationClock.h"
#include "IsolatedHome.h"
#include "SrQmlRegistrations.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr double CycleTargetSeconds = 1.0;
constexpr int WorkMs = 7200000;
constexpr int BreakMs = 600000;
// The shipped final overlay shows for 7.96 s; the stand-in reports its end after 8 s.
constexpr int FinalOverlayMs = 8000;
constexpr int DeferralMs = 500;

// The controller among stand-ins for the windows: the break window starts the break and
// ends the cycle by the loop rule when the break is up, as the real one does.
const QByteArray Surroundings = R"(
import QtQuick
import Serelo.Common
import SystemContext

Item {
    id: surroundings
    readonly property QtObject controller: SereloController
    property int ticks: 0
    property bool cycleDone: false

    function closeFinalOverlay() { Context.reminderWindowClosed("fiveSecCountdown") }

    Item {
        id: actions
        function closeArithmetic() {}
        function closeStopTimer() {}
    }
    Item {
        id: audio
        function playAudio(source, checkPlaying) {}
    }
    Component.onCompleted: {
        Context.actions = actions
        Context.appAudio = audio
    }
    Connections {
        target: Context
        function onOpenSereloWindow(state) { SereloController.startBreak() }
    }
    Connections {
        target: SereloController
        // The countdown's and the break's own steps, not the resets between them.
        function onCountDownTimeChanged() {
            if (SereloController.status !== SereloController.StatusRest)
                ++surroundings.ticks
        }
        function onBreakRemainingTimeChanged() { ++surroundings.ticks }
        function onTenMinTimeUp() {
            SereloController.finishCycle()
            surroundings.cycleDone = true
        }
    }
}
)";

void fail(const char *why)
{
    std::fprintf(stderr, "bench_timercycle: %s\n", why);
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));
    QGuiApplication app(argc, argv);
    registerSereluxQmlTypes();
    QQmlEngine engine;
    QVariantMap launchOptions;
    setUpSereluxQmlEngine(&engine, launchOptions);
    SereluxTest::AnimationClock clock;

    SystemContext *context = SystemContext::getInstance();
    context->setCurrentSereloMode(SystemContext::TenMinBreak);
    context->setCountDownLoopCount(0);
    context->setStartCountDownTime(WorkMs);
    context->setBreakTime(BreakMs);

    QQmlComponent component(&engine);
    component.setData(Surroundings, QUrl(QStringLiteral("qrc:/bench/Surroundings.qml")));
    std::unique_ptr<QObject> surroundings(component.create());
    if (!surroundings)
        fail(qPrintable(component.errorString()));
    auto *controller = surroundings->property("controller").value<QObject *>();
    if (!controller)
        fail("no controller");

    QElapsedTimer real;
    real.start();
    QMetaObject::invokeMethod(controller, "startSerelo");
    clock.advance(WorkMs - 6000 + FinalOverlayMs, 1000);
    // The final overlay reports its end; the break follows after the deferral.
    QMetaObject::invokeMethod(surroundings.get(), "closeFinalOverlay");
    QElapsedTimer deferral;
    deferral.start();
    clock.advance(DeferralMs, DeferralMs);
    if (!QTest::qWaitFor([&] { return controller->property("status").toInt() == 4; }, 5000))
        fail("the break did not begin");
    const double deferralSeconds = double(deferral.nsecsElapsed()) / 1e9;
    clock.advance(BreakMs, 1000);
    const double seconds = double(real.nsecsElapsed()) / 1e9;
    if (!surroundings->property("cycleDone").toBool())
        fail("the cycle did not end");

    const int ticks = surroundings->property("ticks").toInt();
    std::printf("%-44s %10.3f s  (target %.1f s, ratio %.2f)\n", "120-minute forced-break cycle, real time", seconds,
                CycleTargetSeconds, seconds / CycleTargetSeconds);
    std::printf("%-44s %10.3f s\n", "  of it, the deferral on the real clock", deferralSeconds);
    std::printf("%-44s %10d\n", "timer ticks", ticks);
    std::printf("%-44s %10.0f /s\n", "ticks per second of real time", double(ticks) / seconds);
    std::printf("%-44s %10.0f /s\n", "  without the deferral", double(ticks) / (seconds - deferralSeconds));
    return 0;
}
