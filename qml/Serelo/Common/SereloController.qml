pragma Singleton
import QtQuick
import SystemContext
import SereloDataCollection
// The module's script library by its path: importing "Serelo.Common" from a document of
// that module makes Qt report a cyclic dependency with the module's other singletons.
import "JavaScript/SereloUtils.js" as SereloUtilsJS

// The work/break timer. It counts the work period down in one-second ticks, raises the
// warning overlays, hands over to the break or the lock when the period ends and, at the
// end of a cycle, lets the stored loop count decide whether the next cycle starts.
Item {
    id: controller

    enum TimerStatus {
        StatusReady = 0,
        StatusStart = 1,
        StatusPause = 2,
        StatusFinalSec = 3,
        StatusRest = 4
    }

    // The stored work length in whole seconds, never below 0: the tick steps by exactly
    // 1000 ms and acts on exact values, so a length off the second would step past them
    // all and the period would never end.
    readonly property int workLength: Math.max(0, Math.round(SystemContext.startCountDownTime / 1000) * 1000)
    // Follows the stored length until the first assignment; from then on only
    // assignments change it.
    property int countDownTime: workLength
    property var status: SereloController.StatusReady
    readonly property bool isRunning: status === SereloController.StatusStart
    readonly property bool isPause: status === SereloController.StatusPause
    readonly property int breakTotalTime: SystemContext.breakTime
    property int breakRemainingTime: breakTotalTime
    // During a forced break the display counts the break down, otherwise the work period.
    readonly property int shownTime: SystemContext.currentSereloMode === SystemContext.TenMinBreak && status === SereloController.StatusRest ? breakRemainingTime : countDownTime
    readonly property string displayCountDownTimeHour: SereloUtilsJS.padZeroStart(shownTime / 60000, 2)
    readonly property string displayCountDownTimeMinute: SereloUtilsJS.padZeroStart((shownTime / 1000) % 60, 2)
    readonly property string displayCountDownTime: displayCountDownTimeHour + ":" + displayCountDownTimeMinute
    // How long the break waits for the five-second overlay to report its end: the
    // overlay's animation (7.96 s) and the time to load it. An overlay that never reports,
    // because it could not be shown or its animation failed to load, must not hold the
    // break back for ever.
    readonly property int finalOverlayTimeout: 10000

    signal tenMinTimeUp
    signal countDownCompleted(var status)

    // The next tick comes a full second after the start: a pause drops the part second.
    function startSerelo() {
        countDownTick.restart();
        status = SereloController.StatusStart;
    }

    function pauseSerelo() {
        countDownTick.stop();
        status = SereloController.StatusPause;
    }

    function cancelSerelo() {
        countDownTick.stop();
        breakTick.stop();
        finalOverlayLimit.stop();
        countDownTime = workLength;
        status = SereloController.StatusReady;
    }

    function startBreak() {
        breakRemainingTime = breakTotalTime;
        breakTick.restart();
    }

    // The end of a cycle, here after a break reminder and in the full-screen window after
    // a forced break: another cycle follows while the stored count allows it, and a
    // positive count is used up on the way.
    function finishCycle() {
        countDownTime = workLength;
        const loops = SystemContext.countDownLoopCount;
        if (loops === 0) {
            status = SereloController.StatusReady;
            return;
        }
        if (loops > 0)
            SystemContext.countDownLoopCount = loops - 1;
        startSerelo();
    }

    function reportBreak() {
        SereloDataCollection.sereloControl(SereloDataCollection.BREAK, "", "", SystemContext.currentSereloMode);
    }

    function countDown() {
        countDownTime = Math.max(0, countDownTime - 1000);
        const remindOnly = SystemContext.currentSereloMode === SystemContext.BreakReminder;
        switch (countDownTime) {
        case 301000:
            if (!remindOnly && workLength !== 300000)
                Context.openReminderWindow("fiveMinReminder");
            break;
        case 61000:
            if (!remindOnly)
                Context.openReminderWindow("oneMinReminder");
            break;
        case 6000:
            if (!remindOnly)
                beginFinalCountdown();
            break;
        case 0:
            countDownTick.stop();
            if (remindOnly)
                remindOfBreak();
            break;
        }
    }

    function remindOfBreak() {
        reportBreak();
        Context.openReminderWindow("breakReminder");
        finishCycle();
    }

    // Nothing may stand over the last seconds: the quiz, the stop-timer question and the
    // full-screen window close before the overlay counts down. The tick keeps running.
    function beginFinalCountdown() {
        status = SereloController.StatusFinalSec;
        Context.actions.closeArithmetic();
        Context.actions.closeStopTimer();
        Context.closeSereloWindow();
        Context.openReminderWindow("fiveSecCountdown");
        finalOverlayLimit.restart();
    }

    // The break begins half a second after the overlay has gone, so that it is off the
    // screen first.
    function endFinalCountdown() {
        finalOverlayLimit.stop();
        countDownTick.stop();
        SystemContext.postUniqueLater(controller, "openWindow", 500, () => controller.beginRest());
    }

    // The full-screen window a mode rests in; none for the break reminder.
    function restWindow(mode) {
        switch (mode) {
        case SystemContext.TenMinBreak:
            return "tenMinBreak";
        case SystemContext.MonitorLock:
            return "monitorLock";
        }
        return "";
    }

    function beginRest() {
        // A cancel within the half second wins, as it does before the overlay has gone.
        if (status !== SereloController.StatusFinalSec)
            return;
        countDownCompleted("fiveSecCountdown");
        const windowState = restWindow(SystemContext.currentSereloMode);
        if (windowState === "")
            return;
        reportBreak();
        status = SereloController.StatusRest;
        Context.openSereloWindow(windowState);
    }

    function breakDown() {
        breakRemainingTime -= 1000;
        if (breakRemainingTime > 0)
            return;
        breakTick.stop();
        Context.actions.closeArithmetic();
        tenMinTimeUp();
        if (SystemContext.countdownSound)
            Context.appAudio.playAudio("qrc:/audio/sounds_timer_countdown.mp3");
    }

    visible: false

    Timer {
        id: countDownTick

        interval: 1000
        repeat: true
        onTriggered: controller.countDown()
    }

    Timer {
        id: breakTick

        interval: 1000
        repeat: true
        onTriggered: controller.breakDown()
    }

    Timer {
        id: finalOverlayLimit

        interval: controller.finalOverlayTimeout
        onTriggered: controller.endFinalCountdown()
    }

    Connections {
        function onReminderWindowClosed(state) {
            // Only the first end counts: the overlay's own, or the limit's when it is late.
            if (state === "fiveSecCountdown" && controller.status === SereloController.StatusFinalSec && finalOverlayLimit.running)
                controller.endFinalCountdown();
        }

        target: Context
    }

    // Runs before the full-screen window hears the same answer: this singleton is made
    // first, and the window reads the status it leaves.
    Connections {
        function onSubmitted(result) {
            if (!result)
                return;
            // Running, it was the stop-timer question.
            if (controller.status === SereloController.StatusStart)
                controller.cancelSerelo();
            else if (controller.status === SereloController.StatusRest)
                breakTick.stop();
        }

        target: SereloQuiz
    }
}
