import QtQuick
import QtTest
import Serelo.Common
import Serelo.Theme
import Serelo.Windows
import SereloDataCollection
import SereluxTest
import SystemContext
import "LockAnimation.js" as LockAnimation
import "ProgramWindows.js" as ProgramWindows

// The full-screen window: where it opens, that only the way out closes it, the unlock
// quiz and what its dismissal does to the timer.
TestCase {
    id: testCase

    name: "SereloWindow"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    function view() {
        return SereloWindow.contentItem.children[0].item;
    }

    function child(name) {
        return findChild(SereloWindow.contentItem, name);
    }

    // Opens the window in a state of the timer, the band risen and the content shown.
    function openIn(state, mode, status) {
        SystemContext.currentSereloMode = mode;
        SereloController.status = status;
        SereloWindow.open(state);
        TestClock.advance(1000, 100);
        Screenshots.requestFrame(SereloWindow.contentItem);
        waitForRendering(SereloWindow.contentItem);
    }

    function closeWindow() {
        ProgramWindows.dismiss(testCase, [SereloWindow]);
    }

    function shoot(name) {
        LockAnimation.waitForFirstFrames(testCase, SereloWindow.contentItem, Context.isAnimation);
        Screenshots.requestFrame(SereloWindow.contentItem);
        waitForRendering(SereloWindow.contentItem);
        grabImage(SereloWindow.contentItem).save(Screenshots.path("SereloWindow-" + name + "-" + SystemContext.currentTheme));
    }

    function isBackgroundColor(colour) {
        return SereloWindow.backgroundColors.some(candidate => Qt.colorEqual(candidate, colour));
    }

    function answerWith(text) {
        const field = child("answerField");
        field.text = text;
        mouseClick(child("unlockButton"));
        return field;
    }

    function init() {
        desktop.useMonitor(0);
        SereloController.cancelSerelo();
        SystemContext.countDownLoopCount = 0;
        SystemContext.breakTime = 600000;
        desktop.clear();
    }

    function cleanup() {
        closeWindow();
    }

    function test_opensOverTheCurrentMonitorsScreen_data() {
        return [{
                "tag": "first screen",
                "monitor": 0,
                "x": 0,
                "y": 0,
                "width": 1920,
                "height": 1081
            }, {
                "tag": "second screen",
                "monitor": 1,
                "x": 1920,
                "y": 0,
                "width": 2560,
                "height": 1441
            }];
    }

    function test_opensOverTheCurrentMonitorsScreen(data) {
        desktop.useMonitor(data.monitor);
        SereloWindow.open("monitorLock");
        verify(SereloWindow.visible);
        compare(Qt.rect(SereloWindow.x, SereloWindow.y, SereloWindow.width, SereloWindow.height), Qt.rect(data.x, data.y, data.width, data.height));
        compare(SereloWindow.screen.name, data.monitor === 0 ? "DP-1" : "DP-2");
        verify(SereloWindow.flags & Qt.WindowStaysOnTopHint);
        verify(!(SereloWindow.flags & Qt.Popup & ~Qt.Window), "no popup: it would grab the desktop");
    }

    // The window system's close request cannot end a lock; the way out can.
    function test_refusesToBeClosedUntilDismissed() {
        openIn("monitorLock", SystemContext.MonitorLock, SereloController.StatusRest);
        SereloWindow.close();
        verify(SereloWindow.visible);
        compare(SereloWindow.state, "monitorLock");
        SereloWindow.dismiss();
        compare(SereloWindow.state, "");
        ProgramWindows.passClosing(testCase, [SereloWindow]);
    }

    function test_eachOpeningAsksANewQuestion() {
        const questions = new Set();
        for (let i = 0; i < 20; ++i) {
            SereloWindow.open("cancelTimer");
            questions.add(SereloQuiz.operandLeft + "x" + SereloQuiz.operandRight);
            verify(isBackgroundColor(SereloWindow.backgroundColor));
        }
        verify(questions.size > 1);
    }

    function test_contentFollowsTheState_data() {
        return [{
                "tag": "stop-timer lock",
                "state": "cancelTimer",
                "button": "Submit",
                "quiz": true,
                "bar": false
            }, {
                "tag": "forced break",
                "state": "tenMinBreak",
                "button": "Unlock",
                "quiz": false,
                "bar": true
            }, {
                "tag": "monitor lock",
                "state": "monitorLock",
                "button": "Unlock",
                "quiz": false,
                "bar": false
            }, {
                "tag": "paused",
                "state": "pauseTimer"
            }];
    }

    function test_contentFollowsTheState(data) {
        openIn(data.state, SystemContext.TenMinBreak, data.state === "tenMinBreak" ? SereloController.StatusRest : SereloController.StatusStart);
        if (data.state === "pauseTimer") {
            verify(isBackgroundColor(SereloWindow.color));
            compare(child("pauseImage").visible, Context.isAnimation);
            compare(child("textColumn").x, Context.isAnimation ? 740 : (1920 - child("textColumn").width) / 2);
        } else {
            compare(SereloWindow.color, Qt.rgba(0, 0, 0, 0));
            compare(child("unlockButton").text, data.button);
            compare(child("answerField").visible, data.quiz);
            compare(child("breakBar").visible, data.bar);
            compare(child("animationArea").visible, Context.isAnimation);
            compare(child("textColumn").x, Context.isAnimation ? 610 : 355);
            compare(child("textColumn").y, data.quiz ? 386 : 466);
        }
        shoot(data.state);
    }

    // Opening over an open window starts the view afresh: the band rises again and a
    // break offers "Unlock" again.
    function test_reopeningStartsAfresh() {
        openIn("monitorLock", SystemContext.MonitorLock, SereloController.StatusRest);
        mouseClick(child("unlockButton"));
        compare(child("unlockButton").text, "Submit");
        SereloWindow.open("tenMinBreak");
        verify(!view().contentShown);
        TestClock.advance(1000, 100);
        verify(view().contentShown);
        compare(child("unlockButton").text, "Unlock");
    }

    function test_breakBarShrinksWithTheBreak() {
        SystemContext.breakTime = 10000;
        openIn("tenMinBreak", SystemContext.TenMinBreak, SereloController.StatusRest);
        const bar = child("breakBar");
        compare(bar.width, SereloWindow.width * 0.9); // the band's second has passed
        TestClock.advance(4000, 1000);
        compare(bar.width, SereloWindow.width * 0.5);
        TestClock.advance(5000, 1000);
        verify(!bar.visible);
    }

    // On screens of the design's size or larger the design keeps its own size, centred.
    // (Smaller screens: the suite qml_windows_small.)
    function test_canvasScalesDownOnSmallScreens_data() {
        return [{
                "tag": "1920x1080",
                "monitor": 0,
                "scale": 1
            }, {
                "tag": "2560x1440",
                "monitor": 1,
                "scale": 1
            }];
    }

    function test_canvasScalesDownOnSmallScreens(data) {
        desktop.useMonitor(data.monitor);
        openIn("monitorLock", SystemContext.MonitorLock, SereloController.StatusRest);
        const canvas = child("designCanvas");
        compare(canvas.scale, data.scale);
        const topLeft = canvas.mapToItem(null, 0, 0);
        const bottomRight = canvas.mapToItem(null, canvas.width, canvas.height);
        fuzzyCompare(bottomRight.x - topLeft.x, 1920, 0.5);
        fuzzyCompare(bottomRight.y - topLeft.y, 1080, 0.5);
        fuzzyCompare((topLeft.x + bottomRight.x) / 2, SereloWindow.width / 2, 1);
        fuzzyCompare((topLeft.y + bottomRight.y) / 2, SereloWindow.height / 2, 1);
    }

    // Enter takes every answer up to three digits, short ones too.
    function test_answerFieldTakesOneToThreeDigits_data() {
        return [{
                "tag": "one digit",
                "text": "8",
                "acceptable": true
            }, {
                "tag": "two digits",
                "text": "42",
                "acceptable": true
            }, {
                "tag": "three digits",
                "text": "144",
                "acceptable": true
            }, {
                "tag": "empty",
                "text": "",
                "acceptable": false
            }, {
                "tag": "letters",
                "text": "1a",
                "acceptable": false
            }];
    }

    function test_answerFieldTakesOneToThreeDigits(data) {
        openIn("cancelTimer", SystemContext.MonitorLock, SereloController.StatusStart);
        const input = child("answerField").input;
        input.text = data.text;
        compare(input.acceptableInput, data.acceptable);
        input.text = "12345";
        compare(input.text, "123");
    }

    // A wrong answer blocks the field for a second, then it is empty and ready again.
    function test_wrongAnswerClearsAfterASecond() {
        openIn("monitorLock", SystemContext.MonitorLock, SereloController.StatusRest);
        SereloController.breakRemainingTime = 123400;
        mouseClick(child("unlockButton"));
        compare(child("unlockButton").text, "Submit");
        compare(desktop.usage[0], [SereloDataCollection.FORCEBREAK_UNBLOCK, "", "", "", "123 / 600"]);
        const field = answerWith(String(SereloQuiz.answer + 1));
        compare(desktop.usage[1], [SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "wrong", "fullscreen", "2", ""]);
        compare(field.state, "incorrect");
        compare(field.input.color, Theme.answerIncorrectColor);
        verify(!field.input.enabled);
        shoot("incorrect");
        TestClock.advance(999, 100);
        compare(field.state, "incorrect", "cleared after a second, not before");
        TestClock.advance(1);
        compare(field.state, "ready");
        compare(field.text, "");
        verify(field.input.enabled);
        compare(SereloWindow.state, "monitorLock");
        compare(SereloController.status, SereloController.StatusRest);
    }

    function test_rightAnswerEndsTheBreakByTheLoopRule_data() {
        return [{
                "tag": "lock",
                "state": "monitorLock",
                "mode": SystemContext.MonitorLock,
                "loops": 1,
                "status": SereloController.StatusReady,
                "loopsAfter": 1
            }, {
                "tag": "break, no repeat",
                "state": "tenMinBreak",
                "mode": SystemContext.TenMinBreak,
                "loops": 0,
                "status": SereloController.StatusReady,
                "loopsAfter": 0
            }, {
                "tag": "break, one repeat left",
                "state": "tenMinBreak",
                "mode": SystemContext.TenMinBreak,
                "loops": 1,
                "status": SereloController.StatusStart,
                "loopsAfter": 0
            }, {
                "tag": "break, endless",
                "state": "tenMinBreak",
                "mode": SystemContext.TenMinBreak,
                "loops": -1,
                "status": SereloController.StatusStart,
                "loopsAfter": -1
            }];
    }

    function test_rightAnswerEndsTheBreakByTheLoopRule(data) {
        SystemContext.countDownLoopCount = data.loops;
        SereloController.countDownTime = 0;
        openIn(data.state, data.mode, SereloController.StatusRest);
        mouseClick(child("unlockButton"));
        answerWith(String(SereloQuiz.answer));
        compare(desktop.usage[1], [SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "correct", "fullscreen", String(data.mode), ""]);
        compare(SereloWindow.state, "");
        compare(SereloController.status, data.status);
        compare(SereloController.countDownTime, SystemContext.startCountDownTime);
        compare(SystemContext.countDownLoopCount, data.loopsAfter);
        ProgramWindows.passClosing(testCase, [SereloWindow]);
    }

    // Solving the stop-timer lock cancels the running countdown.
    function test_rightAnswerOnTheStopTimerLockCancels() {
        SystemContext.currentSereloMode = SystemContext.MonitorLock;
        SereloController.startSerelo();
        TestClock.advance(3000, 1000);
        openIn("cancelTimer", SystemContext.MonitorLock, SereloController.StatusStart);
        answerWith(String(SereloQuiz.answer));
        compare(SereloController.status, SereloController.StatusReady);
        compare(SereloController.countDownTime, SystemContext.startCountDownTime);
        compare(SereloWindow.state, "");
    }

    function test_breakRunningOutDismisses() {
        SystemContext.breakTime = 5000;
        openIn("tenMinBreak", SystemContext.TenMinBreak, SereloController.StatusRest);
        TestClock.advance(5000, 1000);
        compare(SereloWindow.state, "");
        compare(SereloController.status, SereloController.StatusReady);
    }

    function test_resumeFromThePause() {
        SereloController.pauseSerelo();
        openIn("pauseTimer", SystemContext.TenMinBreak, SereloController.StatusPause);
        mouseClick(child("resumeButton"));
        compare(desktop.usage[0], [SereloDataCollection.TIMER_RESUME, "", "fullscreen", "1", ""]);
        compare(SereloController.status, SereloController.StatusStart);
        compare(SereloWindow.state, "");
    }

    // A second dismissal finds nothing to end and only closes.
    function test_secondDismissalLeavesTheTimer() {
        SystemContext.countDownLoopCount = 1;
        openIn("tenMinBreak", SystemContext.TenMinBreak, SereloController.StatusRest);
        SereloWindow.dismiss();
        compare(SystemContext.countDownLoopCount, 0);
        SereloWindow.dismiss();
        compare(SystemContext.countDownLoopCount, 0);
        compare(SereloController.status, SereloController.StatusStart);
    }
}
