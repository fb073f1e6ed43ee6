import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Report 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../PeriodLabels.js" as PeriodLabels
import "../SimulatedMonitors.js" as SimulatedMonitors

// The report pages over a usage report that stands at Wednesday, 16 December 2026,
// 15:00, with a store prepared for that week, the week before, December and November
// (data/report-store.json), on the maker's monitor with both sensors.
TestCase {
    id: test

    function initTestCase() {
        SystemContext.screenGoalTime = 2
        SystemContext.currentMonitorModel = SimulatedMonitors.named(test, SystemContext, SimulatedMonitors.sensorMonitor)
        verify(SystemContext.currentMonitorModel.lightEnable && SystemContext.currentMonitorModel.distanceEnable)
        // As the main window does when a report page becomes current.
        SereloReportControl.updateBlueLightTime()
    }

    function cleanupTestCase() {
        SystemContext.currentMonitorModel = null
    }

    function init() {
        SystemContext.lowLightReminder = false
        SystemContext.distanceReminder = false
        Context.attachAreaIndex = Config.AttachArea.SereloReportPage
        recorder.clear()
        reminders.clear()
    }

    function makePage(component, name) {
        const page = createTemporaryObject(component, test)
        verify(page)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        grabImage(page).save(Screenshots.path("Report-" + name + "-" + SystemContext.currentTheme))
        return page
    }

    // The page scrolled to the end, for the cards below the first screen.
    function shootEnd(page, name) {
        const view = findChild(page, "cardView")
        view.contentY = Math.max(view.contentHeight - view.height, 0)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        grabImage(page).save(Screenshots.path("Report-" + name + "-end-" + SystemContext.currentTheme))
    }

    function card(page, name) {
        const found = findChild(page, name)
        verify(found, "the page has " + name)
        return found
    }

    function test_overviewShowsTodayAndTheVerdicts() {
        const page = makePage(overview, "Overview")
        compare(card(page, "screenTimeCard").totalSeconds, 5400)
        compare(card(page, "blueLightCard").infoText, "50%")
        compare(card(page, "breaksCard").infoText, "60%")
        compare(card(page, "ambientLightCard").infoText, "Sometimes too dim")
        compare(card(page, "screenDistanceCard").infoText, "Appropriate")
        for (const name of ["screenTimeCard", "blueLightCard", "breaksCard"])
            compare(findChild(card(page, name), "time").text, "3:00 PM")
        verify(["screenTimeCard", "blueLightCard", "breaksCard", "ambientLightCard", "screenDistanceCard"]
               .every(name => card(page, name).visible))
    }

    function test_overviewHidesTheSensorCardsWithoutSensors() {
        SystemContext.currentMonitorModel = SimulatedMonitors.named(test, SystemContext, "Device 1")
        const page = makePage(overview, "Overview-no-sensors")
        verify(card(page, "screenTimeCard").visible && card(page, "blueLightCard").visible)
        verify(!card(page, "breaksCard").visible)
        verify(!card(page, "ambientLightCard").visible)
        verify(!card(page, "screenDistanceCard").visible)
        SystemContext.currentMonitorModel = SimulatedMonitors.named(test, SystemContext, SimulatedMonitors.sensorMonitor)
    }

    function test_overviewCardOpensItsPage_data() {
        return [
            { tag: "screen time", card: "screenTimeCard", page: Config.AttachArea.ScreenTimePage,
              event: SereloDataCollection.SCREENTIME_CLICK },
            { tag: "blue light", card: "blueLightCard", page: Config.AttachArea.BlueLightProtectionPage,
              event: SereloDataCollection.BLUELIGHTPROCTION_CLICK },
            { tag: "breaks", card: "breaksCard", page: Config.AttachArea.AchievementBreaksPage,
              event: SereloDataCollection.ACHIEVEMENTRATOFBREAKS_CLICK },
            { tag: "ambient light", card: "ambientLightCard", page: Config.AttachArea.AmbientLightPage,
              event: SereloDataCollection.STABILITYOFAMBIENTLIGHT_CLICK },
            { tag: "screen distance", card: "screenDistanceCard", page: Config.AttachArea.ScreenDistancePage,
              event: SereloDataCollection.STABILITYOFSCREENDISTANCE_CLICK }
        ]
    }

    function test_overviewCardOpensItsPage(data) {
        const page = makePage(overview, "Overview")
        const target = card(page, data.card)
        findChild(page, "cardView").contentY = target.y
        Screenshots.requestFrame(page)
        waitForRendering(page)
        mouseClick(target)
        compare(Context.attachAreaIndex, data.page)
        compare(recorder.calls, [["sereloReport", data.event, "", ""]])
    }

    function test_backButtons_data() {
        return [
            { tag: "overview", component: overview, back: Config.AttachArea.SettingsPage },
            { tag: "detail", component: screenTime, back: Config.AttachArea.SereloReportPage }
        ]
    }

    function test_backButtons(data) {
        const page = createTemporaryObject(data.component, test)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        Context.attachAreaIndex = Config.AttachArea.ScreenDistancePage
        mouseClick(findChild(page, "backButton"))
        compare(Context.attachAreaIndex, data.back)
    }

    function test_screenTimeAgainstTheGoalAndThePeriods() {
        const page = makePage(screenTime, "ScreenTime")
        const info = card(page, "screenTimeInfo")
        compare(info.screenTimes, [1, 3.5, 2, 1.5, 0, 0, 0])
        compare(info.hightLightDate, 3, "Wednesday")
        compare(info.todayScreenTime, 5400)
        compare(card(page, "weekComparison").messageText,
                "You're averaging more screen time this week than you did last week.")
        compare(card(page, "monthComparison").messageText,
                "You're averaging the same screen time this month than you did last month.")
        compare(card(page, "monthComparison").thisTimeText, "December")
        compare(card(page, "monthComparison").lastTimeText, "November")
        shootEnd(page, "ScreenTime")
    }

    // The week's longest day is 3.5 hours.
    function test_screenTimeAxisTop_data() {
        return [
            { tag: "goal below the longest day", goal: 1, top: 6 },
            { tag: "goal 2", goal: 2, top: 6 },
            { tag: "goal 3", goal: 3, top: 6 },
            { tag: "goal above the longest day", goal: 4, top: 4 },
            { tag: "goal 8", goal: 8, top: 8 },
            { tag: "goal a whole day", goal: 24, top: 24 }
        ]
    }

    function test_screenTimeAxisTop(data) {
        SystemContext.screenGoalTime = data.goal
        const page = createTemporaryObject(screenTime, test)
        compare(findChild(card(page, "screenTimeInfo"), "chart").yMaxValue, data.top)
        SystemContext.screenGoalTime = 2
    }

    function test_blueLightShareAndPeriods() {
        const page = makePage(blueLight, "BlueLight")
        compare(card(page, "todayTime").seconds, 2700)
        compare(card(page, "percentageCard").infoText, "50%")
        compare(card(page, "shields").children.length - 1, 3, "three shields and their repeater")
        compare(card(page, "weekComparison").messageText,
                "The blue light protection rate this week is nearly the same as last week.")
        compare(card(page, "monthComparison").messageText,
                "The blue light protection rate this month has decreased significantly compared to last month.")
        shootEnd(page, "BlueLight")
    }

    function test_breaksOfTheDayAndThePeriods() {
        const page = makePage(breaks, "Breaks")
        compare(card(page, "breakChart").detectBreakTime, SereloReportControl.breakTimeArrary)
        compare(card(page, "rateCard").infoText, "60%")
        // 55 % this week against 45 %: a difference of exactly the threshold is no change.
        compare(card(page, "weekComparison").messageText, "Your break rate remains the same compared to last week.")
        compare(card(page, "monthComparison").messageText, "Your break rate has increased compared to last month.")
        shootEnd(page, "Breaks")
    }

    function test_sensorPages_data() {
        return [
            { tag: "ambient light", component: ambientLight, name: "AmbientLight", verdict: "Sometimes too dim",
              counts: [0, 0, 0, 1, 2, 1, 2],
              month: "The number of light reminders this month has increased compared to last month." },
            // Two fewer than last month: exactly the threshold, so no change.
            { tag: "screen distance", component: screenDistance, name: "ScreenDistance", verdict: "Appropriate",
              counts: [0, 0, 0, 0, 1, 0, 1],
              month: "The stability of screen distance for this month remains the same compared to last month." }
        ]
    }

    function test_sensorPages(data) {
        const page = makePage(data.component, data.name)
        compare(card(page, "verdict").text, data.verdict)
        compare(card(page, "countChart").values, data.counts)
        compare(card(page, "countChart").timeChartViewxlabels, ["Th", "Fr", "Sa", "Su", "Mo", "Tu", "We"])
        compare(card(page, "countChart").timeChartViewhightLightDate, 6)
        compare(card(page, "monthComparison").messageText, data.month)
        shootEnd(page, data.name)
    }

    // Each period's label stays on its bar or beside it, inside the card, whatever the
    // stored periods make of the bars' lengths.
    function test_comparisonLabelsStayInTheirArea_data() {
        return [
            { tag: "screen time", component: screenTime },
            { tag: "blue light", component: blueLight },
            { tag: "breaks", component: breaks },
            { tag: "ambient light", component: ambientLight },
            { tag: "screen distance", component: screenDistance }
        ]
    }

    function test_comparisonLabelsStayInTheirArea(data) {
        const page = createTemporaryObject(data.component, test)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        let shown = false
        for (const comparison of ["weekComparison", "monthComparison"]) {
            const found = findChild(page, comparison)
            if (!found || !found.visible)
                continue
            shown = true
            for (const name of ["thisPeriod", "lastPeriod"]) {
                const period = findChild(found, name)
                const misplaced = PeriodLabels.misplacement(period, findChild(period, "track"),
                                                            findChild(period, "label"))
                compare(misplaced, "", comparison + " " + name)
            }
        }
        verify(shown, "the page compares periods")
    }

    // A period far shorter than the other keeps its label beside its bar, readable on the
    // card in the page's theme.
    function test_shortBarKeepsItsLabelReadable_data() {
        return [
            { tag: "this period short", now: 180, last: 7200, shortPeriod: "thisPeriod", longPeriod: "lastPeriod",
              shortColor: Theme.thisTimeBarColor },
            { tag: "last period short", now: 7200, last: 180, shortPeriod: "lastPeriod", longPeriod: "thisPeriod",
              shortColor: Theme.lastTimeBarLabelColor }
        ]
    }

    function test_shortBarKeepsItsLabelReadable(data) {
        const comparison = createTemporaryObject(shortBars, test,
                                                 { thisTotalValue: data.now, lastTotalValue: data.last })
        Screenshots.requestFrame(comparison)
        waitForRendering(comparison)
        const shortPeriod = findChild(comparison, data.shortPeriod)
        verify(!shortPeriod.labelInBar)
        verify(findChild(comparison, data.longPeriod).labelInBar)
        compare(shortPeriod.labelColor, data.shortColor)
        for (const name of ["thisPeriod", "lastPeriod"]) {
            const period = findChild(comparison, name)
            compare(PeriodLabels.misplacement(period, findChild(period, "track"), findChild(period, "label")), "",
                    name)
        }
        grabImage(comparison).save(Screenshots.path("Report-ShortBar-" + data.tag.replace(/ /g, "-") + "-"
                                                    + SystemContext.currentTheme))
    }

    function test_reminderSuggestionSwitchesTheReminderOn_data() {
        return [
            { tag: "light", component: ambientLight, suggestion: "lightReminderSuggestion", property: "lowLightReminder",
              event: SereloDataCollection.LIGHT_REMINDER_TRYNOW, reminder: "openLowLightReminder" },
            { tag: "distance", component: screenDistance, suggestion: "distanceReminderSuggestion",
              property: "distanceReminder", event: SereloDataCollection.DISTANCE_REMINDER_TRYNOW,
              reminder: "openDistanceReminder" }
        ]
    }

    function test_reminderSuggestionSwitchesTheReminderOn(data) {
        const page = createTemporaryObject(data.component, test)
        const suggestion = card(page, data.suggestion)
        verify(suggestion.visible)
        findChild(page, "cardView").contentY = suggestion.y
        Screenshots.requestFrame(page)
        waitForRendering(page)
        const button = findChild(suggestion, "tryButton")
        compare(button.text, "Try now")
        mouseClick(button)

        compare(SystemContext[data.property], true)
        compare(recorder.calls, [["sereloReport", data.event, "", ""]])
        compare(reminders.count, 1)
        compare(reminders.signalArguments[0][0], data.reminder)
        verify(suggestion.visible, "the accepted suggestion stays on the page")
        compare(button.text, "processing")
        verify(!button.enabled)
    }

    function test_reminderSuggestionsHiddenWhileTheRemindersAreOn() {
        SystemContext.lowLightReminder = true
        SystemContext.distanceReminder = true
        verify(!card(createTemporaryObject(ambientLight, test), "lightReminderSuggestion").visible)
        verify(!card(createTemporaryObject(screenDistance, test), "distanceReminderSuggestion").visible)
    }

    function test_brightnessFeatureSuggestionSwitchesTheFeatureOn() {
        const monitor = SystemContext.currentMonitorModel
        monitor.displayLDOn = false
        tryCompare(monitor, "displayLDOn", false, 5000)
        const page = createTemporaryObject(ambientLight, test)
        const suggestion = card(page, "ldSuggestion")
        verify(suggestion.visible)
        findChild(page, "cardView").contentY = suggestion.y
        Screenshots.requestFrame(page)
        waitForRendering(page)
        mouseClick(findChild(suggestion, "tryButton"))

        compare(recorder.calls, [["sereloReport", SereloDataCollection.LD_TRYNOW, "", ""]])
        compare(reminders.count, 1)
        compare(reminders.signalArguments[0][0], "openLD")
        tryCompare(monitor, "displayLDOn", true, 5000)
        compare(findChild(suggestion, "tryButton").text, "processing")
        verify(!findChild(suggestion, "tryButton").enabled)
        verify(suggestion.visible)
        monitor.displayLDOn = false
        tryCompare(monitor, "displayLDOn", false, 5000)
    }

    width: Style.attachedAreaWidth
    height: Style.applicationHeight
    visible: true
    when: windowShown

    Component {
        id: overview

        SereloReportPage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: screenTime

        ScreenTimePage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: blueLight

        BlueLightProtectionPage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: breaks

        AchievementBreaksPage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: ambientLight

        AmbientLightPage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: screenDistance

        ScreenDistancePage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: shortBars

        SereloTimeBarInfo {
            titleText: "Screen Time"
            messageText: "You're averaging more screen time this week than you did last week."
            thisTimeText: "This week"
            lastTimeText: "Last week"
        }
    }

    Recorder {
        id: recorder
    }

    SignalSpy {
        id: reminders

        target: Context
        signalName: "openReminderWindow"
    }
}
