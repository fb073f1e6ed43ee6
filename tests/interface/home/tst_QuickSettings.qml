import QtQuick
import QtTest
import Serelo
import Serelo.Common
import Serelo.Theme
import SereloDataCollection
import SereluxTest
import SystemContext
import "../popups/PopupDriver.js" as PopupDriver

// The quick settings against each simulated monitor: what they offer, and that a click
// reaches the monitor's registers through the real monitor model.
TestCase {
    id: testCase

    // The window that must be active for the keyboard to reach the dialogs (PopupDriver).
    readonly property var testWindow: Window.window

    name: "QuickSettings"
    width: 320
    height: 260
    visible: true
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
    }

    // The real action hub, for the tiles whose changes are made in its dialogs.
    AppAction {
        id: hub
    }

    Component {
        id: sectionComponent

        DeviceSupportedSection {
            objectName: "quickSettings"
        }
    }

    property var section

    function child(name) {
        const item = findChild(section, name);
        verify(item, name);
        return item;
    }

    function show(modelName) {
        const model = world.use(modelName);
        section = createTemporaryObject(sectionComponent, testCase, {
                "x": 20,
                "y": 10
            });
        return model;
    }

    function cleanup() {
        const stuck = PopupDriver.releaseAll(hub);
        world.restore();
        compare(stuck, 0, "every dialog of the hub is released after it closed");
    }

    // Without a monitor, and for one of another maker, nothing can be switched: every
    // tile is off and the value tiles show "--".
    function test_tilesOfEachMonitor_data() {
        return [{
                "tag": "sensors and blue-light command",
                "monitor": "E27SX",
                "lumidapt": true,
                "light": true,
                "distance": true,
                "brightness": "50",
                "volume": "--",
                "active": true,
                "cell": 39
            }, {
                "tag": "low-blue-light modes",
                "monitor": "B24LB",
                "lumidapt": true,
                "light": false,
                "distance": false,
                "brightness": "50",
                "volume": "--",
                "active": false,
                "cell": 39
            }, {
                "tag": "end of life",
                "monitor": "T22A01",
                "lumidapt": false,
                "light": false,
                "distance": false,
                "brightness": "50",
                "volume": "--",
                "active": false,
                "cell": 65
            }, {
                "tag": "another maker",
                "monitor": "Device",
                "lumidapt": false,
                "light": false,
                "distance": false,
                "brightness": "--",
                "volume": "--",
                "active": false,
                "cell": 0
            }, {
                "tag": "no monitor",
                "monitor": "",
                "lumidapt": false,
                "light": false,
                "distance": false,
                "brightness": "--",
                "volume": "--",
                "active": false,
                "cell": 0
            }];
    }

    function test_tilesOfEachMonitor(data) {
        show(data.monitor);
        tryCompare(child("lumidaptTile"), "enabled", data.lumidapt);
        compare(child("lowLightReminderTile").enabled, data.light);
        compare(child("distanceReminderTile").enabled, data.distance);
        tryCompare(findChild(child("brightnessTile"), "valueText"), "text", data.brightness);
        compare(findChild(child("volumeTile"), "valueText").text, data.volume);
        compare(child("brightnessTile").enabled, data.brightness !== "--");
        compare(child("levelBar").active, data.active);
        compare(child("levelBar").cell, data.cell);
        const levels = data.cell > 0 ? Math.floor(196 / data.cell) : 0;
        for (let level = 1; level <= levels; ++level)
            compare(child("level" + level).width, level * data.cell);
        if (!data.active) {
            verify(!child("minusButton").enabled);
            verify(!child("plusButton").enabled);
        }
    }

    // The monitors without a blue-light command offer their levels as colour modes:
    // choosing a level switches into the low-blue-light mode of that level.
    function test_levelButtonsAtTheEnds_data() {
        return [{
                "tag": "blue-light command",
                "monitor": "E27SX",
                "lowest": 0,
                "highest": 5
            }, {
                "tag": "low-blue-light modes",
                "monitor": "B24LB",
                "lowest": 1,
                "highest": 5
            }, {
                "tag": "three levels",
                "monitor": "T22A01",
                "lowest": 1,
                "highest": 3
            }];
    }

    function test_levelButtonsAtTheEnds(data) {
        const model = show(data.monitor);
        world.startAtLevel(model, data.lowest === 0 ? 1 : data.lowest);
        model.blueLightLevel = data.lowest;
        tryCompare(child("levelBar"), "level", data.lowest);
        verify(child("levelBar").active);
        verify(!child("minusButton").enabled);
        verify(child("plusButton").enabled);
        model.blueLightLevel = data.highest;
        tryCompare(child("levelBar"), "level", data.highest);
        verify(child("minusButton").enabled);
        verify(!child("plusButton").enabled);
    }

    // Plus, a level's own button and minus each write the monitor's level, and report it.
    function test_levelClicksWriteTheMonitor_data() {
        return [
            // The command writes the level itself.
            {
                "tag": "blue-light command",
                "monitor": "E27SX",
                "register": 0x19,
                "values": [2, 4, 3]
            },
            // A level is a low-blue-light mode: its sub-code in the high byte.
            {
                "tag": "low-blue-light modes",
                "monitor": "B24LB",
                "register": 0xDC,
                "values": [0x0213, 0x0413, 0x0313]
            }];
    }

    function test_levelClicksWriteTheMonitor(data) {
        const model = show(data.monitor);
        world.startAtLevel(model, 1);
        verify(child("levelBar").active);
        world.clear();
        const clicks = [child("plusButton"), child("level4"), child("minusButton")];
        const levels = [2, 4, 3];
        for (let i = 0; i < clicks.length; ++i) {
            mouseClick(clicks[i], clicks[i].width - 3, clicks[i].height / 2);
            tryCompare(child("levelBar"), "level", levels[i]);
            compare(SimulatedMonitors.value(model, data.register), data.values[i]);
            compare(world.entries[i], "monitor " + SereloDataCollection.LOW_BLUE_LIGHT + "  " + levels[i]);
        }
    }

    function test_clickOnTheCurrentLevelChangesNothing() {
        const model = show("E27SX");
        world.startAtLevel(model, 2);
        world.clear();
        mouseClick(child("level2"), child("level2").width - 3, 3);
        SimulatedMonitors.settle(model);
        compare(SimulatedMonitors.value(model, 0x19), 2);
        compare(world.entries, []);
    }

    // The tile shows what the model holds, which takes the new value once the monitor
    // has it; half a second after switching on, a confirmation shows.
    function test_lumidaptWritesItsRegister() {
        const model = show("E27SX");
        const tile = child("lumidaptTile");
        mouseClick(tile);
        verify(!tile.isOn, "on only once the monitor has it");
        tryCompare(tile, "isOn", true);
        compare(SimulatedMonitors.value(model, 0xE2), 255);
        // The tile asks the model half a second after the click, once the monitor has it.
        TestClock.advance(500, 100);
        compare(world.entries, ["monitor " + SereloDataCollection.LD + " on 0", "reminder openLD"]);
        world.clear();
        mouseClick(tile);
        tryCompare(tile, "isOn", false);
        compare(SimulatedMonitors.value(model, 0xE2), 0);
        TestClock.advance(500, 100);
        compare(world.entries, ["monitor " + SereloDataCollection.LD + " off 0"]);
    }

    // While the monitor adjusts its brightness by itself the feature cannot be switched,
    // even in a colour mode that allows it.
    function test_lumidaptWaitsForAdjustDuration() {
        const model = show("E27SX");
        tryCompare(child("lumidaptTile"), "enabled", true);
        SimulatedMonitors.pressButtons(model, 0x85, 1);
        SystemContext.getDisplayAllSettings();
        tryCompare(child("lumidaptTile"), "enabled", false);
        SimulatedMonitors.pressButtons(model, 0x85, 0);
        SystemContext.getDisplayAllSettings();
        tryCompare(child("lumidaptTile"), "enabled", true);
    }

    function test_remindersSwitchTheirSetting_data() {
        return [{
                "tag": "light",
                "tile": "lowLightReminderTile",
                "setting": "lowLightReminder",
                "event": SereloDataCollection.LIGHT_REMINDER,
                "window": "openLowLightReminder",
                "stop": "stopLowLightReminderTimer"
            }, {
                "tag": "distance",
                "tile": "distanceReminderTile",
                "setting": "distanceReminder",
                "event": SereloDataCollection.DISTANCE_REMINDER,
                "window": "openDistanceReminder",
                "stop": "stopDistanceReminderTimer"
            }];
    }

    function test_remindersSwitchTheirSetting(data) {
        show("E27SX");
        const tile = child(data.tile);
        mouseClick(tile);
        verify(SystemContext[data.setting]);
        verify(tile.isOn);
        compare(world.entries, ["monitor " + data.event + " on 0", "reminder " + data.window]);
        world.clear();
        mouseClick(tile);
        verify(!SystemContext[data.setting]);
        verify(!tile.isOn);
        compare(world.entries, ["monitor " + data.event + " off 0", data.stop]);
    }

    // Brightness and volume change in popups over this section.
    function test_valueTilesOpenTheirPopups() {
        show("E27SX");
        tryCompare(child("brightnessTile"), "enabled", true);
        mouseClick(child("brightnessTile"));
        mouseClick(child("volumeTile"));
        compare(world.entries, ["openBrightnessAdjustment quickSettings"], "the volume goes elsewhere");
    }

    // The brightness dialog opens over the section; what the slider chooses reaches the
    // monitor, and the tile shows it once the monitor has it.
    function test_brightnessDialogWritesTheMonitor() {
        const model = show("E27SX");
        const text = findChild(child("brightnessTile"), "valueText");
        tryCompare(text, "text", "50");
        Context.actions = hub;
        mouseClick(child("brightnessTile"));
        TestClock.advance(400, 10);
        const popup = PopupDriver.shown(testCase, hub);
        compare(popup.parent, section, "the dialog is open over the section");
        const slider = findChild(popup.contentItem, "slider");
        mouseClick(slider, slider.width * 0.75, slider.height / 2);
        tryVerify(() => SimulatedMonitors.value(model, 0x10) > 70, 10000);
        tryCompare(text, "text", String(SimulatedMonitors.value(model, 0x10)));
        PopupDriver.press(testCase, Qt.Key_Escape);
        PopupDriver.settle();
        // Released a moment after it closed; until then it would write its position again.
        verify(!PopupDriver.anyLoaded(hub), "the dialog is released once it closed");
    }

    // With the feature on, a monitor that keeps brightness adjustable marks its value.
    function test_brightnessWhileLumidaptIsOn() {
        const model = show("E27SX");
        model.displayLDOn = true;
        tryCompare(child("lumidaptTile"), "isOn", true);
        const tile = child("brightnessTile");
        verify(tile.enabled);
        compare(String(findChild(tile, "image").source), "qrc:/image/svg/icon_brightness_ldon.svg");
        verify(Qt.colorEqual(tile.textColor, Theme.brightnessColor));
    }

    function test_colorModeButton_data() {
        return [{
                "tag": "standard",
                "hdr": false,
                "popup": ["openColormodeSelect"]
            }, {
                "tag": "HDR",
                "hdr": true,
                "popup": []
            }];
    }

    // No colour mode can be chosen while the monitor shows HDR.
    function test_colorModeButton(data) {
        const model = show("E27SX");
        model.isHDR = data.hdr;
        const button = child("colorModeButton");
        compare(child("colorModeName").text, "Standard");
        mouseMove(button, 20, 20);
        compare(button.toolTipVisible, data.hdr);
        mouseClick(button);
        compare(world.entries, data.popup);
        // A change of HDR is a change of the displays: the context lets go of the
        // monitor a moment later, and the next test chooses it again.
        if (data.hdr) {
            model.isHDR = false;
            // The displays settle three and a half seconds after the switch.
            TestClock.advance(3500, 100);
            tryVerify(() => SystemContext.currentMonitorModel === null, 10000);
        }
    }

    // A refused write leaves the model with the requested value until the next settings
    // sync reads the monitor again; from then on the interface shows the monitor's.
    function test_refusedWriteIsUndoneBySync_data() {
        return [{
                "tag": "Lumidapt",
                "control": "lumidaptTile",
                "property": "isOn",
                "before": false
            }, {
                "tag": "blue-light level",
                "control": "plusButton",
                "property": "level",
                "before": 0,
                "item": "levelBar"
            }];
    }

    function test_refusedWriteIsUndoneBySync(data) {
        const model = show("E27SX");
        const shown = child(data.item || data.control);
        compare(shown[data.property], data.before);
        SimulatedMonitors.refuseNextTransfers(model, 1);
        mouseClick(child(data.control));
        tryVerify(() => shown[data.property] !== data.before, 5000, "the model takes the request");
        SereloSyncOSDTimer.start();
        TestClock.advance(Config.syncOSDSettingInterval, 500);
        tryCompare(shown, data.property, data.before, 10000);
        compare(SimulatedMonitors.value(model, 0xE2), 0);
        compare(SimulatedMonitors.value(model, 0x19), 0);
    }

    // What the monitor's own buttons change shows after the next settings sync.
    function test_buttonChangesShowAfterSync() {
        const model = show("E27SX");
        const text = findChild(child("brightnessTile"), "valueText");
        tryCompare(text, "text", "50");
        SimulatedMonitors.pressButtons(model, 0x10, 80);
        SimulatedMonitors.pressButtons(model, 0x19, 3);
        SereloSyncOSDTimer.start();
        TestClock.advance(Config.syncOSDSettingInterval, 500);
        tryCompare(text, "text", "80", 10000);
        tryCompare(child("levelBar"), "level", 3);
        fuzzyCompare(findChild(child("brightnessTile"), "fill").height, child("brightnessTile").height * 0.8, 0.01);
        SimulatedMonitors.pressButtons(model, 0x10, 50);
        SystemContext.getDisplayAllSettings();
        tryCompare(text, "text", "50", 10000);
    }
}
