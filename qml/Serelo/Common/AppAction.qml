import QtQuick
import QtQuick.Controls
import Serelo.Controls.Popups 1.0
import SereloDataCollection 1.0
import SereloAppUpdate 1.0
import SereloReportControl 1.0
import SystemContext 1.0

// The one place from which the interface opens its dialogs, raises the sensor reminders
// and quits. Each dialog waits in its own loader and exists only while it is shown;
// the opening functions take the item to centre it over.
Item {
    id: actions

    // The order matters: the monitor polling stops first, so that nothing new is queued
    // while the report and the queues wind down.
    function quitProcess() {
        SereloSyncOSDTimer.stop()
        SereloReportControl.updateBlueLightTime()
        SereloReportControl.sendSereloReport()
        SereloDataCollection.fire(SereloDataCollection.A_APP_LAUNCH, SereloDataCollection.APP_LAUNCH_END)
        SereloReportControl.readyToQuit()
        SystemContext.readyToQuit()
    }

    function quitNow() {
        quitProcess()
        Qt.quit()
    }

    // A theme or language takes effect in a new copy of the program.
    function quitAndRestart() {
        quitProcess()
        SystemContext.restartApplication()
    }

    function quit(target) {
        quitLoader.openFor(target)
    }

    function openArithmetic(target) {
        arithmeticLoader.openFor(target)
    }

    function closeArithmetic() {
        arithmeticLoader.close()
    }

    function openLowLightReminder(target) {
        SereloDataCollection.reminder(SereloDataCollection.NOTI_LIGHT_REMINDER)
        Context.openReminderWindow("lowLightReminder")
    }

    function openDistanceReminder(target) {
        SereloDataCollection.reminder(SereloDataCollection.NOTI_DISTANCE_REMINDER)
        Context.openReminderWindow("distanceReminder")
    }

    function openStopTimer(target) {
        stopTimerLoader.openFor(target)
    }

    function closeStopTimer() {
        stopTimerLoader.close()
    }

    function openBrightnessAdjustment(target) {
        brightnessLoader.openFor(target)
    }

    function openDeviceNotFound(target) {
        deviceNotFoundLoader.openFor(target)
    }

    function openColormodeSelect(target) {
        colorModeLoader.openFor(target)
    }

    function closeColormodeSelect() {
        colorModeLoader.close()
    }

    function openSoundContorl(target) {
        volumeLoader.openFor(target)
    }

    function openOtaDownloading(target) {
        otaLoader.openFor(target, { "state": "downloading" })
    }

    function openOtaDownloadFail(target) {
        otaLoader.openFor(target, { "state": "downloadFailed" })
    }

    function openOtaDownloadCancel(target) {
        otaLoader.openFor(target, { "state": "downloadCanceled" })
    }

    function openOtaStorageFull(target) {
        otaLoader.openFor(target, { "state": "storageIsFull" })
    }

    function openOtaWarningEol(target) {
        otaLoader.openFor(target, { "state": "warningEol" })
    }

    function closeOta() {
        otaLoader.close()
    }

    function openMultipleMonitorUnsupport(target) {
        SereloDataCollection.connectMonitor(SereloDataCollection.DOESNOTSUPPORT_MULTIPLESCREENS_NOTI)
        multipleMonitorLoader.openFor(target)
    }

    function openChangeTheme(target, properties) {
        themeLoader.openFor(target, properties)
    }

    function openChangeLanguage(target) {
        languageLoader.openFor(target)
    }

    function openForceBreakTimeSetting(target) {
        breakTimeLoader.openFor(target)
    }

    function openGoalSetting(target) {
        goalLoader.openFor(target)
    }

    // The slider dialogs write to a device that takes its time: a value moved while it is
    // busy waits, and the last one is written once it is free, unless it is there already.
    function writeWhenIdle(value, busy, current, write) {
        if (!busy && value !== current)
            write(value)
    }

    // The remaining and the configured seconds of the countdown, as "1234 / 1800".
    function timerProgressText() {
        return Math.round(SereloController.countDownTime / 1000) + " / " + Math.round(SystemContext.startCountDownTime / 1000)
    }

    PopupLoader {
        id: quitLoader

        TextPopup {
            title: qsTr("Quit Serelux")
            text: qsTr("Are you sure you want to quit Serelux and lose your progress?")
            leftButtonText: qsTr("Quit")
            rightButtonText: qsTr("Cancel")
            onLeftButtonClicked: actions.quitNow()
        }
    }

    PopupLoader {
        id: arithmeticLoader

        ArithmeticPopup {
            title: qsTr("Stop Timer")
            text: qsTr("To unlock, please enter the answer:")
            //: Button that confirms the answer typed into the arithmetic question; nothing is sent
            submitText: qsTr("Submit")
        }
    }

    PopupLoader {
        id: stopTimerLoader

        TextPopup {
            title: qsTr("Stop Timer")
            text: qsTr("The screen will be locked when you stop the timer. Are you sure you want to stop the timer?")
            leftButtonText: qsTr("Cancel")
            //: Button: stop the break timer
            rightButtonText: qsTr("Stop")
            onLeftButtonClicked: SereloDataCollection.sereloControl(SereloDataCollection.TIMER_STOP, "cancel", "mainwindow",
                                                                    SystemContext.currentSereloMode,
                                                                    actions.timerProgressText())
            onRightButtonClicked: {
                SereloDataCollection.sereloControl(SereloDataCollection.TIMER_STOP, "stop", "mainwindow",
                                                   SystemContext.currentSereloMode, actions.timerProgressText())
                if (SystemContext.currentSereloMode === SystemContext.BreakReminder) {
                    SereloController.cancelSerelo()
                    return
                }
                // The countdown goes on until the answer is right, here or on the lock screen.
                actions.openArithmetic(SystemContext.window ? SystemContext.window.background : null)
                Context.openSereloWindow("cancelTimer")
            }
        }
    }

    PopupLoader {
        id: brightnessLoader

        onClosed: {
            const monitor = SystemContext.currentMonitorModel
            if (monitor)
                SereloDataCollection.monitorFunction(SereloDataCollection.BRIGHTNESS, "", monitor.displayBrightness)
        }

        BrightnessPopup {
            id: brightness

            readonly property var monitor: SystemContext.currentMonitorModel
            property bool isBusy: monitor ? monitor.displayBrightnessIsBusy : false

            function write() {
                if (monitor)
                    actions.writeWhenIdle(currentValue, isBusy, monitor.displayBrightness,
                                          value => monitor.displayBrightness = value)
            }

            onAboutToShow: {
                if (!monitor)
                    return
                currentValue = monitor.displayBrightness
                ldOn = monitor.displayLDOn
            }
            onCurrentValueChanged: write()
            onIsBusyChanged: write()
        }
    }

    PopupLoader {
        id: volumeLoader

        onClosed: SereloDataCollection.monitorFunction(SereloDataCollection.VOLUME, "", SystemContext.volume)

        SliderControlPopup {
            property bool isBusy: SystemContext.volumeIsBusy

            function write() {
                actions.writeWhenIdle(currentValue, isBusy, SystemContext.volume, value => SystemContext.volume = value)
            }

            maxValue: SystemContext.maxVolume
            buttonImageUrl: currentValue > 0 ? "qrc:/image/svg/icon_volume.svg" : "qrc:/image/svg/icon_volume0.svg"
            onAboutToShow: currentValue = SystemContext.volume
            onCurrentValueChanged: write()
            onIsBusyChanged: write()
        }
    }

    PopupLoader {
        id: deviceNotFoundLoader

        onOpened: Context.waitingUpdateMonitorList = true
        onClosed: Context.waitingUpdateMonitorList = false

        RefreshMonitorPopup {
            id: deviceNotFound

            // A refresh waits for the rebuild to find the remembered monitor again.
            property bool reconnecting: false

            title: qsTr("Device not found")
            text: qsTr("Please update your device selection.")
            leftButtonText: Context.isModelSupported || SystemContext.monitorReconnect ? qsTr("Refresh") : ""
            // The one button label this dialog keeps in every language.
            rightButtonText: "OK"
            closePolicy: Popup.NoAutoClose
            isBusy: SystemContext.monitorModelListIsBusy
            onLeftButtonClicked: {
                SereloDataCollection.connectMonitor(SereloDataCollection.DEVICE_NOT_FOUND, "refresh")
                reconnecting = true
                SystemContext.monitorModelListIsBusy = true
                SystemContext.monitorReconnect = true
                // Repeated clicks within the delay give one rebuild.
                SystemContext.postUniqueLater(actions, "HandleMonitorChanged", 2000, () => {
                    SystemContext.updateMonitorModelList()
                    SystemContext.isSupportVolumeAdjust()
                })
            }
            onRightButtonClicked: {
                SereloDataCollection.connectMonitor(SereloDataCollection.DEVICE_NOT_FOUND, "ok")
                reconnecting = false
                SystemContext.updateMonitorModelList()
                SystemContext.monitorReconnect = false
                Context.mainAreaIndex = Config.MainArea.DeviceSelectPage
                close()
            }

            Connections {
                function onMonitorReconnectChanged() {
                    if (SystemContext.monitorReconnect)
                        return
                    if (Context.isModelSupported)
                        SereloSyncOSDTimer.restart()
                    deviceNotFound.close()
                }

                target: SystemContext
                enabled: deviceNotFound.reconnecting
            }
        }
    }

    PopupLoader {
        id: colorModeLoader

        ColorModeSelectPopup {}
    }

    PopupLoader {
        id: otaLoader

        OtaPopup {
            id: ota

            latestVersion: Context.appUpdate ? Context.appUpdate.version : ""
            autoClose: false
            closePolicy: Popup.NoAutoClose
            onCentralButtonClicked: {
                switch (state) {
                case "downloading":
                    SereloDataCollection.update(SereloDataCollection.STOP_DOWNLOAD)
                    Context.appUpdate.stopDownload()
                    state = "downloadCanceled"
                    return
                case "storageIsFull":
                    SereloDataCollection.update(SereloDataCollection.INSUFFICIENT_DISK_SPACE)
                    break
                }
                close()
            }
            onLeftButtonClicked: {
                switch (state) {
                case "downloadFailed":
                    SereloDataCollection.update(SereloDataCollection.DOWNLOAD_FAIL, "cancel")
                    break
                case "downloadCanceled":
                    SereloDataCollection.update(SereloDataCollection.STOP_DOWNLOAD_CONFIRM, "cancel")
                    break
                }
                close()
            }
            onRightButtonClicked: {
                switch (state) {
                case "downloadFailed":
                    SereloDataCollection.update(SereloDataCollection.DOWNLOAD_FAIL, "tryagain")
                    Context.appUpdate.startDownload()
                    state = "downloading"
                    return
                case "downloadCanceled":
                    SereloDataCollection.update(SereloDataCollection.STOP_DOWNLOAD_CONFIRM, "continue")
                    Context.appUpdate.startDownload()
                    state = "downloading"
                    return
                case "warningEol":
                    // Only a package that is already here can be installed.
                    if (Context.appUpdate.status !== SereloAppUpdate.StatusNewVersionDownloaded)
                        return
                    SereloDataCollection.update(SereloDataCollection.INSTALL_NOW)
                    Context.appUpdate.installUpdate()
                    break
                }
                close()
            }

            Connections {
                function onDownloadProgress(bytesReceived, bytesTotal) {
                    // A server that keeps the size to itself gives no progress to show.
                    if (bytesTotal > 0)
                        ota.progressValue = bytesReceived / bytesTotal
                }

                target: Context.appUpdate
            }
        }
    }

    PopupLoader {
        id: multipleMonitorLoader

        onOpened: Context.waitingUpdateMonitorList = true
        onClosed: Context.waitingUpdateMonitorList = false

        TextPopup {
            title: qsTr("Multiple monitor detected")
            text: qsTr("Your computer supports working with one monitor only. Please unplug other monitors.")
            //: Button: look for the monitors again once the others are unplugged
            leftButtonText: qsTr("Reset")
            closePolicy: Popup.NoAutoClose
            onLeftButtonClicked: {
                // The start-up step runs again once the new list is ready.
                Context.appInitiliazed = false
                SystemContext.postUniqueLater(actions, "checkMonitor", 2000, () => SystemContext.updateMonitorModelList())
            }
        }
    }

    PopupLoader {
        id: themeLoader

        TextPopup {
            property string theme: SystemContext.currentTheme
            property int index: 0

            title: qsTr("Theme Change")
            text: qsTr("Restart Serelux to apply the new theme.")
            leftButtonText: qsTr("Cancel")
            rightButtonText: qsTr("OK")
            closePolicy: Popup.NoAutoClose
            onRightButtonClicked: {
                SystemContext.currentTheme = theme
                SereloDataCollection.systemSetting(SereloDataCollection.GENERAL_THEME, index)
                actions.quitAndRestart()
            }
        }
    }

    PopupLoader {
        id: languageLoader

        TextPopup {
            title: qsTr("Language Change")
            text: qsTr("Restart Serelux to apply the new language.")
            buttonStyle: "central"
            centralButtonText: qsTr("OK")
            centralButtonWidth: 62
            closePolicy: Popup.NoAutoClose
            // The language page has stored the language already.
            onCentralButtonClicked: actions.quitAndRestart()
        }
    }

    PopupLoader {
        id: breakTimeLoader

        BreakTimeSettingPopup {
            title: qsTr("Force Break Time Setting")
            text: qsTr("Set up a time to give your eyes a rest.")
            leftButtonText: qsTr("Close")
            rightButtonText: qsTr("Save")
            initialTime: SystemContext.breakTime
            onRightButtonClicked: {
                SystemContext.breakTime = currentTime
                SereloDataCollection.sereloControl(SereloDataCollection.FORCEBREAK_TIME_SETTING, "", "", "",
                                                   Math.round(currentTime / 1000))
            }
        }
    }

    PopupLoader {
        id: goalLoader

        GoalSettingPopup {
            title: qsTr("Goal Setting")
            text: qsTr("Daily screen time")
            leftButtonText: qsTr("Close")
            rightButtonText: qsTr("Save")
            currentTime: SystemContext.screenGoalTime
            goalTime: SystemContext.screenGoalTime
            onRightButtonClicked: {
                SystemContext.screenGoalTime = currentTime
                SereloDataCollection.sereloReport(SereloDataCollection.GOAL_SETTING, currentTime)
            }
        }
    }
}
