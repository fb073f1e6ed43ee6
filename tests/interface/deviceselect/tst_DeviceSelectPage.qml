import QtQuick
import QtTest
import Serelo
import Serelo.Common
import Serelo.Windows
import SereloDataCollection
import SereluxTest
import SystemContext
import "../home"

// Choosing between two monitors, each on a screen of its own: the list, the frame on
// the chosen monitor's screen, and the choice made current and remembered.
TestCase {
    id: testCase

    name: "DeviceSelectPage"
    width: 320
    height: 516
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
        monitorCount: 2
    }

    Component {
        id: pageComponent

        DeviceSelectPage {
            width: 320
            height: 516
        }
    }

    Component {
        id: homeComponent

        HomePage {
            height: 516
        }
    }

    // The main window's routing of the frame requests.
    Connections {
        function onOpenSelectWindow(index) {
            SelectWindow.open(index);
        }
        function onCloseSelectWindow() {
            SelectWindow.close();
        }

        target: Context
    }

    property var page

    function child(name) {
        const item = findChild(page, name);
        verify(item, name);
        return item;
    }

    function show(modelName, properties) {
        world.use(modelName);
        page = createTemporaryObject(pageComponent, testCase, properties || {});
        return page;
    }

    function cleanup() {
        SereloSyncOSDTimer.stop();
        SereloController.cancelSerelo();
        SelectWindow.close();
    }

    function test_listShowsEveryMonitor() {
        show("E27SX");
        const list = child("monitorList");
        tryCompare(list, "count", 2);
        const texts = [["E27SX", "All features are supported."], ["Device 1", "Some features are not supported on this device."]];
        for (let row = 0; row < 2; ++row) {
            const labels = findChild(list.itemAtIndex(row), "name");
            compare(labels.text, texts[row][0]);
            compare(findChild(list.itemAtIndex(row), "description").text, texts[row][1]);
        }
        verify(list.itemAtIndex(0).checked, "the current monitor's row");
        verify(!list.itemAtIndex(1).checked);
        compare(child("confirmButton").text, "OK");
        compare(world.entries, ["selectWindow 0"]);
        verify(!child("oneMonitorNote").visible);
    }

    // The frame goes around the screen of the row checked, moving without going away.
    function test_frameOnTheChosenScreen() {
        show("E27SX");
        const list = child("monitorList");
        tryCompare(list, "count", 2);
        verify(SelectWindow.visible);
        compare(Qt.rect(SelectWindow.x, SelectWindow.y, SelectWindow.width, SelectWindow.height), Qt.rect(0, 0, 1920, 1081));
        mouseClick(list.itemAtIndex(1));
        compare(page.selectedIndex, 1);
        compare(Qt.rect(SelectWindow.x, SelectWindow.y, SelectWindow.width, SelectWindow.height), Qt.rect(1920, 0, 2560, 1441));
        compare(child("confirmButton").text, "START");
        mouseDoubleClickSequence(list.itemAtIndex(0));
        compare(page.selectedIndex, 0, "a double click checks as a click does");
        compare(Qt.rect(SelectWindow.x, SelectWindow.y, SelectWindow.width, SelectWindow.height), Qt.rect(0, 0, 1920, 1081));
    }

    // Confirming makes the row's monitor current and remembers it; a supported monitor's
    // settings are read and then kept in step.
    function test_confirmMakesTheChoiceCurrent_data() {
        return [{
                "tag": "another maker",
                "from": "E27SX",
                "row": 1,
                "name": "Unknow",
                "serial": "Unknow",
                "sync": false
            }, {
                "tag": "supported",
                "from": "Device",
                "row": 0,
                "name": "E27SX",
                "serial": "CVE27SX00451",
                "sync": true
            }];
    }

    function test_confirmMakesTheChoiceCurrent(data) {
        show(data.from);
        const list = child("monitorList");
        tryCompare(list, "count", 2);
        mouseClick(list.itemAtIndex(data.row));
        world.clear();
        Context.mainAreaIndex = Config.MainArea.DeviceSelectPage;
        mouseClick(child("confirmButton"));
        compare(SystemContext.currentMonitorModel, SystemContext.monitorModelList[data.row]);
        compare(SystemContext.setting("app/LastMonitor"), data.name);
        compare(SystemContext.setting("app/LastMonitorSerialNumber"), data.serial);
        compare(SereloSyncOSDTimer.running, data.sync);
        compare(Context.mainAreaIndex, Config.MainArea.HomePage);
        compare(world.entries, ["connect " + SereloDataCollection.CONNECTION_START, "closeSelectWindow"]);
        verify(!SelectWindow.visible);
    }

    // A reload forgets the checked row; nothing can be confirmed until one is picked.
    function test_reloadForgetsTheChoice() {
        show("E27SX");
        const list = child("monitorList");
        tryCompare(list, "count", 2);
        world.clear();
        mouseClick(child("reloadButton"));
        compare(world.entries, ["connect " + SereloDataCollection.CONNECTION_REFRESH, "closeSelectWindow"]);
        verify(SystemContext.monitorModelListIsBusy);
        verify(!child("reloadButton").enabled);
        verify(!child("confirmButton").enabled);
        compare(String(child("reloadImage").source), "qrc:/image/svg/icon_loading.svg");
        TestClock.advance(500, 100);
        verify(child("reloadImage").rotation > 0, "the loading image turns");
        world.monitors();
        compare(String(child("reloadImage").source), "qrc:/image/svg/icon_reload.svg");
        compare(child("reloadImage").rotation, 0);
        verify(!child("confirmButton").enabled, "no row is checked after a reload");
        verify(!list.itemAtIndex(0).checked && !list.itemAtIndex(1).checked);
        mouseClick(list.itemAtIndex(0));
        verify(child("confirmButton").enabled);
        compare(child("confirmButton").text, "START", "a reload lets go of the current monitor");
    }

    // The scroll bar shows only under the pointer, and only when the rows do not fit.
    function test_scrollBar_data() {
        return [{
                "tag": "rows fit",
                "height": 516,
                "shown": false
            }, {
                "tag": "rows do not fit",
                "height": 250,
                "shown": true
            }];
    }

    function test_scrollBar(data) {
        show("E27SX", {
                "height": data.height
            });
        const list = child("monitorList");
        tryCompare(list, "count", 2);
        verify(!child("scrollBar").visible);
        mouseMove(list.itemAtIndex(0), 50, 50);
        compare(child("scrollBar").visible, data.shown);
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        verify(!child("scrollBar").visible);
    }

    // With two screens, the home screen leads here while the timer is ready.
    function test_deviceButtonOfTheHomeScreen() {
        world.use("E27SX");
        page = createTemporaryObject(homeComponent, testCase);
        const button = child("deviceButton");
        verify(button.enabled);
        SereloController.startSerelo();
        verify(!button.enabled, "not while the timer runs");
        SereloController.cancelSerelo();
        world.clear();
        mouseClick(button);
        compare(Context.mainAreaIndex, Config.MainArea.DeviceSelectPage);
        compare(world.entries, ["connect " + SereloDataCollection.SELECT_DEVICE_BUTTON]);
    }
}
