import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0
import "../PeriodLabels.js" as PeriodLabels

// The report cards show the numbers they are given, in the report's units.
TestCase {
    id: test

    name: "ReportCards"
    width: 500
    height: 900
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    Component {
        id: timeLabel

        ReportTimeLabel {}
    }

    Component {
        id: frequencyLabel

        ReportFrequencyLabel {}
    }

    Component {
        id: timeBarInfo

        SereloTimeBarInfo {
            titleText: "Screen time"
            messageText: "You're averaging less screen time this week than you did last week."
            thisTimeText: "This week"
            lastTimeText: "Last week"
        }
    }

    Component {
        id: suggestion

        SuggestionInfo {
            titleText: "Rest your eyes"
            infoText: "Take a break every 30 minutes to look into the distance."
        }
    }

    Component {
        id: infoButton

        InfoButton {
            titleText: "Screen Time"
            infoText: "Appropriate"
            timeTextVisable: true
            dateValue: new Date(2026, 2, 3, 15, 5)
        }
    }

    Component {
        id: screenTimeInfo

        ScreenTimeInfo {
            settingGoalValue: 2
            screenTimes: [1.5, 3, 0, 2.75, 0, 0, 0]
            todayScreenTime: 9900
            hightLightDate: 3
        }
    }

    Component {
        id: timesChart

        TimesChartView {
            titleText: "Light reminders"
            titleTimeText: "Mar 3 - Mar 9"
            values: [1, 0, 3, 0, 2, 0, 1]
            timeChartViewhightLightDate: 2
        }
    }

    function show(component, properties) {
        const item = createTemporaryObject(component, test, properties ?? {})
        verify(item)
        return item
    }

    function shoot(item, name) {
        Screenshots.requestFrame(item)
        waitForRendering(item)
        grabImage(item).save(Screenshots.path(name))
    }

    function test_timeLabel_data() {
        return [
            { tag: "hour and two minutes", seconds: 3725, hours: "01", minutes: "02" },
            { tag: "nothing", seconds: 0, hours: "00", minutes: "00" },
            { tag: "seconds dropped", seconds: 3599, hours: "00", minutes: "59" },
            { tag: "last two digits of the hours", seconds: 125 * 3600 + 60, hours: "25", minutes: "01" }
        ]
    }

    function test_timeLabel(data) {
        const label = show(timeLabel, { seconds: data.seconds })
        compare(findChild(label, "hours").text, data.hours)
        compare(findChild(label, "minutes").text, data.minutes)
    }

    function test_frequencyLabel_data() {
        return [
            { tag: "whole", times: 4, shown: "4", unit: "times" },
            { tag: "one", times: 1, shown: "1", unit: "time" },
            { tag: "rounded to one decimal", times: 2.25, shown: "2.3", unit: "times" },
            { tag: "one decimal kept", times: 0.5, shown: "0.5", unit: "times" },
            { tag: "zero", times: 0, shown: "0", unit: "times" }
        ]
    }

    function test_frequencyLabel(data) {
        const label = show(frequencyLabel, { times: data.times })
        compare(findChild(label, "number").text, data.shown)
        compare(findChild(label, "unit").text, data.unit)
        verify(!findChild(label, "unitBefore").visible)
    }

    function test_timeBarInfoBars_data() {
        return [
            { tag: "this longer", now: 7200, last: 3600, nowWidth: 420, lastWidth: 210,
              nowLabel: Theme.thisTimeBarLabelColor },
            { tag: "last longer", now: 900, last: 3600, nowWidth: 105, lastWidth: 420,
              nowLabel: Theme.thisTimeBarLabelColor },
            { tag: "this period too short for its label", now: 180, last: 3600, nowWidth: 21, lastWidth: 420,
              nowLabel: Theme.thisTimeBarColor },
            { tag: "nothing this period", now: 0, last: 3600, nowWidth: 0, lastWidth: 420,
              nowLabel: Theme.thisTimeBarColor },
            { tag: "nothing at all", now: 0, last: 0, nowWidth: 0, lastWidth: 0,
              nowLabel: Theme.thisTimeBarColor }
        ]
    }

    function test_timeBarInfoBars(data) {
        const card = show(timeBarInfo, { thisTotalValue: data.now, lastTotalValue: data.last })
        const thisPeriod = findChild(card, "thisPeriod")
        const lastPeriod = findChild(card, "lastPeriod")
        compare(findChild(thisPeriod, "track").width, data.nowWidth)
        compare(findChild(lastPeriod, "track").width, data.lastWidth)
        compare(thisPeriod.labelColor, data.nowLabel)
        compare(findChild(thisPeriod, "track").color, Theme.thisTimeBarColor)
        compare(findChild(lastPeriod, "track").color, Theme.lastTimeBarColor)
        shoot(card, "SereloTimeBarInfo-" + data.tag.replace(/ /g, "-"))
    }

    function test_periodLabelPlacement_data() {
        const wide = "The week that began on the first Sunday of the month and ended on Saturday, "
                   + "which this label names in full so that no card is wide enough for it"
        return [
            { tag: "both in their bars", now: 7200, last: 3600, nowInBar: true, lastInBar: true },
            { tag: "short bar", now: 7200, last: 180, nowInBar: true, lastInBar: false },
            { tag: "no bar", now: 0, last: 3600, nowInBar: false, lastInBar: true },
            { tag: "no bars at all", now: 0, last: 0, nowInBar: false, lastInBar: false },
            { tag: "label wider than the card", now: 7200, last: 180, lastText: wide, nowInBar: true,
              lastInBar: false }
        ]
    }

    function test_periodLabelPlacement(data) {
        const card = show(timeBarInfo, { thisTotalValue: data.now, lastTotalValue: data.last,
                                         lastTimeText: data.lastText ?? "Last week" })
        Screenshots.requestFrame(card)
        waitForRendering(card)
        const expected = { thisPeriod: data.nowInBar, lastPeriod: data.lastInBar }
        for (const name in expected) {
            const period = findChild(card, name)
            compare(period.labelInBar, expected[name], name)
            const misplaced = PeriodLabels.misplacement(period, findChild(period, "track"), findChild(period, "label"))
            compare(misplaced, "", name)
        }
        shoot(card, "SereloTimeBarInfo-labels-" + data.tag.replace(/ /g, "-"))
    }

    function test_timeBarHeadline_data() {
        return [
            { tag: "time", title: ReportTimeBar.Time },
            { tag: "frequency", title: ReportTimeBar.Frequency },
            { tag: "percentage", title: ReportTimeBar.Percentage }
        ]
    }

    function test_timeBarHeadline(data) {
        const card = show(timeBarInfo, { thisTotalValue: 75, lastTotalValue: 60, showTitle: data.title })
        const thisPeriod = findChild(card, "thisPeriod")
        for (const headline of ["time", "frequency", "percentage"])
            compare(findChild(thisPeriod, headline + "Headline").visible, headline === data.tag, headline)
        compare(findChild(thisPeriod, "percentageHeadline").text, "75%")
        shoot(card, "SereloTimeBarInfo-headline-" + data.tag)
    }

    function test_suggestionButton() {
        const card = show(suggestion)
        const clicks = createTemporaryObject(spy, test, { target: card, signalName: "buttonClicked" })
        const button = findChild(card, "tryButton")
        compare(button.text, "Try now")
        compare(button.width, card.width - 40)
        mouseClick(button)
        compare(clicks.count, 1)
        shoot(card, "SuggestionInfo")
        card.buttonEnable = false
        mouseClick(button)
        compare(clicks.count, 1)
        shoot(card, "SuggestionInfo-disabled")
    }

    function test_infoButton_data() {
        return [
            { tag: "enabled", hovered: false, border: Theme.infoButtonBackgroundColor,
              time: Theme.infoButtonTimeEnabledColor },
            { tag: "hovered", hovered: true, border: Theme.infoButtonBorderHoveredColor,
              time: Theme.infoButtonTimeHoveredColor }
        ]
    }

    function test_infoButton(data) {
        const button = show(infoButton)
        if (data.hovered)
            mouseMove(button, 40, 40)
        compare(findChild(button, "frame").border.color, data.border)
        compare(findChild(button, "time").color, data.time)
        compare(findChild(button, "time").text, "3:05 PM")
        shoot(button, "InfoButton-" + data.tag)
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function test_infoButtonTotalTime() {
        const button = show(infoButton, { showTotalTime: true, totalSeconds: 3725 })
        verify(!findChild(button, "info").visible)
        compare(findChild(button, "hours").text, "01")
        shoot(button, "InfoButton-total-time")
    }

    function test_screenTimeInfo() {
        const card = show(screenTimeInfo)
        const chart = findChild(card, "chart")
        compare(chart.values, [1.5, 3, 0, 2.75, 0, 0, 0])
        compare(chart.goalValue, 2)
        compare(chart.hightLightDate, 3)
        compare(chart.isShowScreenTime, true)
        compare(findChild(card, "hours").text, "02")
        compare(findChild(card, "minutes").text, "45")
        const goal = findChild(card, "goalSetting")
        compare(goal.width, goal.labelContentWidth + 41)
        shoot(card, "ScreenTimeInfo")
    }

    function test_timesChart() {
        const card = show(timesChart)
        compare(findChild(card, "number").text, "7")
        const chart = findChild(card, "chart")
        compare(chart.isShowScreenTime, false)
        compare(chart.hightLightDate, 2)
        compare(chart.yMaxValue, 5)
        shoot(card, "TimesChartView")
    }

    Component {
        id: spy

        SignalSpy {}
    }
}
