import QtQuick
import QtTest
import Serelo
import Serelo.Common
import Serelo.Theme
import SereluxTest
import SystemContext
import "../home"

// The device-selection page as the main window shows it, for people to look at, in
// the theme of the run: the current monitor checked, and the list being rebuilt.
TestCase {
    id: testCase

    name: "DeviceSelectScreenshots"
    width: 320
    height: 516
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
        monitorCount: 2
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
            sourceComponent: DeviceSelectPage {
            }
        }
    }

    // The rows' cards come in the variant of the theme and the language; the test's
    // system language has none, so the page is shown in English.
    function initTestCase() {
        SystemContext.setAppLanguage("en");
    }

    function cleanupTestCase() {
        SystemContext.setAppLanguage("devicelanguage");
    }

    function shoot(state) {
        Screenshots.requestFrame(background);
        waitForRendering(background);
        grabImage(background).save(Screenshots.path("DeviceSelectPage-" + state + "-" + SystemContext.currentTheme));
    }

    function test_pages() {
        world.use("E27SX");
        pageLoader.active = true;
        const list = findChild(pageLoader.item, "monitorList");
        tryCompare(list, "count", 2);
        const card = String(findChild(list.itemAtIndex(0), "card").source);
        compare(card.includes("/+Dark/"), SystemContext.currentTheme === "Dark", card);
        shoot("current");
        mouseMove(list.itemAtIndex(1), 100, 50);
        mouseClick(list.itemAtIndex(1));
        shoot("other");
        SystemContext.monitorModelListIsBusy = true;
        TestClock.advance(300, 100);
        shoot("busy");
        SystemContext.monitorModelListIsBusy = false;
        pageLoader.active = false;
    }
}
