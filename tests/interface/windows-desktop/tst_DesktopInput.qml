import QtQuick
import QtTest
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext
import "../windows"
import "../windows/ProgramWindows.js" as ProgramWindows

// The windows on a real X server, clicked as a user clicks: the overlays let clicks
// through to the window below them, and the break takes the top back from a window
// raised over it.
TestCase {
    id: testCase

    name: "DesktopInput"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    // What the user was working in, under the overlays.
    Window {
        id: below

        property int clicks: 0

        x: 0
        y: 0
        width: 1920
        height: 1080
        flags: Qt.Window | Qt.FramelessWindowHint

        MouseArea {
            anchors.fill: parent
            onClicked: below.clicks++
        }
    }

    SignalSpy {
        id: lockActivations

        target: SereloWindow
        signalName: "activeChanged"
    }

    function showBelow() {
        below.clicks = 0;
        below.show();
        below.raise();
        Screenshots.requestFrame(below.contentItem);
        waitForRendering(below.contentItem);
    }

    function click(x, y) {
        return TestDesktop.xdotool(["mousemove", x, y, "click", 1]);
    }

    // The band rises for a second, then the view asks for the keyboard, which the window
    // takes half a second later, on the test clock: the X server maps the window first,
    // as it would within that time.
    function riseMapped() {
        Screenshots.requestFrame(SereloWindow.contentItem);
        waitForRendering(SereloWindow.contentItem);
        TestClock.advance(1500, 100);
    }

    // Lets the X server deliver what the click caused.
    function settle() {
        wait(300);
    }

    function init() {
        desktop.useMonitor(0);
        SereloController.cancelSerelo();
        showBelow();
    }

    function cleanup() {
        SelectWindow.close();
        ProgramWindows.dismiss(testCase, [ReminderWindow, SereloWindow]);
        below.hide();
    }

    function test_overlaysLetClicksThrough_data() {
        return [{
                "tag": "reminder over its text",
                "overlay": "reminder",
                "x": 960,
                "y": 1000
            }, {
                "tag": "reminder over the open screen",
                "overlay": "reminder",
                "x": 400,
                "y": 300
            }, {
                "tag": "select frame on its border",
                "overlay": "frame",
                "x": 5,
                "y": 500
            }];
    }

    function test_overlaysLetClicksThrough(data) {
        const overlay = data.overlay === "reminder" ? ReminderWindow : SelectWindow;
        if (data.overlay === "reminder")
            ReminderWindow.open("openDistanceReminder");
        else
            SelectWindow.open(0);
        TestClock.advance(1000, 50);
        Screenshots.requestFrame(overlay.contentItem);
        waitForRendering(overlay.contentItem);
        verify(click(data.x, data.y), "xdotool clicks");
        tryCompare(below, "clicks", 1, 3000);
    }

    // Another window raised over the break loses the top, and the click, to the break.
    function test_breakComesBackOnTop() {
        SystemContext.currentSereloMode = SystemContext.MonitorLock;
        SereloController.status = SereloController.StatusRest;
        SereloWindow.open("monitorLock");
        riseMapped();
        tryVerify(() => SereloWindow.active, 3000, "the lock takes the keyboard to be answered");
        lockActivations.clear();
        below.raise();
        below.requestActivate();
        // The lock is still active until the X server has moved the focus: wait for it to lose
        // the keyboard and take it back, not for the state it had before.
        tryVerify(() => lockActivations.count >= 2 && SereloWindow.active, 3000, "the lock takes the top back");
        settle();
        verify(click(960, 900));
        settle();
        compare(below.clicks, 0);
        compare(SereloWindow.state, "monitorLock");
    }

    // Enter takes an answer of any length up to three digits: an input mask would hold
    // back the short ones.
    function test_enterSubmitsTheTypedAnswer_data() {
        return [{
                "tag": "one digit",
                "left": 2,
                "right": 4,
                "typed": "8",
                "solved": true
            }, {
                "tag": "two digits",
                "left": 6,
                "right": 7,
                "typed": "42",
                "solved": true
            }, {
                "tag": "three digits",
                "left": 12,
                "right": 12,
                "typed": "144",
                "solved": true
            }, {
                "tag": "wrong",
                "left": 3,
                "right": 3,
                "typed": "8",
                "solved": false
            }];
    }

    function test_enterSubmitsTheTypedAnswer(data) {
        SystemContext.currentSereloMode = SystemContext.MonitorLock;
        SereloController.startSerelo();
        SereloWindow.open("cancelTimer");
        SereloQuiz.operandLeft = data.left;
        SereloQuiz.operandRight = data.right;
        SereloQuiz.answer = data.left * data.right;
        riseMapped();
        const field = findChild(SereloWindow.contentItem, "answerField");
        tryVerify(() => field.input.activeFocus, 3000, "the answer field has the keyboard");
        verify(TestDesktop.xdotool(["type", data.typed]));
        verify(TestDesktop.xdotool(["key", "Return"]));
        if (data.solved) {
            tryCompare(SereloWindow, "state", "", 3000);
            compare(SereloController.status, SereloController.StatusReady);
        } else {
            tryCompare(field, "state", "incorrect", 3000);
            compare(SereloWindow.state, "cancelTimer");
        }
    }
}
