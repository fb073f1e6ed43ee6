import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Controls.Popups 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "PopupDriver.js" as PopupDriver

// What the dialogs do themselves: the quiz field, the choosers that wrap, the colour
// modes, the sliders that reach the monitor, and the device refresh.
TestCase {
    id: test

    readonly property var testWindow: Window.window
    property var storedBreakTime
    property var storedGoal

    function settle() {
        TestClock.advance(400, 10)
    }

    function shoot(name) {
        Screenshots.requestFrame(test)
        waitForRendering(test)
        grabImage(test).save(Screenshots.path("Popup-" + name + "-" + SystemContext.currentTheme))
    }

    function monitorNamed(name) {
        return SystemContext.monitorModelList.find(monitor => monitor.modelName === name)
    }

    function selectMonitor(name) {
        SystemContext.currentMonitorModel = monitorNamed(name)
        verify(Context.isModelSupported)
        return SystemContext.currentMonitorModel
    }

    function initTestCase() {
        Context.actions = actions
        storedBreakTime = SystemContext.breakTime
        storedGoal = SystemContext.screenGoalTime
        if (SystemContext.monitorModelList.length === 0)
            SystemContext.updateMonitorModelList()
        tryVerify(() => !SystemContext.monitorModelListIsBusy && monitorNamed("E27SX") && monitorNamed("B24LB"), 60000)
    }

    function init() {
        recorder.clear()
    }

    function cleanup() {
        const stuck = PopupDriver.releaseAll(actions)
        SystemContext.breakTime = storedBreakTime
        SystemContext.screenGoalTime = storedGoal
        SereloSyncOSDTimer.stop()
        compare(stuck, 0, "every dialog is released after it closed")
    }

    function openQuiz() {
        SereloQuiz.newQuiz()
        actions.openArithmetic(test)
        settle()
        return PopupDriver.shown(test, actions)
    }

    // A wrong answer shows in the error colour and holds the field and the button for a
    // second; then the field is empty and takes the keyboard again.
    function test_wrongAnswerHoldsTheFieldForASecond() {
        const quiz = openQuiz()
        const field = findChild(quiz.contentItem, "answer")
        const submit = PopupDriver.button(test, quiz, "centralButton")
        PopupDriver.type(test, String(SereloQuiz.answer + 1))
        PopupDriver.click(test, quiz, "centralButton")
        compare(field.color, Theme.answerIncorrectColor)
        verify(!submit.enabled)
        verify(quiz.visible, "a wrong answer keeps the question open")
        shoot("arithmetic-incorrect")
        TestClock.advance(999, 100)
        verify(!submit.enabled, "held for a second")
        TestClock.advance(1)
        verify(field.text === "" && submit.enabled, "the field is empty and free again")
        PopupDriver.activate(test)
        verify(field.activeFocus, "the field takes the keyboard again")
        compare(recorder.callsOf("sereloControl"), [[SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "wrong", "mainwindow",
                                                     String(SystemContext.currentSereloMode), ""]])
    }

    function test_answerField_data() {
        return [
            { "tag": "four digits", "keys": "1234", "shown": "123" },
            { "tag": "letters", "keys": "1a2", "shown": "12" },
            { "tag": "a sign", "keys": "-5", "shown": "5" }
        ]
    }

    function test_answerField(data) {
        const quiz = openQuiz()
        PopupDriver.type(test, data.keys)
        compare(findChild(quiz.contentItem, "answer").text, data.shown)
    }

    // Enter submits only a typed answer; the button takes an empty one as 0, which is wrong.
    function test_emptyAnswer() {
        const quiz = openQuiz()
        PopupDriver.press(test, Qt.Key_Return)
        compare(recorder.calls, [])
        PopupDriver.click(test, quiz, "centralButton")
        compare(recorder.callsOf("sereloControl")[0][1], "wrong")
    }

    function test_quizClosesFromElsewhere_data() {
        return [
            { "tag": "answered on the lock screen", "event": () => SereloQuiz.submit(SereloQuiz.answer) },
            { "tag": "the break begins", "event": () => SereloController.countDownCompleted("fiveSecCountdown") }
        ]
    }

    function test_quizClosesFromElsewhere(data) {
        openQuiz()
        data.event()
        settle()
        verify(!PopupDriver.anyLoaded(actions))
    }

    function test_breakLengthWrapsToTheShortest() {
        SystemContext.breakTime = 1800000
        actions.openForceBreakTimeSetting(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(findChild(popup.contentItem, "shownTime").text, "30:00")
        mouseClick(findChild(popup.contentItem, "spinBox").up.indicator)
        compare(findChild(popup.contentItem, "shownTime").text, "00:10")
        compare(popup.currentTime, 10000)
        verify(PopupDriver.button(test, popup, "rightButton").enabled)
    }

    function test_goalWrapsToOneHour() {
        SystemContext.screenGoalTime = 10
        actions.openGoalSetting(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(findChild(popup.contentItem, "goalUnit").text, "hrs")
        mouseClick(findChild(popup.contentItem, "spinBox").up.indicator)
        compare(findChild(popup.contentItem, "shownGoal").text, "1")
        compare(findChild(popup.contentItem, "goalUnit").text, "hr")
        verify(PopupDriver.button(test, popup, "rightButton").enabled)
    }

    function setColorMode(monitor, node) {
        monitor.colorMode = node
        tryVerify(() => monitor.colorMode === node, 10000)
    }

    function test_colorMode_data() {
        return [
            // The monitor shows "Standard"; the user picks the second row.
            { "tag": "picture-mode", "monitor": "E27SX", "start": monitor => monitor.displayColorModeList[0],
                "startRow": 0, "pick": 1, "written": monitor => monitor.displayColorModeList[1] },
            // A monitor whose low blue light is one mode, without levels, gets that mode.
            { "tag": "low-blue-light-without-levels", "monitor": "E27SX", "start": monitor => monitor.displayColorModeList[0],
                "startRow": 0, "pick": monitor => monitor.displayColorModeList.findIndex(node => node.type === "Low Blue Light"),
                "written": monitor => monitor.displayColorModeList.find(node => node.type === "Low Blue Light") },
            // A low-blue-light level stands under its row, which sets the first level.
            { "tag": "low-blue-light", "monitor": "B24LB", "start": monitor => monitor.lowBlueLightColorModeList[1],
                "startRow": monitor => monitor.displayColorModeList.findIndex(node => node.type === "Low Blue Light"),
                "written": monitor => monitor.lowBlueLightColorModeList[0] }
        ]
    }

    function test_colorMode(data) {
        const monitor = selectMonitor(data.monitor)
        setColorMode(monitor, data.start(monitor))
        actions.openColormodeSelect(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        const startRow = typeof data.startRow === "function" ? data.startRow(monitor) : data.startRow
        verify(startRow >= 0)
        compare(popup.colorMode, startRow)
        shoot("colormode-" + data.tag)
        const list = findChild(popup.contentItem, "modeList")
        if (data.pick !== undefined) {
            const pick = typeof data.pick === "function" ? data.pick(monitor) : data.pick
            verify(pick >= 0)
            list.positionViewAtIndex(pick, ListView.Contain)
            mouseClick(list.itemAtIndex(pick))
            compare(popup.colorMode, pick)
        }
        PopupDriver.click(test, popup, "confirmButton")
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        const written = data.written(monitor)
        tryVerify(() => monitor.colorMode === written, 10000)
        compare(recorder.calls, [["monitorFunction", SereloDataCollection.COLOR_MODE, "", 0]])
    }

    function test_brightnessReachesTheMonitor_data() {
        return [
            { "tag": "brightness", "ldOn": false, "symbol": () => Theme.primaryColorVariant500 },
            { "tag": "brightness-ld", "ldOn": true, "symbol": () => Theme.brightnessColor }
        ]
    }

    function test_brightnessReachesTheMonitor(data) {
        const monitor = selectMonitor("E27SX")
        monitor.displayLDOn = data.ldOn
        tryCompare(monitor, "displayLDOn", data.ldOn, 10000)
        monitor.displayBrightness = 40
        tryVerify(() => monitor.displayBrightness === 40 && !monitor.displayBrightnessIsBusy, 10000)
        actions.openBrightnessAdjustment(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(popup.currentValue, 40)
        compare(findChild(popup.contentItem, "value").color, data.symbol())
        shoot(data.tag)
        const slider = findChild(popup.contentItem, "slider")
        mouseClick(slider, slider.width * 0.75, slider.height / 2)
        const moved = popup.currentValue
        verify(moved > 70 && moved < 80, "the slider is at " + moved)
        tryVerify(() => monitor.displayBrightness === moved && !monitor.displayBrightnessIsBusy, 10000)
        PopupDriver.press(test, Qt.Key_Escape)
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        compare(recorder.calls, [["monitorFunction", SereloDataCollection.BRIGHTNESS, "", moved]])
    }

    // A position chosen while the monitor is busy waits, and is written once it is free.
    function test_brightnessWaitsWhileTheMonitorIsBusy() {
        const monitor = selectMonitor("E27SX")
        monitor.displayBrightness = 40
        tryVerify(() => monitor.displayBrightness === 40 && !monitor.displayBrightnessIsBusy, 10000)
        actions.openBrightnessAdjustment(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        popup.isBusy = true
        popup.currentValue = 60
        wait(200)
        compare(monitor.displayBrightness, 40, "nothing is written while the monitor is busy")
        popup.isBusy = false
        tryVerify(() => monitor.displayBrightness === 60, 10000)
    }

    // The dialog takes the volume once, as it opens: it opens after the monitor's volume
    // has been read, as it is once the user has chosen the monitor, and shows that.
    function test_volumeDialogShowsTheVolume() {
        const monitor = selectMonitor("E27SX")
        const volume = SimulatedMonitors.value(monitor, 0x62)
        verify(volume > 0)
        SystemContext.getDisplayAllSettings()
        tryCompare(SystemContext, "volume", volume, 10000, "the monitor's volume has been read")
        actions.openSoundContorl(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(popup.currentValue, volume)
        compare(popup.maxValue, 100)
        compare(popup.buttonImageUrl, "qrc:/image/svg/icon_volume.svg")
        shoot("volume")
        PopupDriver.press(test, Qt.Key_Escape)
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        compare(recorder.calls, [["monitorFunction", SereloDataCollection.VOLUME, "", volume]])
        compare(SimulatedMonitors.value(monitor, 0x62), volume, "looking changes nothing")
    }

    // A refresh rebuilds the monitor list and selects the remembered monitor again; the
    // dialog waits for it, then restarts the settings polling and closes.
    function test_refreshFindsTheMonitorAgain() {
        selectMonitor("E27SX")
        actions.openDeviceNotFound(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(PopupDriver.texts(test, popup), { "title": "Device not found", "text": "Please update your device selection.",
                    "left": "Refresh", "right": "OK", "central": "" })
        verify(Context.waitingUpdateMonitorList)
        shoot("device-not-found")
        PopupDriver.click(test, popup, "leftButton")
        verify(popup.isBusy)
        verify(findChild(popup.contentItem, "busyMark").visible)
        verify(!PopupDriver.button(test, popup, "rightButton").enabled)
        settle()
        shoot("device-not-found-busy")
        // The list is rebuilt two seconds after the click.
        TestClock.advance(2000, 100)
        tryVerify(() => !SystemContext.monitorReconnect, 60000)
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        verify(!Context.waitingUpdateMonitorList)
        verify(SereloSyncOSDTimer.running, "the polling follows the monitor again")
        compare(SystemContext.currentMonitorModel.modelName, "E27SX")
        compare(recorder.callsOf("connectMonitor"), [[SereloDataCollection.DEVICE_NOT_FOUND, "refresh"]])
    }

    function test_uploadLog_data() {
        return [
            { "tag": "uploadFail", "title": "No network connection",
              "text": "Not connected to the Internet. Please make sure the Internet is connected and try again.",
              "right": "Try again", "rightWidth": 110, "warning": true, "logCode": false },
            { "tag": "uploadSuccess", "title": "Log ID",
              "text": "Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.",
              "right": "Copy", "rightWidth": 77, "warning": false, "logCode": true }
        ]
    }

    // No feature uploads logs; the dialog is kept ready for both outcomes: the failure
    // with its warning mark over the message, the success with a line for the log
    // identifier (empty) under it; the whole message shows above the buttons.
    function test_uploadLog(data) {
        const loader = createTemporaryObject(uploadLogLoader, test)
        loader.openFor(test, { "state": data.tag })
        settle()
        const popup = loader.item
        compare(PopupDriver.texts(test, popup),
                { "title": data.title, "text": data.text, "left": "Cancel", "right": data.right, "central": "" })
        const left = PopupDriver.button(test, popup, "leftButton")
        const right = PopupDriver.button(test, popup, "rightButton")
        compare(left.width, 87)
        compare(right.width, data.rightWidth)

        const message = findChild(popup.contentItem, "message")
        verify(message.visible && !message.truncated, "the whole message shows")
        compare(message.text, data.text)
        const messageBottom = message.mapToItem(null, 0, message.height).y
        verify(messageBottom <= left.mapToItem(null, 0, 0).y, "the message ends above the buttons")
        const warning = findChild(popup.contentItem, "warning")
        compare(warning.visible, data.warning)
        if (data.warning)
            verify(message.mapToItem(null, 0, 0).y >= warning.mapToItem(null, 0, warning.height).y,
                   "the message lies under the warning mark")
        const logCode = findChild(popup.contentItem, "logCode")
        compare(logCode.visible, data.logCode)
        compare(logCode.text, "")
        if (data.logCode)
            fuzzyCompare(logCode.mapToItem(null, 0, 0).y - messageBottom, 51, 1)
        shoot("uploadlog-" + data.tag)
        loader.close()
        settle()
    }

    name: "Dialogs"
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

    Component {
        id: uploadLogLoader

        PopupLoader {
            UploadLogPopup {}
        }
    }
}
