import QtQuick
import QtTest
import Serelo.Common
import Serelo.Controls
import Serelo.Theme
import SereluxTest
import SystemContext

// The countdown spin box as the home screen hosts it: bound to the controller's
// countdown, writing a user's change back.
TestCase {
    id: testCase

    function init() {
        SereloController.cancelSerelo();
        SystemContext.startCountDownTime = 1800000;
        SereloController.countDownTime = 1800000;
        spinBox.timerAdjustable = true;
        spinBox.forceActiveFocus();
        userChanges.clear();
    }

    function test_stepsWrapBothWays_data() {
        return [
            { "tag": "up from the top", "from": 7200000, "key": Qt.Key_Up, "to": 300000 },
            { "tag": "down from the bottom", "from": 300000, "key": Qt.Key_Down, "to": 7200000 },
            { "tag": "up by five minutes", "from": 1800000, "key": Qt.Key_Up, "to": 2100000 },
            { "tag": "down by five minutes", "from": 1800000, "key": Qt.Key_Down, "to": 1500000 }
        ];
    }

    // A step is the user's change: it reaches the controller, not the stored length,
    // which only the start of the timer writes.
    function test_stepsWrapBothWays(data) {
        SereloController.countDownTime = data.from;
        compare(spinBox.value, data.from);
        keyClick(data.key);
        compare(spinBox.value, data.to);
        compare(userChanges.count, 1);
        compare(SereloController.countDownTime, data.to);
        compare(SystemContext.startCountDownTime, 1800000);
    }

    // The running countdown moves the shown value without anything written back.
    function test_countdownIsNoUserChange() {
        world.begin(SystemContext.BreakReminder, 0, 1800000);
        TestClock.advance(300000, world.step);
        compare(spinBox.value, 1500000);
        compare(userChanges.count, 0);
        SereloController.cancelSerelo();
        compare(spinBox.value, 1800000);
        compare(userChanges.count, 0);
    }

    function test_notAdjustable() {
        spinBox.timerAdjustable = false;
        verify(!spinBox.enabled);
        verify(!spinBox.up.indicator.visible);
        verify(!spinBox.down.indicator.visible);
        keyClick(Qt.Key_Up);
        compare(userChanges.count, 0);
        compare(SereloController.countDownTime, 1800000);
    }

    function test_caption_data() {
        return [
            { "tag": "ready", "mode": SystemContext.TenMinBreak, "status": SereloController.StatusReady, "caption": "", "digits": true },
            { "tag": "running", "mode": SystemContext.TenMinBreak, "status": SereloController.StatusStart, "caption": "", "digits": true },
            { "tag": "final countdown", "mode": SystemContext.MonitorLock, "status": SereloController.StatusFinalSec, "caption": "Last countdown", "atTop": true, "digits": true },
            { "tag": "forced break", "mode": SystemContext.TenMinBreak, "status": SereloController.StatusRest, "caption": "Break Time", "atTop": true, "digits": true },
            { "tag": "lock", "mode": SystemContext.MonitorLock, "status": SereloController.StatusRest, "caption": "The screen is locked.", "atTop": false, "digits": false }
        ];
    }

    // While the digits cannot be chosen a caption says what they stand for; a locked
    // screen shows the caption alone, in the middle.
    function test_caption(data) {
        SystemContext.currentSereloMode = data.mode;
        SereloController.status = data.status;
        // As the home screen has it: the length is chosen only while the timer is ready.
        spinBox.timerAdjustable = data.status === SereloController.StatusReady;
        const caption = findChild(spinBox, "caption");
        compare(caption.visible, data.caption !== "");
        if (caption.visible) {
            compare(caption.text, data.caption);
            compare(caption.y === 0, data.atTop);
        }
        compare(spinBox.contentItem.visible, data.digits);
        grabImage(spinBox).save(Screenshots.path("SereloTimerSpinBox-" + data.tag.replace(/ /g, "-")));
    }

    function test_digitColourFollowsTheRun() {
        const digits = spinBox.contentItem.children[0];
        verify(!Qt.colorEqual(Theme.titleColor, Theme.primaryColorVariant500), "the theme tells them apart");
        compare(digits.color, Theme.primaryColorVariant500);
        SereloController.startSerelo();
        compare(digits.color, Theme.titleColor);
        SereloController.pauseSerelo();
        compare(digits.color, Theme.primaryColorVariant500);
    }

    name: "TimerSpinBox"
    when: windowShown
    // Shown, so that the visibility of the spin box's parts can be read and seen.
    visible: true
    width: 400
    height: 200

    SereloTimerSpinBox {
        id: spinBox

        from: Config.minimunTimer
        to: Config.maximumTimer
        value: SereloController.countDownTime
        onValueModified: SereloController.countDownTime = value
    }

    TimerWorld {
        id: world

        testCase: testCase
    }

    SignalSpy {
        id: userChanges

        target: spinBox
        signalName: "valueModified"
    }
}
