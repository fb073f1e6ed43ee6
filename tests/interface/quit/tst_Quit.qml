import QtQuick
import QtTest
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SereluxTest 1.0
import ".."
import "../popups/PopupDriver.js" as PopupDriver

// Quitting from the exit question winds the program down in order and then ends it.
// Quitting asks the test runner to end, so this document runs in a suite of its own.
TestCase {
    id: test

    property var pollingAtFirstReportStep

    function test_quitStepsRunInOrderAndTheProgramQuits() {
        TestProgram.useAsMainWindow(test.Window.window)
        SereloSyncOSDTimer.start()
        actions.quit(test)
        TestClock.advance(400, 10)
        PopupDriver.click(test, PopupDriver.shown(test, actions), "leftButton")
        compare(recorder.names(), ["SereloReportControl.updateBlueLightTime", "SereloReportControl.sendSereloReport",
                                   "fire", "SereloReportControl.readyToQuit", "SystemContext.readyToQuit", "Qt.quit"])
        compare(recorder.callsOf("fire"), [[SereloDataCollection.A_APP_LAUNCH, SereloDataCollection.APP_LAUNCH_END]])
        compare(pollingAtFirstReportStep, false, "the monitor polling stops before the report winds down")
        TestProgram.useAsMainWindow(null)
    }

    name: "Quit"
    width: 500
    height: 600
    visible: true
    when: windowShown

    AppAction {
        id: actions
    }

    Recorder {
        id: recorder
    }

    Connections {
        function onUpdateBlueLightTimeCalled() {
            test.pollingAtFirstReportStep = SereloSyncOSDTimer.running
        }

        target: SereloReportControl
    }
}
