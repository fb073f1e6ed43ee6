import QtQuick
import Qt.labs.platform 1.1 as Platform
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The timer in the tray: its state in the icon and the tool tip, and a menu to start,
// pause, resume or cancel it, to open the window and to quit. No entry of the menu can
// leave a forced break: none starts or stops the timer in its last seconds or during a
// break, and none quits while a forced break or a lock counts down or holds the screen.
Platform.SystemTrayIcon {
    id: tray

    readonly property int status: SereloController.status
    readonly property bool inFinalSeconds: status === SereloController.StatusFinalSec
    readonly property bool inBreak: status === SereloController.StatusRest
    readonly property bool startPauseShown: !inFinalSeconds && !inBreak
    readonly property bool cancelShown: SereloController.isRunning
    readonly property bool exitShown: !inFinalSeconds
                                      && !((SereloController.isRunning || inBreak)
                                           && SystemContext.currentSereloMode !== SystemContext.BreakReminder)
    // Translated once, and again only when the language changes, while the tool tip that
    // shows them follows the countdown each second.
    readonly property string runningText: qsTr("Serelux timer is running")
    readonly property string countdownText: qsTr("Countdown time")

    function showWindow() {
        const window = SystemContext.window
        window.show()
        window.raise()
        window.requestActivate()
    }

    // The item of the main window that dialogs open over.
    function dialogTarget() {
        return SystemContext.window.contentItem
    }

    function seconds(milliseconds) {
        return Math.round(milliseconds / 1000)
    }

    function startOrPause() {
        const mode = SystemContext.currentSereloMode
        if (SereloController.isRunning) {
            SereloController.pauseSerelo()
            if (mode !== SystemContext.BreakReminder)
                Context.openSereloWindow("pauseTimer")
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_PAUSE, "", "toolbar", mode,
                                               seconds(SereloController.countDownTime) + " / "
                                               + seconds(SystemContext.startCountDownTime))
            return
        }
        if (SereloController.isPause) {
            Context.closeSereloWindow()
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_RESUME, "", "toolbar", mode)
        } else {
            // The countdown the user set on the home screen becomes the new start value.
            SystemContext.startCountDownTime = SereloController.countDownTime
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_START, SystemContext.countDownLoopCount,
                                               "toolbar", mode, seconds(SystemContext.startCountDownTime))
        }
        SereloController.startSerelo()
    }

    function cancel() {
        if (SystemContext.currentSereloMode !== SystemContext.BreakReminder)
            Context.actions.openStopTimer(dialogTarget())
        else
            SereloController.cancelSerelo()
        showWindow()
    }

    function exit() {
        if (SereloController.isRunning || SereloController.isPause) {
            showWindow()
            Context.actions.quit(dialogTarget())
        } else {
            Context.actions.quitNow()
        }
    }

    icon.source: status === SereloController.StatusPause ? "qrc:/image/png/serelux_pause.png"
               : status === SereloController.StatusStart ? "qrc:/image/png/serelux_play.png"
                                                          : "qrc:/image/png/serelux_nor.png"
    tooltip: SereloController.isRunning || inFinalSeconds
             ? "%1\n%2\n\n%3 %4".arg("Serelux").arg(runningText).arg(countdownText)
                                .arg(SereloController.displayCountDownTime)
             : "Serelux"
    // Only where the desktop has a tray: elsewhere there is nothing to show it in.
    Component.onCompleted: {
        if (available)
            show()
    }
    onActivated: reason => {
        if (reason === Platform.SystemTrayIcon.Trigger)
            tray.showWindow()
    }

    menu: Platform.Menu {
        Platform.MenuItem {
            objectName: "startPause"
            visible: tray.startPauseShown
            text: tray.status === SereloController.StatusReady ? qsTr("Start timer")
                : SereloController.isRunning ? qsTr("Pause timer") : qsTr("Resume timer")
            onTriggered: tray.startOrPause()
        }

        Platform.MenuItem {
            objectName: "cancel"
            visible: tray.cancelShown
            text: qsTr("Cancel timer")
            onTriggered: tray.cancel()
        }

        Platform.MenuSeparator {
            visible: tray.startPauseShown || tray.cancelShown
        }

        Platform.MenuItem {
            objectName: "open"
            text: qsTr("Open Serelux")
            onTriggered: tray.showWindow()
        }

        Platform.MenuSeparator {
            visible: tray.exitShown
        }

        Platform.MenuItem {
            objectName: "exit"
            visible: tray.exitShown
            text: qsTr("Exit Serelux")
            onTriggered: tray.exit()
        }
    }
}
