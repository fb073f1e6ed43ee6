import QtQuick
import QtTest
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext
import "../windows"
import "../windows/LockAnimation.js" as LockAnimation
import "../windows/ProgramWindows.js" as ProgramWindows

// The full-screen window on screens smaller than its design (1920 x 1080, or 1080 x 1920
// upright): the whole design shrinks until it fits the screen, centred on it.
TestCase {
    id: testCase

    name: "SmallScreen"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    function init() {
        SereloController.cancelSerelo();
        desktop.clear();
    }

    function cleanup() {
        ProgramWindows.dismiss(testCase, [SereloWindow]);
    }

    function test_canvasScalesDownOnSmallScreens_data() {
        return [{
                "tag": "1366x768",
                "monitor": 0,
                "scale": 768 / 1080
            }, {
                "tag": "768x1366 upright",
                "monitor": 1,
                "scale": 768 / 1080
            }];
    }

    function test_canvasScalesDownOnSmallScreens(data) {
        const screen = desktop.useMonitor(data.monitor);
        SystemContext.currentSereloMode = SystemContext.MonitorLock;
        SereloController.status = SereloController.StatusRest;
        SereloWindow.open("monitorLock");
        TestClock.advance(1000, 100);
        LockAnimation.waitForFirstFrames(testCase, SereloWindow.contentItem, Context.isAnimation);
        Screenshots.requestFrame(SereloWindow.contentItem);
        waitForRendering(SereloWindow.contentItem);
        grabImage(SereloWindow.contentItem).save(Screenshots.path("SereloWindow-small-" + data.tag.replace(" ", "-") + "-" + SystemContext.currentTheme));

        compare(Qt.rect(SereloWindow.x, SereloWindow.y, SereloWindow.width, SereloWindow.height - 1), Qt.rect(screen.x, screen.y, screen.width, screen.height));
        const canvas = findChild(SereloWindow.contentItem, "designCanvas");
        verify(canvas.visible);
        fuzzyCompare(canvas.scale, data.scale, 1e-6);
        // Where the design lies in the window, as drawn.
        const topLeft = canvas.mapToItem(null, 0, 0);
        const bottomRight = canvas.mapToItem(null, canvas.width, canvas.height);
        verify(topLeft.x >= -0.5 && topLeft.y >= -0.5, "nothing is cut off at the top left: " + topLeft);
        verify(bottomRight.x <= screen.width + 0.5 && bottomRight.y <= screen.height + 1.5, "nothing is cut off at the bottom right: " + bottomRight);
        fuzzyCompare(Math.min(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y), 768, 1);
        fuzzyCompare((topLeft.x + bottomRight.x) / 2, SereloWindow.width / 2, 1);
        fuzzyCompare((topLeft.y + bottomRight.y) / 2, SereloWindow.height / 2, 1);
    }
}
