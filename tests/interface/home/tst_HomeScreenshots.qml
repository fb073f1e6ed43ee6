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
        const image = grabImage(background);
        image.save(Screenshots.path("HomePage-" + state + "-" + SystemContext.currentTheme));
        return image;
    }

    // The colour the picture has at the centre of the item.
    function colourAtCentreOf(image, item) {
        const centre = item.mapToItem(background, item.width / 2, item.height / 2);
        return image.pixel(Math.floor(centre.x), Math.floor(centre.y));
    }

    function cleanup() {
        pageLoader.active = false;
        world.restore();
    }

    function test_supported() {
        const model = world.use("E27SX");
        model.blueLightLevel = 2;
        tryCompare(model, "blueLightDesc", 2);
        pageLoader.active = true;
        const image = shoot("supported");
        // The level bar's white segment reaches the second level; the third stays clear.
        const page = pageLoader.item;
        verify(Qt.colorEqual(colourAtCentreOf(image, findChild(page, "level2")), Theme.neutralColorVariant000),
               "the segment of the current level is white");
        model.blueLightLevel = 0;
        SimulatedMonitors.settle(model);
    }

    function test_supportedRunning() {
        world.use("E27SX");
        SystemContext.currentSereloMode = SystemContext.TenMinBreak;
        pageLoader.active = true;
        mouseClick(findChild(pageLoader.item, "startButton"));
        const start = SystemContext.startCountDownTime;
        TestClock.advance(65000, 1000);
        Context.attachAreaOpen = true;
        shoot("running");
        // The picture shows a running countdown, 65 s on, that can be stopped.
        verify(findChild(pageLoader.item, "stopButton").visible, "the stop button shows");
        compare(SereloController.countDownTime, start - 65000);
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
    }

    function test_unsupported() {
        world.use("Device");
        pageLoader.active = true;
        shoot("unsupported");
        const banner = findChild(pageLoader.item, "quickSettings").item;
        const bannerImage = findChild(banner, "banner");
        verify(bannerImage.visible && bannerImage.status === Image.Ready, "the banner is drawn");
        mouseMove(banner, 100, 100);
        TestClock.advance(9000, 100);
        shoot("unsupported-hovered");
        // Nine seconds into the tour the second feature's name has faded in over the banner.
        const caption = findChild(banner, "caption");
        verify(!bannerImage.visible && caption.visible, "the tour replaces the banner");
        compare(caption.text, "Low Blue Light");
        fuzzyCompare(caption.opacity, 1, 0.05);
    }
}
