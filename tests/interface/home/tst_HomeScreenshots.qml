import QtQuick
import QtTest
import Serelo
import Serelo.Common
import Serelo.Theme
import SereluxTest
import SystemContext

// The home screen as the main window shows it, for people to look at: a monitor the
// program drives and one it cannot, in the theme of the run.
TestCase {
    id: testCase

    name: "HomeScreenshots"
    width: 320
    height: 516
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
    }

    // The main window's background under its title bar.
    Rectangle {
        id: background

        width: 320
        height: 516
        color: Theme.primaryColorVariant150

        Loader {
            id: pageLoader

            anchors.fill: parent
            active: false
            sourceComponent: HomePage {
            }
        }
    }

    function shoot(state) {
        const page = pageLoader.item;
        const mascot = findChild(page, "mascot");
        compare(mascot.visible, SystemContext.currentTheme === "Light", "the mascot shows in the light theme only");
        tryVerify(() => !mascot.showAnimation || !mascot.visible, 20000);
        Screenshots.requestFrame(background);
        waitForRendering(background);
        grabImage(background).save(Screenshots.path("HomePage-" + state + "-" + SystemContext.currentTheme));
    }

    function cleanup() {
        pageLoader.active = false;
        SereloController.cancelSerelo();
        Context.attachAreaOpen = false;
    }

    function test_supported() {
        const model = world.use("E27SX");
        model.blueLightLevel = 2;
        tryCompare(model, "blueLightDesc", 2);
        pageLoader.active = true;
        shoot("supported");
        model.blueLightLevel = 0;
        SimulatedMonitors.settle(model);
    }

    function test_supportedRunning() {
        world.use("E27SX");
        SystemContext.currentSereloMode = SystemContext.TenMinBreak;
        pageLoader.active = true;
        mouseClick(findChild(pageLoader.item, "startButton"));
        TestClock.advance(65000, 1000);
        Context.attachAreaOpen = true;
        shoot("running");
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
    }

    function test_unsupported() {
        world.use("Device");
        pageLoader.active = true;
        shoot("unsupported");
        const banner = findChild(pageLoader.item, "quickSettings").item;
        mouseMove(banner, 100, 100);
        TestClock.advance(9000, 100);
        shoot("unsupported-hovered");
    }
}
