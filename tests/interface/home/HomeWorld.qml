import QtQuick
import Serelo.Common
import SereloDataCollection
import SereluxTest
import SystemContext

// The home screen's surroundings in a test: the simulated monitors listed, a stand-in
// for the action hub, and a record of what the screen sends out: usage events, window
// requests and the hub's calls, each as one line of text.
Item {
    id: world

    // The test case, for its waits.
    required property var testCase
    // How many monitors the run simulates (SERELUX_SIMULATED_MONITORS of its suite).
    property int monitorCount: 4
    property var entries: []
    // The stand-in for the action hub, which a test may swap for the real one.
    readonly property alias actions: actions

    function record(what) {
        entries.push(what);
    }

    function clear() {
        entries = [];
    }

    function count(what) {
        return entries.filter(entry => entry === what).length;
    }

    // The models of the run, built once per process.
    function monitors() {
        if (SystemContext.monitorModelList.length === 0 && !SystemContext.monitorModelListIsBusy)
            SystemContext.updateMonitorModelList();
        testCase.tryVerify(() => SystemContext.monitorModelList.length === monitorCount && !SystemContext.monitorModelListIsBusy, 60000, "the simulated monitors are listed");
        return SystemContext.monitorModelList;
    }

    // Makes the monitor of the name current, with its settings read as the main window
    // reads them; "" leaves no monitor current.
    function use(modelName) {
        const list = monitors();
        let model = null;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].modelName.startsWith(modelName) && modelName !== "")
                model = list[i];
        }
        SystemContext.currentMonitorModel = model;
        if (model !== null && model.isModelSupported) {
            SystemContext.getDisplayAllSettings();
            SimulatedMonitors.settle(model);
        }
        clear();
        return model;
    }

    // For a test's cleanup: what a test of the home screen may change goes back to how
    // the suite found it, the current monitor as the simulated monitors start (its first
    // colour mode, the lowest level, brightness 50, no refused transfer pending). A
    // test that swapped in the real hub releases its dialogs first (PopupDriver), or an
    // open brightness dialog would write its value over the monitor's again.
    function restore() {
        Context.actions = actions;
        Context.attachAreaOpen = false;
        SereloSyncOSDTimer.stop();
        SereloController.cancelSerelo();
        SystemContext.lowLightReminder = false;
        SystemContext.distanceReminder = false;
        const model = SystemContext.currentMonitorModel;
        if (model && model.isModelSupported) {
            SimulatedMonitors.refuseNextTransfers(model, 0);
            model.displayLDOn = false;
            if (model.isBlueLightCommand)
                model.blueLightLevel = model.blueLightMinLevel;
            model.colorMode = model.displayColorModeList[0];
            if (model.displayBrightness !== 50)
                model.displayBrightness = 50;
            SimulatedMonitors.settle(model);
        }
        clear();
    }

    // Brings the monitor to a level, in that level's colour mode on a monitor without a
    // blue-light command (which keeps its last level while in another mode).
    function startAtLevel(model, level) {
        if (model.blueLightLevel !== level)
            model.blueLightLevel = level;
        else if (!model.isBlueLightCommand)
            model.colorMode = model.lowBlueLightColorModeList[level - 1];
        testCase.tryCompare(model, "blueLightLevel", level, 10000, "the monitor is at the level");
        if (!model.isBlueLightCommand)
            testCase.tryVerify(() => model.colorMode.category === "Low Blue Light", 10000);
        SimulatedMonitors.settle(model);
    }

    Component.onCompleted: Context.actions = actions

    // Answers as the action hub, by the same names.
    Item {
        id: actions

        function openStopTimer(target) {
            world.record("openStopTimer");
        }
        function openForceBreakTimeSetting(target) {
            world.record("openForceBreakTimeSetting");
        }
        function openColormodeSelect(target) {
            world.record("openColormodeSelect");
        }
        function openBrightnessAdjustment(target) {
            world.record("openBrightnessAdjustment " + target.objectName);
        }
        function openSoundContorl(target) {
            world.record("openSoundContorl " + target.objectName);
        }
    }

    Connections {
        function onOpenReminderWindow(state) {
            world.record("reminder " + state);
        }
        function onOpenSereloWindow(state) {
            world.record("window " + state);
        }
        function onCloseSereloWindow() {
            world.record("closeWindow");
        }
        function onOpenSelectWindow(index) {
            world.record("selectWindow " + index);
        }
        function onCloseSelectWindow() {
            world.record("closeSelectWindow");
        }

        target: Context
    }

    Connections {
        function onStopLowLightReminderTimer() {
            world.record("stopLowLightReminderTimer");
        }
        function onStopDistanceReminderTimer() {
            world.record("stopDistanceReminderTimer");
        }

        target: SystemContext
    }

    Connections {
        function onSereloControlCalled(action, name, path, breakmode, parameter) {
            world.record(["usage", action, name, path, breakmode, parameter].join(" ").trim());
        }
        function onMonitorFunctionCalled(action, name, value) {
            world.record(["monitor", action, name, value].join(" "));
        }
        function onConnectMonitorCalled(action, name) {
            world.record(["connect", action, name].join(" ").trim());
        }

        target: SereloDataCollection
    }
}
