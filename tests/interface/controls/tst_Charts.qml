import QtQuick
import QtTest
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0

// The charts draw the values they are given: the axis fits them, and the bars and
// hours show at their places in their colours.
TestCase {
    id: test

    name: "Charts"
    width: 500
    height: 400
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    Component {
        id: barChart

        ScreenChartView {}
    }

    Component {
        id: dayStrip

        BreakChartView {}
    }

    function show(component, properties) {
        const chart = createTemporaryObject(component, test, properties)
        verify(chart)
        Screenshots.requestFrame(chart)
        waitForRendering(chart)
        return chart
    }

    function pixelIs(image, x, y, colour) {
        verify(Qt.colorEqual(image.pixel(x, y), colour),
               "pixel (" + x + ", " + y + ") is " + image.pixel(x, y) + ", not " + colour)
    }

    function test_axisTop_data() {
        return [
            { tag: "hours above the goal", screenTime: true, values: [1.5, 3, 0], goal: 2, top: 6, average: 2.25 },
            { tag: "hours past every step", screenTime: true, values: [25], goal: 8, top: 24, average: 25 },
            { tag: "hours on a step", screenTime: true, values: [6, 1], goal: 0, top: 10, average: 3.5 },
            { tag: "goal above the values", screenTime: true, values: [5, 3], goal: 8, top: 8, average: 4 },
            { tag: "goal equal to the largest", screenTime: true, values: [5, 3], goal: 5, top: 5, average: 4 },
            { tag: "counts", screenTime: false, values: [7, 0, 2], goal: 0, top: 9, average: 4.5 },
            { tag: "no counts", screenTime: false, values: [0, 0, 0], goal: 0, top: 2, average: 0 },
            { tag: "no values", screenTime: true, values: [], goal: 2, top: 2, average: 0 }
        ]
    }

    function test_axisTop(data) {
        const chart = show(barChart, { isShowScreenTime: data.screenTime, values: data.values, goalValue: data.goal })
        compare(chart.yMaxValue, data.top)
        compare(chart.average, data.average)
    }

    // A week without events still has an axis: the reminder charts count from 0 to the
    // largest count plus 2, the hour charts to the next step, and every bar has a height
    // (a flat axis would divide by zero).
    function test_axisOfFewOrNoEvents_data() {
        return [
            { tag: "counts, none", screenTime: false, values: [0, 0, 0, 0, 0, 0, 0], top: 2, labels: ["0", "2"] },
            { tag: "counts, one", screenTime: false, values: [0, 0, 1, 0, 0, 0, 0], top: 3, labels: ["0", "3"] },
            { tag: "counts, several", screenTime: false, values: [3, 0, 1, 4, 0, 2, 0], top: 6, labels: ["0", "6"] },
            { tag: "hours, none", screenTime: true, values: [0, 0, 0, 0, 0, 0, 0], top: 2, labels: ["0", "1h", "2h"] },
            { tag: "hours, one", screenTime: true, values: [0, 0, 0, 1.5, 0, 0, 0], top: 2, labels: ["0", "1h", "2h"] },
            { tag: "hours, several", screenTime: true, values: [3, 0, 7, 2, 0, 0, 0], top: 10, labels: ["0", "5h", "10h"] }
        ]
    }

    function test_axisOfFewOrNoEvents(data) {
        const chart = show(barChart, { isShowScreenTime: data.screenTime, values: data.values })
        compare(chart.yMaxValue, data.top)
        compare(chart.axisLabels, data.labels)
        verify(isFinite(chart.valueHeight), "value height " + chart.valueHeight)
        compare(chart.bars.length, data.values.length)
        chart.bars.forEach((bar, index) => {
            verify(isFinite(bar.y) && isFinite(bar.height), "bar " + index + " has a place")
            fuzzyCompare(bar.height, data.values[index] * 107.5 / data.top, 0.01)
        })
        grabImage(chart).save(Screenshots.path("ScreenChartView-axis-" + data.tag.replace(", ", "-")))
    }

    function test_axisFollowsNewValues() {
        const chart = show(barChart, { values: [1, 2] })
        compare(chart.yMaxValue, 4)
        chart.values = [10]
        compare(chart.yMaxValue, 12)
        chart.goalValue = 20
        compare(chart.yMaxValue, 20)
    }

    function test_countBars() {
        // 380 x 134: columns of 335.4 / 7 px from x 44.6, the sheet from y 7 to 114.5;
        // the axis top is 7, so one count is 107.5 / 7 px high.
        const chart = show(barChart, { values: [0, 5, 0, 2, 0, 0, 0], hightLightDate: 1 })
        const image = grabImage(chart)
        image.save(Screenshots.path("ScreenChartView-counts"))
        // The highlighted column's bar reaches from 114.5 up to 37.7.
        pixelIs(image, 116, 40, Theme.chartViewHighlightBarColor)
        pixelIs(image, 116, 112, Theme.chartViewHighlightBarColor)
        pixelIs(image, 116, 34, Theme.chartViewBackgroundColor)
        // The bar of 2 reaches up to 83.8.
        pixelIs(image, 212, 86, Theme.chartViewPassBarColor)
        pixelIs(image, 212, 80, Theme.chartViewBackgroundColor)
        // A day without count has no bar.
        pixelIs(image, 68, 100, Theme.chartViewBackgroundColor)
    }

    function test_emptyChartDrawsNoBars() {
        const chart = show(barChart, { values: [0, 0, 0, 0, 0, 0, 0] })
        const image = grabImage(chart)
        image.save(Screenshots.path("ScreenChartView-empty"))
        for (let column = 0; column < 7; ++column)
            pixelIs(image, Math.round(44.6 + (column + 0.5) * 335.4 / 7), 110, Theme.chartViewBackgroundColor)
    }

    function test_screenTimeLines() {
        // Axis top 6: the average of 2.25 h lies at y 74.2, the goal of 2 h at 78.7.
        const chart = show(barChart, { isShowScreenTime: true, values: [1.5, 3, 0, 0, 0, 0, 0], goalValue: 2,
                                       hightLightDate: 6 })
        const image = grabImage(chart)
        image.save(Screenshots.path("ScreenChartView-screen-time"))
        // Right of the last bar, where only the lines cross the sheet.
        const average = image.pixel(360, 74)
        verify(average.r === average.g && average.g === average.b && average.r < 0.9, "average line " + average)
        const goal = image.pixel(360, 79)
        verify(goal.g > goal.r && goal.g > goal.b, "goal line " + goal)
        pixelIs(image, 360, 90, Theme.chartViewBackgroundColor)
    }

    function test_hoverText_data() {
        return [
            { tag: "hours and minutes", hours: 2.75, shown: "2 hr 45 min" },
            { tag: "whole hours", hours: 1, shown: "1 hr 0 min" },
            { tag: "a fraction that falls short in binary", hours: 0.05, shown: "0 hr 3 min" },
            { tag: "seconds dropped", hours: 0.999, shown: "0 hr 59 min" }
        ]
    }

    function test_hoverText(data) {
        const chart = show(barChart, { isShowScreenTime: true })
        compare(chart.hoverText(data.hours), data.shown)
    }

    function test_hoverShowsTimeOfBar() {
        const chart = show(barChart, { isShowScreenTime: true, values: [0, 2.75], goalValue: 2 })
        const bar = findChild(chart, "barHover1")
        compare(bar.height, 2.75 * chart.valueHeight)
        mouseMove(bar, bar.width / 2, bar.height / 2)
        verify(bar.containsMouse)
        verify(!findChild(chart, "barHover0").containsMouse)
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function test_dayStrip() {
        // 418 x 67: hours of 418 / 24 px, the sheet from y 2 to 47.5.
        const hours = Array(24).fill(BreakChartView.On)
        hours[0] = BreakChartView.Break
        hours[3] = BreakChartView.Off
        hours[8] = BreakChartView.Break
        const chart = show(dayStrip, { detectBreakTime: hours })
        const image = grabImage(chart)
        image.save(Screenshots.path("BreakChartView"))
        const cell = 418 / 24
        pixelIs(image, Math.round(3 * cell + cell / 2), 25, Theme.chartViewBarColor)
        pixelIs(image, Math.round(5 * cell + cell / 2), 25, Theme.chartViewBackgroundColor)
        // A break marks its hour's left edge, 5 px wide, half of it at the first hour.
        pixelIs(image, Math.round(8 * cell), 25, Theme.chartViewHighlightBarColor)
        pixelIs(image, Math.round(8 * cell + cell / 2), 25, Theme.chartViewBackgroundColor)
        pixelIs(image, 1, 25, Theme.chartViewHighlightBarColor)
        pixelIs(image, 4, 25, Theme.chartViewBackgroundColor)
    }

    function test_dayStripDefaultsToAway() {
        const chart = show(dayStrip, {})
        const image = grabImage(chart)
        for (let hour = 0; hour < 24; ++hour)
            pixelIs(image, Math.round((hour + 0.5) * 418 / 24), 25, Theme.chartViewBarColor)
    }
}
