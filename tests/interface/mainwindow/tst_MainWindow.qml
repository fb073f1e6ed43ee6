import QtQuick
import QtTest
import QtQuick.Window
import Serelo.Common 1.0
import Serelo.Windows 1.0
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../popups/PopupDriver.js" as PopupDriver
import "../windows/ProgramWindows.js" as ProgramWindows

// The program's window as the program loads it, on a simulated monitor with sensors:
// the consent flow, the start-up step, the sensor reminders, display changes, the
// attached area, the update wiring and closing. The window's timers and its deferred
// calls run on the test clock; the monitor list is built on the real one.
TestCase {
    id: test

    property var window
    property int quitRequests

    function shoot(name) {
        Screenshots.requestFrame(window.contentItem)
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(Screenshots.path("MainWindow-" + name + "-" + SystemContext.currentTheme))
    }

    function part(name) {
        const found = findChild(window.contentItem, name)
        verify(found, name)
        return found
    }

    function mainPage() {
        return part("mainArea").item
    }

    function shippedVersion(text) {
        return parseInt(SystemContext.urlFileContent("qrc:/" + text + "/" + text + ".version"))
    }

    // Answers of the shipped licence and privacy texts, or none.
    function storeConsent(answered) {
        for (const text of ["eula", "gdpr"]) {
            if (answered)
                SystemContext.setSetting(text + "Version", shippedVersion(text))
            else
                SystemContext.removeSetting(text + "Version")
        }
    }

    function openWindow() {
        const component = Qt.createComponent("qrc:/qml/Serelo/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        TestProgram.useAsMainWindow(window)
        Screenshots.requestFrame(window.contentItem)
        waitForRendering(window.contentItem)
    }

    // The start-up step is due 3000 ms after the welcome, or once the monitor list is
    // ready when that is later.
    function waitForStartUp() {
        TestClock.advance(3000, 100)
        tryVerify(() => Context.appInitiliazed, 10000, "the start-up step ran")
    }

    // Through the consent with stored answers, to the home page.
    function startedWindow() {
        storeConsent(true)
        openWindow()
        waitForStartUp()
        return window
    }

    function tick(page) {
        const scrollView = findChild(page, "scrollView")
        scrollView.contentY = scrollView.contentHeight - scrollView.height
        Screenshots.requestFrame(page)
        waitForRendering(page)
        mouseClick(findChild(page, "confirmBox").indicator)
    }

    function init() {
        Context.appInitiliazed = false
        Context.mainAreaIndex = Config.MainArea.WelComePage
        Context.attachAreaOpen = false
        Context.waitingUpdateMonitorList = false
        SystemContext.lowLightReminder = false
        SystemContext.distanceReminder = false
        SystemContext.keepRunning = false
        SystemContext.timerStartMinimize = false
        quitRequests = 0
        recorder.clear()
    }

    function cleanup() {
        SereloController.cancelSerelo()
        FloatingWindow.close()
        ProgramWindows.dismiss(test, [SereloWindow, ReminderWindow])
        const stuck = Context.actions && Context.actions !== quitStandIn ? PopupDriver.releaseAll(Context.actions) : 0
        TestProgram.useAsMainWindow(null)
        if (window)
            window.destroy()
        window = null
        wait(0)
        SystemContext.monitorModelListIsBusy = false
        compare(stuck, 0, "every dialog of the hub is released after it closed")
    }

    function test_firstStartWalksTheConsentPages() {
        storeConsent(false)
        openWindow()
        compare(Context.mainAreaIndex, Config.MainArea.EulaPage)
        verify(part("titleBar").visible)
        shoot("Eula")
        const eula = mainPage()
        verify(!findChild(eula, "acceptButton").enabled, "Next waits for the check box")
        tick(eula)
        mouseClick(findChild(eula, "acceptButton"))
        compare(Context.mainAreaIndex, Config.MainArea.GdprPage)
        verify(!Context.appGdprContext.gdprAgreed)
        shoot("Gdpr")
        const gdpr = mainPage()
        tick(gdpr)
        mouseClick(findChild(gdpr, "acceptButton"))
        compare(Context.mainAreaIndex, Config.MainArea.WelComePage)
        verify(!part("titleBar").visible, "the welcome page has no title bar")
        shoot("Welcome")
        verify(!Context.appInitiliazed)
        waitForStartUp()
        compare(Context.mainAreaIndex, Config.MainArea.HomePage)
        compare(SystemContext.setting("eulaVersion"), shippedVersion("eula"))
        compare(SystemContext.setting("gdprVersion"), shippedVersion("gdpr"))
        compare(SystemContext.setting("gdprAgreed"), true)
        verify(SystemContext.isDisclaimer)
        // The mascot grows in from nothing: the picture is taken once it stands still.
        const mascot = findChild(window.contentItem, "mascot")
        tryVerify(() => !mascot.showAnimation || !mascot.visible, 20000)
        shoot("Home")
    }

    function test_storedAnswersGoStraightToTheWelcome() {
        storeConsent(true)
        openWindow()
        compare(Context.mainAreaIndex, Config.MainArea.WelComePage)
        verify(SystemContext.monitorModelListIsBusy || SystemContext.monitorModelList.length > 0)
        waitForStartUp()
        compare(Context.mainAreaIndex, Config.MainArea.HomePage)
        compare(recorder.callsOf("fire")[0], [SereloDataCollection.A_APP_LAUNCH, SereloDataCollection.APP_LAUNCH_START])
    }

    // The start-up step runs at the later of two moments: the welcome's 3000 ms and the
    // monitor list being ready.
    function test_startUpWaitsForTheWelcomeAndTheList_data() {
        return [
            { tag: "list ready first", holdList: false },
            { tag: "list ready last", holdList: true }
        ]
    }

    function test_startUpWaitsForTheWelcomeAndTheList(data) {
        storeConsent(true)
        openWindow()
        tryVerify(() => !SystemContext.monitorModelListIsBusy, 10000)
        if (data.holdList)
            SystemContext.monitorModelListIsBusy = true
        TestClock.advance(2999, 100)
        verify(!Context.appInitiliazed, "not before the welcome's time")
        if (data.holdList) {
            TestClock.advance(2500, 100)
            verify(!Context.appInitiliazed, "not while the list is rebuilt")
            SystemContext.monitorModelListIsBusy = false
            verify(Context.appInitiliazed, "as soon as the list is ready")
        } else {
            TestClock.advance(1)
            verify(Context.appInitiliazed, "at the welcome's time")
        }
    }

    function test_lightReminderBelowTheThreshold_data() {
        return [
            { tag: "one below", below: 1, reminded: true },
            { tag: "at the threshold", below: 0, reminded: false }
        ]
    }

    function test_lightReminderBelowTheThreshold(data) {
        startedWindow()
        const monitor = SystemContext.currentMonitorModel
        verify(monitor.lightEnable)
        SystemContext.lowLightReminder = true
        recorder.clear()
        monitor.lightSensorValueChanged(monitor.lightReminderThreshold - data.below)
        compare(recorder.callsOf("reminder").length, data.reminded ? 1 : 0)
        verify(window.sensorReminders.lightTimer.running, "the next reading is due")
    }

    // A burst reads the distance ten times a second apart and stops on the eleventh tick;
    // a reading of 1 (too close) ends it early.
    function test_distanceBurst() {
        startedWindow()
        const reminders = window.sensorReminders
        SystemContext.distanceReminder = true
        verify(reminders.distanceTimer.running)
        TestClock.advance(Config.distanceReminderInterval, 1000)
        verify(reminders.distanceCheck.running, "a burst starts each minute")
        const counts = []
        for (let tick = 0; tick < 11; ++tick) {
            TestClock.advance(1000, 1000)
            counts.push(reminders.distanceDetectCounter)
        }
        compare(counts, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0])
        verify(!reminders.distanceCheck.running)
        reminders.distanceCheck.start()
        TestClock.advance(3000, 1000)
        recorder.clear()
        SystemContext.currentMonitorModel.distanceSensorValueChanged(2)
        verify(reminders.distanceCheck.running, "2 is not too close")
        SystemContext.currentMonitorModel.distanceSensorValueChanged(1)
        compare(recorder.callsOf("reminder").length, 1)
        verify(!reminders.distanceCheck.running)
        compare(reminders.distanceDetectCounter, 0)
        verify(reminders.distanceTimer.running, "the next burst comes a minute later")
    }

    function test_attachedAreaWidensTheWindow() {
        startedWindow()
        compare(window.width, 320)
        Context.attachAreaIndex = Config.AttachArea.DisclaimerPage
        Context.currentSettingIndex = Config.Settings.Help
        Context.attachAreaOpen = true
        compare(window.width, 820)
        verify(part("attachArea").item)
        shoot("Disclaimer")
        window.width = 500
        tryCompare(window, "width", 820, 5000, "the width is the window's own")
        Context.attachAreaOpen = false
        compare(window.width, 320)
        compare(Context.attachAreaIndex, Config.AttachArea.SettingsPage)
        compare(Context.currentSettingIndex, Config.Settings.General)
    }

    function test_displayChange_data() {
        return [
            { tag: "home page", page: Config.MainArea.HomePage, notFound: true },
            { tag: "device page", page: Config.MainArea.DeviceSelectPage, notFound: false }
        ]
    }

    function test_displayChange(data) {
        startedWindow()
        Context.mainAreaIndex = data.page
        Context.attachAreaOpen = true
        SereloController.startSerelo()
        SystemContext.displayResolutionChanged()
        TestClock.advance(400, 10)
        verify(!Context.attachAreaOpen)
        compare(Context.waitingUpdateMonitorList, data.notFound, "the device-not-found dialog")
        compare(SereloController.status, data.notFound ? SereloController.StatusReady : SereloController.StatusStart)
        compare(SystemContext.monitorModelListIsBusy, !data.notFound, "the list is marked busy at once")
        compare(part("busyGuard").enabled, !data.notFound)
        if (data.notFound) {
            // The open dialog rebuilds the list itself: a second change only brings the window up.
            shoot("DeviceNotFound")
            SystemContext.displayResolutionChanged()
            verify(!SystemContext.monitorModelListIsBusy)
        } else {
            // Two seconds after the last change.
            TestClock.advance(2000, 100)
            tryVerify(() => !SystemContext.monitorModelListIsBusy, 10000, "rebuilt after the changes")
        }
    }

    // A new version opens the settings' Help tab, but not over the consent pages.
    function test_updateOpensTheHelpTab_data() {
        return [
            { tag: "before the start-up step", consent: false, version: "9.0.1", opens: false },
            { tag: "after it", consent: true, version: "9.0.2", opens: true }
        ]
    }

    function test_updateOpensTheHelpTab(data) {
        verify(UpdateService.start())
        storeConsent(data.consent)
        openWindow()
        if (data.opens)
            waitForStartUp()
        const update = Context.appUpdate
        UpdateService.offer(data.version, UpdateService.Stalls)
        update.checkUpdate()
        tryVerify(() => update.status === SereloAppUpdate.StatusNewVersionAvailable, 10000)
        compare(Context.attachAreaOpen, data.opens)
        if (data.opens) {
            compare(Context.attachAreaIndex, Config.AttachArea.SettingsPage)
            compare(Context.currentSettingIndex, Config.Settings.Help)
        }
    }

    function test_downloadFailures_data() {
        return [
            { tag: "storage full", err: -904, state: "storageIsFull" },
            { tag: "no network", err: -905, state: "downloadFailed" }
        ]
    }

    function test_downloadFailures(data) {
        startedWindow()
        Context.appUpdate.downloadFailed(data.err, "test")
        TestClock.advance(400, 10)
        compare(PopupDriver.shown(test, Context.actions).state, data.state)
    }

    function test_closeButton_data() {
        return [
            { tag: "keep running", keepRunning: true, quits: 0, shown: false },
            { tag: "quit", keepRunning: false, quits: 1, shown: true }
        ]
    }

    function test_closeButton(data) {
        startedWindow()
        SystemContext.keepRunning = data.keepRunning
        const hub = Context.actions
        Context.actions = quitStandIn
        Context.attachAreaOpen = true
        findChild(part("titleBar"), "closeButton").clicked()
        Context.actions = hub
        compare(quitRequests, data.quits)
        compare(window.visibility === Window.Windowed, data.shown, "put away, hidden or minimised")
        verify(!Context.attachAreaOpen)
    }

    // What the home page and the tray show in each status of the timer.
    function checkStatus(status) {
        const looks = {
            [SereloController.StatusReady]: { icon: "serelux_nor.png", countdown: false, start: "Start" },
            [SereloController.StatusStart]: { icon: "serelux_play.png", countdown: true, start: "Pause" },
            [SereloController.StatusFinalSec]: { icon: "serelux_nor.png", countdown: true },
            [SereloController.StatusRest]: { icon: "serelux_nor.png", countdown: false }
        }[status]
        compare(SereloController.status, status)
        const startButton = findChild(mainPage(), "startButton")
        compare(startButton.visible, looks.start !== undefined, "start and pause are no way out of the last seconds or a break")
        if (startButton.visible)
            compare(startButton.toolTipText, looks.start)
        const tray = part("trayIcon")
        verify(String(tray.icon.source).endsWith("/" + looks.icon), tray.icon.source)
        compare(tray.tooltip.startsWith("Serelux\nSerelux timer is running\n\nCountdown time "), looks.countdown, tray.tooltip)
    }

    function shootWindow(shown, name) {
        Screenshots.requestFrame(shown.contentItem)
        waitForRendering(shown.contentItem)
        grabImage(shown.contentItem).save(Screenshots.path("TimerCycle-" + name + "-" + SystemContext.currentTheme))
    }

    // The countdown runs on from the time it shows to `remaining`.
    function countDownTo(remaining) {
        TestClock.advance(SereloController.countDownTime - remaining, 1000)
        compare(SereloController.countDownTime, remaining)
    }

    function checkWarning(state, name) {
        compare(ReminderWindow.visible, state !== "", "a warning shows only before a forced break or a lock")
        if (state === "")
            return
        compare(ReminderWindow.state, state)
        // The countdown animations play on the real clock: let them draw.
        wait(1000)
        shootWindow(ReminderWindow, name)
    }

    // The main window, or the badge that stands for it while it is put away.
    function shootProgram(name) {
        if (window.visibility === Window.Windowed)
            shoot(name)
        else if (FloatingWindow.visible)
            shootWindow(FloatingWindow, "Badge-" + name)
    }

    // A whole cycle of each break mode, started with the home page's button: the
    // warnings, the last seconds, the break or lock window and its end, then the next
    // countdown or the ready timer, on the home page and in the tray. Put away on the
    // start, the window leaves the countdown to the badge, which gives way to the break.
    function test_timerCycle_data() {
        return [
            { tag: "break reminder, repeated", mode: SystemContext.BreakReminder, loops: 1, putAway: false,
              rest: "", then: SereloController.StatusStart, loopsLeft: 0 },
            { tag: "forced break", mode: SystemContext.TenMinBreak, loops: 0, putAway: false,
              rest: "tenMinBreak", then: SereloController.StatusReady, loopsLeft: 0 },
            { tag: "forced break, continuously, put away", mode: SystemContext.TenMinBreak, loops: -1, putAway: true,
              rest: "tenMinBreak", then: SereloController.StatusStart, loopsLeft: -1 },
            { tag: "lock", mode: SystemContext.MonitorLock, loops: 2, putAway: false,
              rest: "monitorLock", then: SereloController.StatusReady, loopsLeft: 2 }
        ]
    }

    function test_timerCycle(data) {
        const workLength = 600000
        const forced = data.rest !== ""
        SystemContext.currentSereloMode = data.mode
        SystemContext.countDownLoopCount = data.loops
        SystemContext.breakTime = 300000
        SystemContext.timerStartMinimize = data.putAway
        SystemContext.floatingWindowEnable = true
        startedWindow()
        const name = data.tag.replace(/[ ,]+/g, "-")
        checkStatus(SereloController.StatusReady)

        // The length as the spin box sets it; the start stores it.
        SereloController.countDownTime = workLength
        mouseClick(findChild(mainPage(), "startButton"))
        checkStatus(SereloController.StatusStart)
        compare(SystemContext.startCountDownTime, workLength)
        compare(window.visibility !== Window.Windowed, data.putAway, "put away on the start")
        compare(FloatingWindow.visible, data.putAway, "the badge stands for the window")
        TestClock.advance(1000, 1000)
        shootProgram("Running-" + name)

        countDownTo(301000)
        checkWarning(forced ? "fiveMinReminder" : "", name + "-FiveMinutes")
        countDownTo(61000)
        checkWarning(forced ? "oneMinReminder" : "", name + "-OneMinute")

        if (!forced) {
            countDownTo(1000)
            TestClock.advance(1000, 1000)
            compare(ReminderWindow.state, "breakReminder")
            TestClock.advance(1000, 100)
            shootWindow(ReminderWindow, name + "-BreakReminder")
            verify(!SereloWindow.visible)
            // The reminder shows for 11 s and goes; the next countdown runs meanwhile.
            TestClock.advance(10000, 100)
            ProgramWindows.passClosing(test, [ReminderWindow])
        } else {
            countDownTo(6000)
            checkStatus(SereloController.StatusFinalSec)
            checkWarning("fiveSecCountdown", name + "-FiveSeconds")
            shootProgram("FinalSeconds-" + name)
            countDownTo(0)
            checkStatus(SereloController.StatusFinalSec)
            // The overlay's animation plays on the real clock; the break comes half a second
            // after it has gone.
            tryVerify(() => ReminderWindow.state === "", 15000, "the last seconds' overlay goes")
            verify(!SereloWindow.visible, "not while the overlay goes")
            TestClock.advance(500, 100)
            verify(SereloWindow.visible, "the break begins when the last seconds' overlay has gone")
            compare(SereloWindow.state, data.rest)
            checkStatus(SereloController.StatusRest)
            verify(!FloatingWindow.visible, "no badge over the break")
            tryVerify(() => !ReminderWindow.visible, 2000, "the overlay goes before the break")
            // The band rises, then the way out shows.
            TestClock.advance(1000, 100)
            shootWindow(SereloWindow, name + "-Rest")
            shootProgram("Rest-" + name)
            if (data.mode === SystemContext.TenMinBreak) {
                TestClock.advance(SereloController.breakRemainingTime, 1000)
            } else {
                const button = findChild(SereloWindow.contentItem, "unlockButton")
                mouseClick(button)
                findChild(SereloWindow.contentItem, "answerField").text = String(SereloQuiz.answer)
                shootWindow(SereloWindow, name + "-Answered")
                mouseClick(button)
            }
            ProgramWindows.passClosing(test, [SereloWindow])
        }

        checkStatus(data.then)
        compare(SystemContext.countDownLoopCount, data.loopsLeft)
        if (data.then === SereloController.StatusReady)
            compare(SereloController.countDownTime, workLength, "ready for a whole countdown")
        else
            verify(SereloController.countDownTime > workLength - 15000, "the next countdown has begun")
        compare(FloatingWindow.visible, data.putAway && data.then === SereloController.StatusStart,
                "the next countdown put away again")
        shootProgram("After-" + name)
    }

    name: "MainWindow"
    when: windowShown
    visible: true
    width: 10
    height: 10

    Recorder {
        id: recorder
    }

    Item {
        id: quitStandIn

        function quitNow() {
            test.quitRequests += 1
        }
    }
}
