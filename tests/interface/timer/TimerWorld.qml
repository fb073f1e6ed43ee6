import QtQuick
import Serelo.Common
import SereloDataCollection
import Serelo.Windows
import SereluxTest
import SystemContext

// The timer's surroundings in a test: the real full-screen window, opened and dismissed
// as the main window does it, stand-ins for the reminder overlay, the popups and the sound
// player that answer as the real ones do, and a record of everything the timer sends out,
// stamped with the test clock.
Item {
    id: world

    // The test case, for its real-time waits.
    required property var testCase
    // How long the final overlay shows before it reports its end: a whole number of
    // seconds, as the rules' own examples have it (the shipped animation runs 7.96 s).
    property int overlayLength: 8000
    // false: an overlay that never reports its end.
    property bool overlayReports: true
    // How long the user takes to answer the lock's question.
    property int unlockAfter: 30000
    property var entries: []
    property real origin: 0
    property var lastStatus
    // When the final overlay reports its end, ms after the start; -1 while none shows.
    property real overlayClosesAt: -1
    // The clock's step: every timer involved starts on a whole half second.
    readonly property int step: 500

    function elapsed() {
        return TestClock.now - origin;
    }

    function record(what) {
        entries.push({
            "t": elapsed(),
            "what": what
        });
    }

    // Entries as "time what" lines, ordered by time and, at one time, by text: the order
    // of things that happen at the same moment is not part of the rules.
    function lines(list) {
        return list.slice().sort((a, b) => a.t - b.t || (a.what < b.what ? -1 : a.what > b.what ? 1 : 0))
            .map(entry => entry.t + " " + entry.what);
    }

    // The timer's settings for one run, the record cleared, and the run started as the
    // home screen starts it: the chosen length is stored first.
    function begin(mode, loops, length) {
        useMonitor();
        if (SereloWindow.state !== "")
            SereloWindow.dismiss();
        SereloController.cancelSerelo();
        SystemContext.currentSereloMode = mode;
        SystemContext.countDownLoopCount = loops;
        SystemContext.countdownSound = true;
        SystemContext.breakTime = 600000;
        SereloController.countDownTime = length;
        overlayClosesAt = -1;
        unlockDelay.stop();
        entries = [];
        origin = TestClock.now;
        lastStatus = SereloController.status;
        SystemContext.startCountDownTime = SereloController.countDownTime;
        SereloController.startSerelo();
    }

    // Lets the clock run to `end` (ms after the start), cancelling the run at `cancelAt`.
    // No stretch of it is longer than the final overlay shows, so the clock stops exactly
    // when an overlay opened on the way is due to close.
    function runUntil(end, cancelAt) {
        while (elapsed() < end) {
            let next = Math.min(end, elapsed() + overlayLength);
            if (cancelAt > elapsed())
                next = Math.min(next, cancelAt);
            if (overlayClosesAt > elapsed())
                next = Math.min(next, overlayClosesAt);
            TestClock.advance(next - elapsed(), step);
            if (elapsed() === overlayClosesAt)
                closeFinalOverlay();
            if (elapsed() === cancelAt)
                SereloController.cancelSerelo();
        }
    }

    function closeFinalOverlay() {
        overlayClosesAt = -1;
        Context.reminderWindowClosed("fiveSecCountdown");
        passDeferral();
    }

    // The controller's deferred half second passes with the test clock.
    function passDeferral() {
        if (!SystemContext.postContains(SereloController, "openWindow"))
            return;
        TestClock.advance(500, step);
        testCase.verify(!SystemContext.postContains(SereloController, "openWindow"), "the deferral ran");
    }

    // The full-screen window opens over the current monitor's screen, as in the program.
    function useMonitor() {
        if (SystemContext.currentMonitorModel)
            return;
        if (SystemContext.monitorModelList.length === 0 && !SystemContext.monitorModelListIsBusy)
            SystemContext.updateMonitorModelList();
        testCase.tryVerify(() => SystemContext.monitorModelList.length > 0 && !SystemContext.monitorModelListIsBusy, 60000, "the simulated monitors are listed");
        SystemContext.currentMonitorModel = SystemContext.monitorModelList[0];
    }

    Component.onCompleted: {
        Context.actions = actions;
        Context.appAudio = audio;
    }

    Item {
        id: actions

        function closeArithmetic() {
            world.record("closeArithmetic");
        }

        function closeStopTimer() {
            world.record("closeStopTimer");
        }
    }

    Item {
        id: audio

        function playAudio(source, checkPlaying) {
            world.record("sound " + source);
        }
    }

    Timer {
        id: unlockDelay

        interval: world.unlockAfter
        // The user's right answer; the window goes by itself.
        onTriggered: SereloQuiz.submit(SereloQuiz.answer)
    }

    Connections {
        function onOpenReminderWindow(state) {
            world.record("overlay " + state);
            if (state === "fiveSecCountdown" && world.overlayReports)
                world.overlayClosesAt = world.elapsed() + world.overlayLength;
        }

        function onOpenSereloWindow(state) {
            world.record("window " + state);
            SereloWindow.open(state);
            if (state === "monitorLock")
                unlockDelay.restart();
        }

        function onCloseSereloWindow() {
            world.record("closeWindow");
            SereloWindow.dismiss();
        }

        target: Context
    }

    Connections {
        function onStatusChanged() {
            if (SereloController.status === world.lastStatus)
                return;
            world.lastStatus = SereloController.status;
            world.record("status " + SereloController.status);
        }

        // The window ends the break by itself.
        function onTenMinTimeUp() {
            world.record("timeUp");
        }

        function onCountDownCompleted(state) {
            world.record("completed " + state);
        }

        target: SereloController
    }

    Connections {
        function onCountDownLoopCountChanged() {
            world.record("loops " + SystemContext.countDownLoopCount);
        }

        target: SystemContext
    }

    Connections {
        function onSereloControlCalled(action, name, path, breakmode, parameter) {
            world.record("usage " + action + " " + breakmode);
        }

        target: SereloDataCollection
    }
}
