import QtQuick
import QtTest
import PellixLottie 2.0
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext

// The floating countdown badge and the monitor-select frame.
TestCase {
    id: testCase

    name: "FloatingAndSelectWindow"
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

    function child(name) {
        return findChild(FloatingWindow.contentItem, name);
    }

    function placeMainWindowOn(monitor) {
        const screen = desktop.monitor(monitor).screen.geometry;
        mainWindow.x = screen.x + 100;
        mainWindow.y = screen.y + 100;
        mainWindow.show();
        tryCompare(mainWindow.screen, "name", desktop.monitor(monitor).screen.name);
        TestProgram.useAsMainWindow(mainWindow);
    }

    function startTimer(length) {
        SystemContext.startCountDownTime = length;
        SereloController.countDownTime = length;
        SereloController.startSerelo();
    }

    function init() {
        desktop.useMonitor(0);
        SereloController.cancelSerelo();
        SystemContext.floatingWindowEnable = true;
        FloatingWindow.isShowWindow = true;
        placeMainWindowOn(0);
    }

    function cleanup() {
        FloatingWindow.close();
        SelectWindow.close();
        TestProgram.useAsMainWindow(null);
        mainWindow.hide();
        SereloController.cancelSerelo();
    }

    function test_badgeSitsNearTheBottomRightCorner_data() {
        return [{
                "tag": "1920x1080",
                "monitor": 0,
                "x": 1791,
                "y": 972
            }, {
                "tag": "2560x1440",
                "monitor": 1,
                "x": 1920 + 2421,
                "y": 1312
            }];
    }

    function test_badgeSitsNearTheBottomRightCorner(data) {
        placeMainWindowOn(data.monitor);
        startTimer(1800000);
        FloatingWindow.open();
        verify(FloatingWindow.visible);
        compare(Qt.rect(FloatingWindow.x, FloatingWindow.y, FloatingWindow.width, FloatingWindow.height), Qt.rect(data.x, data.y, 100, 49));
    }

    function test_opensOnlyForARunningTimer_data() {
        return [{
                "tag": "running",
                "enabled": true,
                "status": SereloController.StatusStart,
                "shown": true
            }, {
                "tag": "setting off",
                "enabled": false,
                "status": SereloController.StatusStart,
                "shown": false
            }, {
                "tag": "paused",
                "enabled": true,
                "status": SereloController.StatusPause,
                "shown": false
            }, {
                "tag": "ready",
                "enabled": true,
                "status": SereloController.StatusReady,
                "shown": false
            }];
    }

    function test_opensOnlyForARunningTimer(data) {
        SystemContext.floatingWindowEnable = data.enabled;
        startTimer(1800000);
        if (data.status === SereloController.StatusPause)
            SereloController.pauseSerelo();
        else if (data.status === SereloController.StatusReady)
            SereloController.cancelSerelo();
        FloatingWindow.open();
        compare(FloatingWindow.visible, data.shown);
    }

    function test_ringShowsTheWholeCycle_data() {
        return [{
                "tag": "5 minutes",
                "length": 300000,
                "file": "floatingwindow_005min.json",
                "passed": 60000
            }, {
                "tag": "30 minutes",
                "length": 1800000,
                "file": "floatingwindow_030min.json",
                "passed": 600000
            }, {
                "tag": "120 minutes",
                "length": 7200000,
                "file": "floatingwindow_120min.json",
                "passed": 0
            }];
    }

    function test_ringShowsTheWholeCycle(data) {
        startTimer(data.length);
        TestClock.advance(data.passed, 1000);
        FloatingWindow.open();
        const ring = findChild(FloatingWindow.contentItem, "ring");
        compare(String(ring.originSource), "qrc:/image/lottie/" + data.file);
        compare(ring.startMarker, data.passed);
        verify(ring.running);
        // The ring plays on from the cycle's elapsed time, not from its start.
        tryVerify(() => ring.status === LottieAnimation.Ready && ring.position >= data.passed, 5000);
        verify(ring.position < data.passed + 5000);
        compare(child("time").text, SereloController.displayCountDownTime);
        TestClock.advance(500, 50);
        Screenshots.requestFrame(FloatingWindow.contentItem);
        waitForRendering(FloatingWindow.contentItem);
        grabImage(FloatingWindow.contentItem).save(Screenshots.path("FloatingWindow-" + data.tag.replace(" ", "") + "-" + SystemContext.currentTheme));
    }

    // Closed by the user, the badge stays away until the timer has been ready again.
    function test_closedByTheUserStaysAway() {
        startTimer(1800000);
        FloatingWindow.open();
        mouseMove(FloatingWindow.contentItem, 50, 30);
        const close = child("closeButton");
        tryVerify(() => close.visible);
        grabImage(FloatingWindow.contentItem).save(Screenshots.path("FloatingWindow-hovered-" + SystemContext.currentTheme));
        mouseClick(close);
        verify(!FloatingWindow.visible);
        FloatingWindow.open();
        verify(!FloatingWindow.visible);
        SereloController.cancelSerelo();
        startTimer(1800000);
        FloatingWindow.open();
        verify(FloatingWindow.visible);
    }

    function test_pausingPausesTheRing() {
        startTimer(1800000);
        FloatingWindow.open();
        const ring = findChild(FloatingWindow.contentItem, "ring");
        tryCompare(ring, "playbackState", LottieAnimation.PlayingState);
        SereloController.pauseSerelo();
        compare(ring.playbackState, LottieAnimation.PausedState);
    }

    function test_readyShowsZero() {
        startTimer(1800000);
        FloatingWindow.open();
        SereloController.cancelSerelo();
        compare(child("time").text, "00:00");
    }

    function test_dragMovesTheBadge() {
        startTimer(1800000);
        FloatingWindow.open();
        const start = Qt.point(FloatingWindow.x, FloatingWindow.y);
        mousePress(FloatingWindow.contentItem, 60, 30);
        mouseMove(FloatingWindow.contentItem, 20, 10);
        mouseRelease(FloatingWindow.contentItem, 20, 10);
        compare(Qt.point(FloatingWindow.x, FloatingWindow.y), Qt.point(start.x - 40, start.y - 20));
    }

    // The frame follows the chosen monitor to its screen without going away in between.
    function test_selectFrameFollowsTheChosenMonitor() {
        const screens = [desktop.monitor(0).screen.geometry, desktop.monitor(1).screen.geometry];
        let hidden = false;
        const watch = () => hidden = hidden || !SelectWindow.visible;
        for (const index of [0, 1, 0]) {
            SelectWindow.open(index);
            verify(SelectWindow.visible);
            compare(Qt.rect(SelectWindow.x, SelectWindow.y, SelectWindow.width, SelectWindow.height), Qt.rect(screens[index].x, screens[index].y, screens[index].width, screens[index].height + 1));
            if (index === 0)
                SelectWindow.visibleChanged.connect(watch);
        }
        SelectWindow.visibleChanged.disconnect(watch);
        verify(!hidden);
        verify(SelectWindow.flags & Qt.WindowTransparentForInput);
        Screenshots.requestFrame(SelectWindow.contentItem);
        waitForRendering(SelectWindow.contentItem);
        grabImage(SelectWindow.contentItem).save(Screenshots.path("SelectWindow-" + SystemContext.currentTheme));
    }
}
