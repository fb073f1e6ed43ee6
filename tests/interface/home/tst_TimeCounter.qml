import QtQuick
import QtTest
import Serelo
import Serelo.Common
import SereloDataCollection
import SereluxTest
import SystemContext
import "../popups/PopupDriver.js" as PopupDriver

// The timer section drives the controller as a user does, and in the two breaking
// modes leaves the stop to the confirmation and the quiz.
TestCase {
    id: testCase

    name: "TimeCounter"
    width: 320
    height: 200
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
    }

    // The real action hub, for the stop's confirmation.
    AppAction {
        id: hub
    }

    Component {
        id: sectionComponent

        TimeCounterSection {
            width: 320
            height: 168
        }
    }

    property var section

    function child(name) {
        const item = findChild(section, name);
        verify(item, name);
        return item;
    }

    function init() {
        SereloController.cancelSerelo();
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
        SystemContext.countDownLoopCount = 0;
        SystemContext.startCountDownTime = 1800000;
        SereloController.countDownTime = 1800000;
        section = createTemporaryObject(sectionComponent, testCase);
        world.clear();
    }

    function cleanup() {
        const stuck = PopupDriver.releaseAll(hub);
        world.restore();
        compare(stuck, 0, "every dialog of the hub is released after it closed");
    }

    function test_startPauseResumeStop_data() {
        return [{
                "tag": "break reminder",
                "mode": SystemContext.BreakReminder,
                "breaking": false
            }, {
                "tag": "force break",
                "mode": SystemContext.TenMinBreak,
                "breaking": true
            }, {
                "tag": "lock screen",
                "mode": SystemContext.MonitorLock,
                "breaking": true
            }];
    }

    function test_startPauseResumeStop(data) {
        SystemContext.currentSereloMode = data.mode;
        SystemContext.countDownLoopCount = 1;
        // The user's length, not yet stored.
        SereloController.countDownTime = 600000;
        const start = child("startButton");
        compare(start.toolTipText, "Start");
        verify(!child("stopButton").visible);
        mouseClick(start);
        compare(SystemContext.startCountDownTime, 600000, "the length is stored at the start");
        verify(SereloController.isRunning);
        compare(world.entries, [["usage", SereloDataCollection.TIMER_START, 1, "mainwindow", data.mode, 600].join(" ")]);
        compare(start.toolTipText, "Pause");
        verify(child("stopButton").visible);
        world.clear();
        TestClock.advance(3000, 1000);
        mouseClick(start);
        verify(SereloController.isPause);
        const pause = ["usage", SereloDataCollection.TIMER_PAUSE, "", "mainwindow", data.mode, "597 / 600"].join(" ");
        compare(world.entries, data.breaking ? [pause, "window pauseTimer"] : [pause]);
        compare(start.toolTipText, "Resume");
        world.clear();
        mouseClick(start);
        verify(SereloController.isRunning);
        compare(world.entries, ["closeWindow", ["usage", SereloDataCollection.TIMER_RESUME, "", "mainwindow", data.mode].join(" ")]);
        world.clear();
        mouseClick(child("stopButton"));
        if (data.breaking) {
            // Only a correct answer to the quiz ends a break that was promised.
            compare(world.entries, ["openStopTimer"]);
            verify(SereloController.isRunning);
        } else {
            compare(world.entries, []);
            compare(SereloController.status, SereloController.StatusReady);
            compare(SereloController.countDownTime, 600000);
        }
    }

    // Confirming the stop of a promised break asks the quiz in the main window and
    // locks the screen; the countdown runs on until the answer is right.
    function test_stopOfABreakAsksTheQuiz_data() {
        return [{
                "tag": "force break",
                "mode": SystemContext.TenMinBreak
            }, {
                "tag": "lock screen",
                "mode": SystemContext.MonitorLock
            }];
    }

    function test_stopOfABreakAsksTheQuiz(data) {
        SystemContext.currentSereloMode = data.mode;
        Context.actions = hub;
        mouseClick(child("startButton"));
        world.clear();
        mouseClick(child("stopButton"));
        TestClock.advance(400, 10);
        PopupDriver.click(testCase, PopupDriver.shown(testCase, hub), "rightButton");
        TestClock.advance(400, 10);
        verify(world.entries.includes("window cancelTimer"), world.entries.join(", "));
        verify(SereloController.isRunning);
        SereloQuiz.submit(SereloQuiz.answer);
        compare(SereloController.status, SereloController.StatusReady);
        hub.closeArithmetic();
        TestClock.advance(400, 10);
    }

    function test_controlsByState_data() {
        return [{
                "tag": "ready, break reminder",
                "mode": SystemContext.BreakReminder,
                "status": SereloController.StatusReady,
                "start": true,
                "stop": false,
                "breakTime": false,
                "modes": true,
                "repeat": true
            }, {
                "tag": "ready, force break",
                "mode": SystemContext.TenMinBreak,
                "status": SereloController.StatusReady,
                "start": true,
                "stop": false,
                "breakTime": true,
                "modes": true,
                "repeat": true
            }, {
                "tag": "ready, lock screen",
                "mode": SystemContext.MonitorLock,
                "status": SereloController.StatusReady,
                "start": true,
                "stop": false,
                "breakTime": false,
                "modes": true,
                "repeat": false
            }, {
                "tag": "running, force break",
                "mode": SystemContext.TenMinBreak,
                "status": SereloController.StatusStart,
                "start": true,
                "stop": true,
                "breakTime": false,
                "modes": false,
                "repeat": false
            }, {
                "tag": "final seconds",
                "mode": SystemContext.TenMinBreak,
                "status": SereloController.StatusFinalSec,
                "start": false,
                "stop": false,
                "breakTime": false,
                "modes": false,
                "repeat": false
            }, {
                "tag": "break",
                "mode": SystemContext.TenMinBreak,
                "status": SereloController.StatusRest,
                "start": false,
                "stop": false,
                "breakTime": false,
                "modes": false,
                "repeat": false
            }];
    }

    function test_controlsByState(data) {
        SystemContext.currentSereloMode = data.mode;
        SereloController.status = data.status;
        compare(child("startButton").visible, data.start);
        compare(child("stopButton").visible, data.stop);
        const breakTime = child("breakTimeButton");
        compare(breakTime.visible && breakTime.enabled, data.breakTime);
        compare(breakTime.visible, data.mode === SystemContext.TenMinBreak, "only for a forced break");
        compare(child("modeSelector").enabled, data.modes);
        compare(child("repeatSelector").enabled, data.repeat);
        compare(child("repeatSelector").toolTipText, data.mode === SystemContext.MonitorLock ? "" : "Repeat");
    }

    function test_breakTimeOpensItsSetting() {
        SystemContext.currentSereloMode = SystemContext.TenMinBreak;
        mouseClick(child("breakTimeButton"));
        compare(world.entries, ["openForceBreakTimeSetting"]);
    }

    // The selectors show the stored values and store what the user picks.
    function test_selectorsStoreTheChoice() {
        const modes = child("modeSelector");
        mouseClick(modes);
        mousePress(findChild(modes, "choice0"));
        compare(SystemContext.currentSereloMode, SystemContext.MonitorLock);
        compare(String(modes.coverImage), "qrc:/image/svg/icon_screen_lock.svg");
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
        const repeat = child("repeatSelector");
        mouseClick(repeat);
        mousePress(findChild(repeat, "choice3"));
        compare(SystemContext.countDownLoopCount, -1);
        compare(String(repeat.coverImage), "qrc:/image/svg/icon_loop_always.svg");
    }

    // A run uses up the stored count; once the timer is ready again the user's choice is
    // stored again, also when the user never touched the selector.
    function test_repeatChoiceSurvivesTheRun() {
        SystemContext.countDownLoopCount = 2;
        section = createTemporaryObject(sectionComponent, testCase);
        mouseClick(child("startButton"));
        SystemContext.countDownLoopCount = 0; // as the loop rule leaves it after two cycles
        compare(String(child("repeatSelector").coverImage), "qrc:/image/svg/icon_loop_non.svg");
        SereloController.cancelSerelo();
        compare(SystemContext.countDownLoopCount, 2);
        compare(String(child("repeatSelector").coverImage), "qrc:/image/svg/icon_loop_2.svg");
    }

    // The length can be chosen only while the timer is ready and no selector is open.
    function test_spinBoxAdjustable() {
        const spinBox = child("spinBox");
        mouseMove(spinBox, spinBox.width / 2, spinBox.height / 2);
        verify(spinBox.timerAdjustable);
        mouseClick(child("modeSelector"));
        verify(!spinBox.timerAdjustable, "a selector is open");
        mouseClick(spinBox, spinBox.width / 2, spinBox.height / 2);
        // A selector closes a moment after it loses the focus.
        TestClock.advance(100);
        verify(!child("modeSelector").isExtend, "the click took the focus from the selector");
        mouseMove(spinBox, spinBox.width / 2, spinBox.height / 2);
        verify(spinBox.timerAdjustable);
        mouseClick(child("startButton"));
        verify(!spinBox.timerAdjustable, "running");
    }
}
