import QtQuick
import QtTest
import PellixLottie 2.0
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext

// What the floating countdown does each second: the ring and the time label change
// together, the ring wakes the program only for a new frame, and a closed badge lays
// out nothing until it shows again.
TestCase {
    id: testCase

    name: "FloatingWindowSteps"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    // Stands in for the main window, whose screen the badge goes to.
    Window {
        id: mainWindow

        width: 320
        height: 200
    }

    SignalSpy {
        id: ringMoves

        signalName: "positionChanged"
    }

    SignalSpy {
        id: labelChanges

        signalName: "textChanged"
    }

    function child(name) {
        const item = findChild(FloatingWindow.contentItem, name);
        verify(item, name);
        return item;
    }

    function startTimer(length) {
        SystemContext.startCountDownTime = length;
        SereloController.countDownTime = length;
        SereloController.startSerelo();
    }

    // The badge shown 10 minutes into a 30-minute cycle, its ring playing.
    function openPlaying() {
        startTimer(1800000);
        TestClock.advance(600000, 1000);
        FloatingWindow.open();
        const ring = child("ring");
        tryVerify(() => ring.status === LottieAnimation.Ready && ring.playbackState === LottieAnimation.PlayingState, 5000);
        return ring;
    }

    function init() {
        desktop.useMonitor(0);
        SereloController.cancelSerelo();
        SystemContext.floatingWindowEnable = true;
        FloatingWindow.isShowWindow = true;
        mainWindow.show();
        TestProgram.useAsMainWindow(mainWindow);
    }

    function cleanup() {
        ringMoves.target = null;
        labelChanges.target = null;
        FloatingWindow.close();
        TestProgram.useAsMainWindow(null);
        mainWindow.hide();
        SereloController.cancelSerelo();
    }

    // Each tick of the countdown puts the ring on the frame of the time passed, in the
    // same picture as the new label, however the ring's own clock runs beside it.
    function test_ringStepsWithTheLabel() {
        const ring = openPlaying();
        for (let second = 1; second <= 3; ++second) {
            TestClock.advance(1000, 1000);
            const passed = SystemContext.startCountDownTime - SereloController.countDownTime;
            compare(passed, 600000 + second * 1000);
            compare(Math.floor(ring.position / 1000), passed / 1000);
            compare(child("time").text, SereloController.displayCountDownTime);
        }
    }

    // The ring files have one frame a second: between two frames the ring does not tick,
    // so its position moves by whole frames and not thirty times a second.
    function test_ringTicksOncePerFrame() {
        const ring = openPlaying();
        const from = ring.position;
        ringMoves.target = ring;
        ringMoves.clear();
        tryVerify(() => ring.position >= from + 900, 5000);
        verify(ringMoves.count <= 2, "the ring moved " + ringMoves.count + " times within a frame");
    }

    // Closed, the badge's label stands still while the countdown runs; opened again it
    // shows the time at once.
    function test_closedBadgeLaysOutNothing() {
        openPlaying();
        const label = child("time");
        FloatingWindow.close();
        tryCompare(label, "text", "");
        labelChanges.target = label;
        labelChanges.clear();
        TestClock.advance(5000, 1000);
        compare(labelChanges.count, 0);
        FloatingWindow.open();
        compare(label.text, SereloController.displayCountDownTime);
        compare(label.text, "19:55");
    }
}
