import QtQuick
import QtTest
import Serelo.Common
import SereluxTest
import SystemContext

// The controller's behaviour around the edges of a cycle: pausing, cancelling late,
// an overlay that never reports its end, stored lengths off the second, quiz answers
// and the shown time.
TestCase {
    id: testCase

    readonly property int fiveMinutes: 300000

    // Runs a forced break of five minutes into its final countdown.
    function enterFinalCountdown(overlayReports) {
        world.overlayReports = overlayReports;
        world.begin(SystemContext.TenMinBreak, 0, fiveMinutes);
        TestClock.advance(fiveMinutes - 6000, world.step);
        compare(SereloController.status, SereloController.StatusFinalSec);
    }

    function recorded(what) {
        return world.entries.filter(entry => entry.what === what).length;
    }

    function init() {
        world.overlayReports = true;
        SereloController.cancelSerelo();
    }

    function test_pauseLosesThePartSecond() {
        world.begin(SystemContext.BreakReminder, 0, fiveMinutes);
        TestClock.advance(1500, 100);
        compare(SereloController.countDownTime, fiveMinutes - 1000);
        SereloController.pauseSerelo();
        verify(SereloController.isPause);
        TestClock.advance(5000, 100);
        compare(SereloController.countDownTime, fiveMinutes - 1000);
        SereloController.startSerelo();
        TestClock.advance(999, 100);
        compare(SereloController.countDownTime, fiveMinutes - 1000);
        TestClock.advance(1, 1);
        compare(SereloController.countDownTime, fiveMinutes - 2000);
    }

    function test_cancelInTheFinalCountdown_data() {
        return [
            { "tag": "before the overlay has gone", "overlayGone": false },
            { "tag": "while the break waits its half second", "overlayGone": true }
        ];
    }

    // A display change cancels the timer; whatever the overlay still reports later must
    // not bring the break back.
    function test_cancelInTheFinalCountdown(data) {
        enterFinalCountdown(true);
        if (data.overlayGone) {
            TestClock.advance(world.overlayLength, world.step);
            Context.reminderWindowClosed("fiveSecCountdown");
            verify(SystemContext.postContains(SereloController, "openWindow"));
        }
        SereloController.cancelSerelo();
        compare(SereloController.status, SereloController.StatusReady);
        compare(SereloController.countDownTime, fiveMinutes);
        Context.reminderWindowClosed("fiveSecCountdown");
        TestClock.advance(60000, world.step);
        compare(SereloController.status, SereloController.StatusReady);
        compare(recorded("window tenMinBreak"), 0);
        compare(recorded("usage 24 1"), 0);
    }

    // An overlay that never reports its end: the break still begins, once the overlay's
    // own length has passed, and a report that comes after all changes nothing.
    function test_breakBeginsWhenTheOverlayNeverReports() {
        enterFinalCountdown(false);
        TestClock.advance(SereloController.finalOverlayTimeout - 500, world.step);
        compare(SereloController.status, SereloController.StatusFinalSec);
        TestClock.advance(500, world.step);
        world.passDeferral();
        compare(SereloController.status, SereloController.StatusRest);
        compare(recorded("window tenMinBreak"), 1);
        compare(recorded("usage 24 1"), 1);
        compare(world.entries.find(entry => entry.what === "window tenMinBreak").t,
                fiveMinutes - 6000 + SereloController.finalOverlayTimeout + 500);

        Context.reminderWindowClosed("fiveSecCountdown");
        verify(!SystemContext.postContains(SereloController, "openWindow"));
        compare(recorded("window tenMinBreak"), 1);
    }

    function test_storedLengthOffTheSecond_data() {
        return [
            { "tag": "half a second over", "stored": 90500, "length": 91000 },
            { "tag": "just under", "stored": 89999, "length": 90000 },
            { "tag": "no length", "stored": 0, "length": 0 },
            { "tag": "negative", "stored": -4000, "length": 0 }
        ];
    }

    // The tick acts on exact values, so the length is taken in whole seconds, and the
    // countdown never goes below 0: every such period still ends.
    function test_storedLengthOffTheSecond(data) {
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
        SystemContext.countDownLoopCount = 0;
        SystemContext.startCountDownTime = data.stored;
        SereloController.cancelSerelo();
        compare(SereloController.countDownTime, data.length);
        SereloController.startSerelo();
        if (data.length > 1000) {
            TestClock.advance(data.length - 1000, world.step);
            compare(SereloController.status, SereloController.StatusStart);
        }
        TestClock.advance(1000, world.step);
        compare(SereloController.status, SereloController.StatusReady);
        compare(SereloController.countDownTime, data.length);
        TestClock.advance(5000, world.step);
        verify(SereloController.countDownTime >= 0);
    }

    function test_quizAnswer_data() {
        return [
            { "tag": "ready, right", "enter": "ready", "right": true, "status": SereloController.StatusReady, "ticking": false },
            { "tag": "running, right: the stop-timer question", "enter": "running", "right": true, "status": SereloController.StatusReady, "ticking": false },
            { "tag": "running, wrong", "enter": "running", "right": false, "status": SereloController.StatusStart, "ticking": true },
            { "tag": "paused, right", "enter": "paused", "right": true, "status": SereloController.StatusPause, "ticking": false },
            { "tag": "final countdown, right", "enter": "final", "right": true, "status": SereloController.StatusFinalSec, "ticking": true },
            { "tag": "forced break, right", "enter": "break", "right": true, "status": SereloController.StatusRest, "ticking": false },
            { "tag": "forced break, wrong", "enter": "break", "right": false, "status": SereloController.StatusRest, "ticking": true }
        ];
    }

    // Only a right answer counts, and only while the timer runs (the stop-timer question:
    // cancel) or rests (the break's question: the break stops here, the window then ends
    // the cycle). "ticking": the countdown or, in a break, the break still moves on.
    function test_quizAnswer(data) {
        switch (data.enter) {
        case "running":
            world.begin(SystemContext.TenMinBreak, 0, fiveMinutes);
            break;
        case "paused":
            world.begin(SystemContext.TenMinBreak, 0, fiveMinutes);
            SereloController.pauseSerelo();
            break;
        case "final":
            enterFinalCountdown(true);
            break;
        case "break":
            SystemContext.currentSereloMode = SystemContext.TenMinBreak;
            SereloController.status = SereloController.StatusRest;
            SereloController.startBreak();
            break;
        }
        SereloQuiz.newQuiz();
        SereloQuiz.submit(data.right ? SereloQuiz.answer : SereloQuiz.answer + 1);
        compare(SereloController.status, data.status);

        const before = SereloController.shownTime;
        TestClock.advance(1000, world.step);
        compare(SereloController.shownTime !== before, data.ticking);
    }

    function test_breakEndSound_data() {
        return [
            { "tag": "sound on", "on": true, "sounds": 1 },
            { "tag": "sound off", "on": false, "sounds": 0 }
        ];
    }

    // The end of a forced break sounds only while the user has the countdown sound on.
    function test_breakEndSound(data) {
        SystemContext.countdownSound = data.on;
        SystemContext.currentSereloMode = SystemContext.TenMinBreak;
        SystemContext.breakTime = 10000;
        world.entries = [];
        SereloController.status = SereloController.StatusRest;
        SereloController.startBreak();
        TestClock.advance(9000, world.step);
        compare(recorded("timeUp"), 0);
        TestClock.advance(1000, world.step);
        compare(recorded("timeUp"), 1);
        compare(recorded("sound qrc:/audio/sounds_timer_countdown.mp3"), data.sounds);
    }

    function test_shownTime_data() {
        return [
            { "tag": "thirty minutes", "time": 1800000, "shown": "30:00", "minutes": "30", "seconds": "00" },
            { "tag": "two hours", "time": 7200000, "shown": "120:00", "minutes": "120", "seconds": "00" },
            { "tag": "under five minutes", "time": 299000, "shown": "04:59", "minutes": "04", "seconds": "59" },
            { "tag": "part of a second", "time": 59999, "shown": "00:59", "minutes": "00", "seconds": "59" },
            { "tag": "nothing left", "time": 0, "shown": "00:00", "minutes": "00", "seconds": "00" }
        ];
    }

    function test_shownTime(data) {
        SystemContext.currentSereloMode = SystemContext.TenMinBreak;
        SereloController.countDownTime = data.time;
        compare(SereloController.displayCountDownTime, data.shown);
        compare(SereloController.displayCountDownTimeHour, data.minutes);
        compare(SereloController.displayCountDownTimeMinute, data.seconds);
    }

    // In a forced break the display counts the break down, in a lock the work period.
    function test_shownTimeInRest_data() {
        return [
            { "tag": "forced break", "mode": SystemContext.TenMinBreak, "shown": "09:59" },
            { "tag": "lock", "mode": SystemContext.MonitorLock, "shown": "05:00" }
        ];
    }

    function test_shownTimeInRest(data) {
        SystemContext.currentSereloMode = data.mode;
        SystemContext.breakTime = 600000;
        SereloController.countDownTime = fiveMinutes;
        SereloController.status = SereloController.StatusRest;
        SereloController.startBreak();
        TestClock.advance(1000, world.step);
        compare(SereloController.displayCountDownTime, data.shown);
    }

    name: "Controller"

    TimerWorld {
        id: world

        testCase: testCase
    }
}
