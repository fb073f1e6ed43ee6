import QtQuick
import QtTest
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "PopupDriver.js" as PopupDriver

// Each opening function of the action hub shows its dialog with its texts, and each
// button does what the hub says, clicked as the user clicks it.
TestCase {
    id: test

    readonly property var testWindow: Window.window
    // The steps every quit and restart takes, in their order.
    readonly property var quitSteps: [
        ["SereloReportControl.updateBlueLightTime"],
        ["SereloReportControl.sendSereloReport"],
        ["fire", SereloDataCollection.A_APP_LAUNCH, SereloDataCollection.APP_LAUNCH_END],
        ["SereloReportControl.readyToQuit"],
        ["SystemContext.readyToQuit"]
    ]
    property string storedTheme
    property int storedBreakTime
    property int storedGoal
    property int storedMode

    function settle(milliseconds) {
        TestClock.advance(milliseconds ?? 400, 10)
    }

    function shoot(name) {
        Screenshots.requestFrame(test)
        waitForRendering(test)
        grabImage(test).save(Screenshots.path("Popup-" + name + "-" + SystemContext.currentTheme))
    }

    function initTestCase() {
        TestProgram.useAsMainWindow(test.Window.window)
        Context.actions = actions
        storedTheme = SystemContext.currentTheme
        storedBreakTime = SystemContext.breakTime
        storedGoal = SystemContext.screenGoalTime
        storedMode = SystemContext.currentSereloMode
    }

    // The context must not hold the window while it is taken down.
    function cleanupTestCase() {
        TestProgram.useAsMainWindow(null)
    }

    function init() {
        recorder.clear()
    }

    function cleanup() {
        const stuck = PopupDriver.releaseAll(actions)
        SereloController.cancelSerelo()
        SystemContext.currentTheme = storedTheme
        SystemContext.breakTime = storedBreakTime
        SystemContext.screenGoalTime = storedGoal
        SystemContext.currentSereloMode = storedMode
        compare(stuck, 0, "every dialog is released after it closed")
    }

    function startTimerIn(mode) {
        SystemContext.currentSereloMode = mode
        SereloController.startSerelo()
    }

    function clickArrow(popup, up) {
        const spinBox = findChild(popup.contentItem, "spinBox")
        const arrow = up ? spinBox.up.indicator : spinBox.down.indicator
        mouseClick(arrow)
    }

    function test_dialog_data() {
        const stopTimerText = "The screen will be locked when you stop the timer. Are you sure you want to stop the timer?"
        return [
            {
                "tag": "quit-cancelled",
                "open": () => actions.quit(test),
                "texts": { "title": "Quit Serelux", "text": "Are you sure you want to quit Serelux and lose your progress?",
                    "left": "Quit", "right": "Cancel", "central": "" },
                "click": "rightButton",
                "calls": []
            },
            {
                "tag": "stop-timer-cancelled",
                "open": () => {
                    startTimerIn(SystemContext.TenMinBreak)
                    actions.openStopTimer(test)
                },
                "texts": { "title": "Stop Timer", "text": stopTimerText, "left": "Cancel", "right": "Stop", "central": "" },
                "click": "leftButton",
                "calls": [["sereloControl", SereloDataCollection.TIMER_STOP, "cancel", "mainwindow", "1", "1800 / 1800"]],
                "effect": () => verify(SereloController.isRunning, "the countdown goes on")
            },
            {
                "tag": "stop-timer-break-reminder",
                "open": () => {
                    startTimerIn(SystemContext.BreakReminder)
                    actions.openStopTimer(test)
                },
                "texts": { "title": "Stop Timer", "text": stopTimerText, "left": "Cancel", "right": "Stop", "central": "" },
                "click": "rightButton",
                "calls": [["sereloControl", SereloDataCollection.TIMER_STOP, "stop", "mainwindow", "0", "1800 / 1800"]],
                "effect": () => compare(SereloController.status, SereloController.StatusReady)
            },
            {
                "tag": "theme-change-confirmed",
                "open": () => actions.openChangeTheme(test, { "theme": "Dark", "index": 1 }),
                "texts": { "title": "Theme Change", "text": "Restart Serelux to apply the new theme.", "left": "Cancel",
                    "right": "OK", "central": "" },
                "click": "rightButton",
                "calls": [["systemSetting", SereloDataCollection.GENERAL_THEME, "1", ""]].concat(quitSteps,
                                                                                                 [["SystemContext.restartApplication"]]),
                "effect": () => compare(SystemContext.currentTheme, "Dark")
            },
            {
                "tag": "theme-change-cancelled",
                "open": () => actions.openChangeTheme(test, { "theme": "Dark", "index": 1 }),
                "texts": { "title": "Theme Change", "text": "Restart Serelux to apply the new theme.", "left": "Cancel",
                    "right": "OK", "central": "" },
                "click": "leftButton",
                "calls": [],
                "effect": () => compare(SystemContext.currentTheme, storedTheme)
            },
            {
                "tag": "language-change",
                "open": () => actions.openChangeLanguage(test),
                "texts": { "title": "Language Change", "text": "Restart Serelux to apply the new language.", "left": "",
                    "right": "", "central": "OK" },
                "click": "centralButton",
                "calls": quitSteps.concat([["SystemContext.restartApplication"]])
            },
            {
                "tag": "break-time",
                "open": () => actions.openForceBreakTimeSetting(test),
                "texts": { "title": "Force Break Time Setting", "text": "Set up a time to give your eyes a rest.",
                    "left": "Close", "right": "Save", "central": "" },
                "beforeClick": popup => {
                    compare(findChild(popup.contentItem, "shownTime").text, "10:00")
                    verify(!PopupDriver.button(test, popup, "rightButton").enabled, "the stored length is not saved again")
                    clickArrow(popup, true)
                    compare(findChild(popup.contentItem, "shownTime").text, "15:00")
                },
                "click": "rightButton",
                "calls": [["sereloControl", SereloDataCollection.FORCEBREAK_TIME_SETTING, "", "", "", "900"]],
                "effect": () => compare(SystemContext.breakTime, 900000)
            },
            {
                "tag": "goal",
                "open": () => actions.openGoalSetting(test),
                "texts": { "title": "Goal Setting", "text": "Daily screen time", "left": "Close", "right": "Save", "central": "" },
                "beforeClick": popup => {
                    verify(!PopupDriver.button(test, popup, "rightButton").enabled, "the stored goal is not saved again")
                    clickArrow(popup, true)
                },
                "click": "rightButton",
                "calls": [["sereloReport", SereloDataCollection.GOAL_SETTING, "3", ""]],
                "effect": () => compare(SystemContext.screenGoalTime, 3)
            },
            {
                "tag": "device-not-found-ok",
                "open": () => {
                    SystemContext.currentMonitorModel = null
                    actions.openDeviceNotFound(test)
                },
                // Without a monitor to reconnect there is nothing to refresh.
                "texts": { "title": "Device not found", "text": "Please update your device selection.", "left": "",
                    "right": "OK", "central": "" },
                "beforeClick": () => verify(Context.waitingUpdateMonitorList),
                "click": "rightButton",
                "calls": [["connectMonitor", SereloDataCollection.DEVICE_NOT_FOUND, "ok"]],
                "effect": () => {
                    compare(Context.mainAreaIndex, Config.MainArea.DeviceSelectPage)
                    verify(!SystemContext.monitorReconnect)
                    verify(!Context.waitingUpdateMonitorList)
                }
            },
            {
                "tag": "multiple-monitors",
                "open": () => actions.openMultipleMonitorUnsupport(test),
                "texts": { "title": "Multiple monitor detected",
                    "text": "Your computer supports working with one monitor only. Please unplug other monitors.",
                    "left": "Reset", "right": "", "central": "" },
                "beforeClick": () => {
                    verify(Context.waitingUpdateMonitorList, "the main window leaves display changes to the dialog")
                    Context.appInitiliazed = true
                },
                "click": "leftButton",
                "calls": [["connectMonitor", SereloDataCollection.DOESNOTSUPPORT_MULTIPLESCREENS_NOTI, ""]],
                "effect": () => {
                    verify(!Context.appInitiliazed, "the start-up step runs again")
                    verify(!Context.waitingUpdateMonitorList)
                }
            }
        ]
    }

    function test_dialog(data) {
        data.open()
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(popup.parent, test, "centred over the item it was opened for")
        compare(PopupDriver.texts(test, popup), data.texts)
        shoot(data.tag)
        if (data.beforeClick)
            data.beforeClick(popup)
        PopupDriver.click(test, popup, data.click)
        settle()
        verify(!PopupDriver.anyLoaded(actions), "the dialog closed and was released")
        compare(recorder.calls, data.calls)
        if (data.effect)
            data.effect()
    }

    // In the two break modes stopping needs the quiz: the countdown runs on until the
    // right answer, and the lock screen asks at the same time.
    function test_stopTimerInLockModeAsksForTheAnswer() {
        SereloQuiz.newQuiz()
        startTimerIn(SystemContext.MonitorLock)
        actions.openStopTimer(test)
        settle()
        PopupDriver.click(test, PopupDriver.shown(test, actions), "rightButton")
        settle()
        compare(sereloWindowRequests.count, 1)
        compare(sereloWindowRequests.signalArguments[0][0], "cancelTimer")
        const quiz = PopupDriver.shown(test, actions)
        compare(PopupDriver.texts(test, quiz), { "title": "Stop Timer", "text": "To unlock, please enter the answer:",
                    "left": "", "right": "", "central": "Submit" })
        compare(findChild(quiz.contentItem, "question").text, SereloQuiz.operandLeft + " x " + SereloQuiz.operandRight + " = ?")
        shoot("arithmetic")
        verify(SereloController.isRunning, "the countdown goes on while the question is open")
        PopupDriver.type(test, String(SereloQuiz.answer))
        PopupDriver.press(test, Qt.Key_Return)
        settle()
        compare(SereloController.status, SereloController.StatusReady)
        verify(!PopupDriver.anyLoaded(actions))
        compare(recorder.callsOf("sereloControl").slice(-1)[0],
                [SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "correct", "mainwindow", "2", ""])
    }

    function test_sensorReminders_data() {
        return [
            { "tag": "light", "open": () => actions.openLowLightReminder(test), "action": SereloDataCollection.NOTI_LIGHT_REMINDER,
                "state": "lowLightReminder" },
            { "tag": "distance", "open": () => actions.openDistanceReminder(test),
                "action": SereloDataCollection.NOTI_DISTANCE_REMINDER, "state": "distanceReminder" }
        ]
    }

    function test_sensorReminders(data) {
        reminderRequests.clear()
        data.open()
        compare(recorder.calls, [["reminder", data.action]])
        compare(reminderRequests.count, 1)
        compare(reminderRequests.signalArguments[0][0], data.state)
        verify(!PopupDriver.anyLoaded(actions), "a reminder is an overlay, not a dialog")
    }

    name: "AppAction"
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

    SignalSpy {
        id: sereloWindowRequests

        target: Context
        signalName: "openSereloWindow"
    }

    SignalSpy {
        id: reminderRequests

        target: Context
        signalName: "openReminderWindow"
    }
}
