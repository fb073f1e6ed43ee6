import QtQuick
import Serelo.Common
import SereloDataCollection
import SystemContext

// The windows' surroundings in a test: the two simulated monitors on their two screens,
// stand-ins for the sound player and the action hub, and a record of the sounds, usage
// events and closed reminders.
Item {
    id: desktop

    required property var testCase
    property var sounds: []
    property var usage: []
    property var closedReminders: []

    // The monitor list is built once, on the queue of the application context.
    function monitor(index) {
        if (SystemContext.monitorModelList.length < 2) {
            SystemContext.updateMonitorModelList();
            testCase.tryVerify(() => !SystemContext.monitorModelListIsBusy && SystemContext.monitorModelList.length === 2, 20000, "the simulated monitors are listed");
        }
        return SystemContext.monitorModelList[index];
    }

    function useMonitor(index) {
        SystemContext.currentMonitorModel = monitor(index);
        return SystemContext.currentMonitorModel.screen.geometry;
    }

    function clear() {
        sounds = [];
        usage = [];
        closedReminders = [];
    }

    Component.onCompleted: {
        Context.actions = actions;
        Context.appAudio = audio;
    }

    Item {
        id: actions

        function closeArithmetic() {
        }

        function closeStopTimer() {
        }
    }

    Item {
        id: audio

        function playAudio(source, checkPlaying) {
            desktop.sounds.push(source);
        }
    }

    Connections {
        function onReminderWindowClosed(state) {
            desktop.closedReminders.push(state);
        }

        target: Context
    }

    Connections {
        function onSereloControlCalled(action, name, path, breakmode, parameter) {
            desktop.usage.push([action, name, path, breakmode, parameter]);
        }

        target: SereloDataCollection
    }
}
