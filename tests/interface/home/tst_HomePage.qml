import QtQuick
import QtTest
import Serelo
import Serelo.Common
import SereloDataCollection
import SereluxTest
import SystemContext

// The home screen as a whole: which quick settings it holds, the protection shown by
// shields and mascot, and the banner for a monitor the program cannot drive.
TestCase {
    id: testCase

    name: "HomePage"
    width: 320
    height: 516
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
    }

    Component {
        id: pageComponent

        HomePage {
            height: 516
        }
    }

    property var page

    function child(name) {
        const item = findChild(page, name);
        verify(item, name);
        return item;
    }

    function show(modelName) {
        const model = world.use(modelName);
        page = createTemporaryObject(pageComponent, testCase);
        return model;
    }

    function cleanup() {
        world.restore();
    }

    function test_sectionByMonitor_data() {
        return [{
                "tag": "supported",
                "monitor": "E27SX",
                "supported": true
            }, {
                "tag": "another maker",
                "monitor": "Device",
                "supported": false
            }, {
                "tag": "no monitor",
                "monitor": "",
                "supported": false
            }];
    }

    function test_sectionByMonitor(data) {
        show(data.monitor);
        const loaded = child("quickSettings").item;
        compare(findChild(loaded, "levelBar") !== null, data.supported);
        compare(findChild(loaded, "banner") !== null, !data.supported);
    }

    // The quick settings are swapped as soon as the current monitor changes.
    function test_sectionFollowsTheMonitor() {
        show("E27SX");
        verify(findChild(child("quickSettings").item, "levelBar"));
        world.use("Device");
        verify(findChild(child("quickSettings").item, "banner"));
        world.use("E27SX");
        verify(findChild(child("quickSettings").item, "levelBar"));
    }

    // Five shields, as many lit as the colour mode protects, and the mascot of that level.
    function test_protectionShown_data() {
        return [{
                "tag": "level 3",
                "monitor": "E27SX",
                "level": 3,
                "lit": 3,
                "mascot": "Tobble3"
            }, {
                "tag": "level 0",
                "monitor": "E27SX",
                "level": 0,
                "lit": 0,
                "mascot": "Tobble0"
            }, {
                "tag": "standard mode",
                "monitor": "B24LB",
                "lit": 2,
                "mascot": "Tobble2"
            }, {
                "tag": "another maker",
                "monitor": "Device",
                "lit": 0,
                "mascot": ""
            }];
    }

    function test_protectionShown(data) {
        const model = show(data.monitor);
        if (data.level !== undefined) {
            model.blueLightLevel = data.level;
            tryCompare(model, "blueLightDesc", data.level);
        }
        for (let i = 0; i < 5; ++i) {
            compare(String(child("shield" + i).source), i < data.lit ? "qrc:/image/svg/icon_shield_enabled.svg" : "qrc:/image/svg/icon_shield_disabled.svg");
        }
        const still = data.mascot === "" ? "qrc:/image/png/timer_ip.png" : "qrc:/image/png/" + data.mascot + ".png";
        const animation = data.mascot === "" ? "qrc:/image/lottie/main_timer1.json" : "qrc:/image/lottie/" + data.mascot + ".json";
        compare(String(child("mascotImage").source), still);
        compare(String(child("mascotAnimation").source), animation);
    }

    // The mascot plays when the page shows, rests as a picture, and plays again every
    // twenty minutes.
    function test_mascotReplays() {
        show("E27SX");
        const mascot = child("mascot");
        verify(mascot.showAnimation);
        verify(child("mascotAnimation").running);
        // The animation keeps the real clock.
        tryVerify(() => !mascot.showAnimation, child("mascotAnimation").duration + 5000, "a picture once the animation has played");
        TestClock.advance(Config.ipAnimationInterval - 1000, 60000);
        verify(!mascot.showAnimation);
        TestClock.advance(1000, 1000);
        verify(mascot.showAnimation);
        verify(child("mascotAnimation").running);
    }

    function test_deviceButton() {
        show("E27SX");
        const button = child("deviceButton");
        compare(findChild(button, "modelName").text, "E27SX");
        // Under the test's X server there is one screen: nothing to choose between.
        compare(button.enabled, Qt.application.screens.length > 1);
    }

    function test_attachToggle() {
        show("E27SX");
        const toggle = child("attachToggle");
        mouseMove(toggle);
        mouseClick(toggle);
        verify(Context.attachAreaOpen);
        compare(String(findChild(toggle, "image").source), "qrc:/image/svg/btn_more_close_hover.svg");
        // A double click is one toggle, and the click after it is one more.
        mouseDoubleClickSequence(toggle);
        verify(!Context.attachAreaOpen, "a double click closes the open area");
        mouseClick(toggle);
        verify(Context.attachAreaOpen, "the click after a double click opens it again");
    }

    // The banner leads to the maker's page about its monitors for eye comfort, the
    // address the program ships with: a secure page of the maker's own site.
    function test_bannerOpensTheMakersPage() {
        TestProgram.useShippedEnvironmentValue("web.serelosolutions");
        show("Device");
        const banner = child("quickSettings").item;
        const opened = TestProgram.openedUrls.length;
        mouseClick(banner);
        compare(TestProgram.openedUrls.length, opened + 1, "one page opens");
        const page = TestProgram.openedUrls[opened];
        compare(page.toString().split("/").slice(0, 3).join("/"), "https://www.corvane.com");
        verify(page.toString().length > "https://www.corvane.com/".length, "a page of the site, not its front door: " + page);
        compare(world.entries, ["monitor " + SereloDataCollection.CHECKOUT_SERELOSOLUTIONS + "  0"]);
    }

    // Under the pointer the banner gives way to a tour whose caption names the features
    // in turn, fading from one to the next.
    function test_unsupportedTour() {
        show("Device");
        const banner = child("quickSettings").item;
        const caption = findChild(banner, "caption");
        verify(findChild(banner, "banner").visible);
        mouseMove(banner, 100, 100);
        verify(!findChild(banner, "banner").visible);
        verify(findChild(banner, "tour").visible);
        const steps = [[6900, "Lumidapt", 1], [600, "Lumidapt", 0.5], [1000, "Low Blue Light", 0.5], [6500, "Low Blue Light", 1], [1500, "Color weakness mode", 0.5], [7000, "Color weakness mode", 0.5], [1500, "Lumidapt", 1]];
        for (const [ms, text, opacity] of steps) {
            TestClock.advance(ms, 100);
            compare(caption.text, text);
            fuzzyCompare(caption.opacity, opacity, 0.5);
        }
        mouseMove(testCase, 0, 0);
        verify(findChild(banner, "banner").visible);
        mouseClick(banner);
        compare(world.entries, ["monitor " + SereloDataCollection.CHECKOUT_SERELOSOLUTIONS + "  0"]);
    }
}
