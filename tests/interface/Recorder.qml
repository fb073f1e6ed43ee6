import QtQuick
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SereluxTest 1.0
import SystemContext 1.0

// Writes down, in order, the usage events and the calls that wind the program down or
// restart it, each as [name, arguments...].
QtObject {
    id: recorder

    property var calls: []

    function record(name, args) {
        calls = calls.concat([[name].concat(Array.from(args))])
    }

    function clear() {
        calls = []
    }

    // The calls of one name, without their name.
    function callsOf(name) {
        return calls.filter(call => call[0] === name).map(call => call.slice(1))
    }

    function names() {
        return calls.map(call => call[0])
    }

    property Connections events: Connections {
        function onSereloControlCalled() {
            recorder.record("sereloControl", arguments)
        }

        function onFireCalled() {
            recorder.record("fire", arguments)
        }

        function onConnectMonitorCalled() {
            recorder.record("connectMonitor", arguments)
        }

        function onMonitorFunctionCalled() {
            recorder.record("monitorFunction", arguments)
        }

        function onReminderCalled() {
            recorder.record("reminder", arguments)
        }

        function onSystemSettingCalled() {
            recorder.record("systemSetting", arguments)
        }

        function onUpdateCalled() {
            recorder.record("update", arguments)
        }

        function onSereloReportCalled() {
            recorder.record("sereloReport", arguments)
        }

        target: SereloDataCollection
    }

    property Connections report: Connections {
        function onUpdateBlueLightTimeCalled() {
            recorder.record("SereloReportControl.updateBlueLightTime", [])
        }

        function onSendSereloReportCalled() {
            recorder.record("SereloReportControl.sendSereloReport", [])
        }

        function onReadyToQuitCalled() {
            recorder.record("SereloReportControl.readyToQuit", [])
        }

        target: SereloReportControl
    }

    property Connections context: Connections {
        function onReadyToQuitCalled() {
            recorder.record("SystemContext.readyToQuit", [])
        }

        function onRestartRequested() {
            recorder.record("SystemContext.restartApplication", [])
        }

        target: SystemContext
    }

    property Connections program: Connections {
        function onQuitRequestsChanged() {
            recorder.record("Qt.quit", [])
        }

        target: TestProgram
    }
}
