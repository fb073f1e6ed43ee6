import QtQuick
import QtTest
import SystemContext 1.0
import Serelo.Common 1.0

// The texts the interface shows for monitor and report values, and the monitor facts
// the pages are laid out by.
TestCase {
    name: "Context"

    function test_printColorModeName_data() {
        return [
            { tag: "translated mode", mode: "Low Blue Light", shown: "Low Blue Light" },
            { tag: "first listed", mode: "Care Mode", shown: "Care Mode" },
            { tag: "name of a standard", mode: "sRGB", shown: "sRGB" },
            { tag: "maker's own name", mode: "Rec. 709", shown: "Rec. 709" },
            { tag: "other letter case", mode: "standard", shown: "Unsupported" },
            { tag: "unknown", mode: "Vivid", shown: "Unsupported" },
            { tag: "empty", mode: "", shown: "Unsupported" },
            { tag: "missing", mode: undefined, shown: "Unsupported" }
        ]
    }

    function test_printColorModeName(data) {
        compare(Context.printColorModeName(data.mode), data.shown)
    }

    function test_getLDName_data() {
        return [
            { tag: "LD", variant: "LD", shown: "L.D." },
            { tag: "LD+", variant: "LD+", shown: "L.D.+" },
            { tag: "none", variant: "none", shown: "L.D." },
            { tag: "missing", variant: undefined, shown: "L.D." }
        ]
    }

    function test_getLDName(data) {
        compare(Context.getLDName(data.variant), data.shown)
    }

    function test_printFullMonthName_data() {
        return [
            { tag: "first", month: "January", shown: "January" },
            { tag: "last", month: "December", shown: "December" },
            { tag: "abbreviation", month: "Jan", shown: "" },
            { tag: "lower case", month: "march", shown: "" },
            { tag: "missing", month: undefined, shown: "" }
        ]
    }

    function test_printFullMonthName(data) {
        compare(Context.printFullMonthName(data.month), data.shown)
    }

    function test_printPastDayRange_data() {
        return [
            { tag: "within a month", range: "Mar 3 - Mar 9", shown: "Mar 3 - Mar 9" },
            { tag: "across months", range: "Dec 28 - Jan 3", shown: "Dec 28 - Jan 3" },
            { tag: "abbreviation alone", range: "May", shown: "May" },
            { tag: "no month first", range: "3 Mar - 9 Mar", shown: "" },
            { tag: "full month name first", range: "March 3 - 9", shown: "March 3 - 9" },
            { tag: "too short", range: "Ma", shown: "" },
            { tag: "empty", range: "", shown: "" },
            { tag: "missing", range: undefined, shown: "" }
        ]
    }

    function test_printPastDayRange(data) {
        compare(Context.printPastDayRange(data.range), data.shown)
    }

    function test_printScreenChartViewName_data() {
        return [
            { tag: "Sunday", day: "Su", shown: "Su" },
            { tag: "Saturday", day: "Sa", shown: "Sa" },
            { tag: "three letters", day: "Sun", shown: "" },
            { tag: "lower case", day: "mo", shown: "" },
            { tag: "missing", day: undefined, shown: "" }
        ]
    }

    function test_printScreenChartViewName(data) {
        compare(Context.printScreenChartViewName(data.day), data.shown)
    }

    function test_printTime_data() {
        return [
            { tag: "afternoon", time: "3:05 PM", shown: "3:05 PM" },
            { tag: "morning", time: "11:59 AM", shown: "11:59 AM" },
            { tag: "24-hour clock", time: "15:05", shown: "15:05" },
            { tag: "marker not at the end", time: "PM 3:05", shown: "PM 3:05" },
            { tag: "empty", time: "", shown: "" }
        ]
    }

    function test_printTime(data) {
        compare(Context.printTime(data.time), data.shown)
    }

    function test_sensorComments_data() {
        const light = Config.AttachArea.AmbientLightPage
        const distance = Config.AttachArea.ScreenDistancePage
        return [
            { tag: "light 7", page: light, times: 7, shown: "Often too dim" },
            { tag: "light 6", page: light, times: 6, shown: "Sometimes too dim" },
            { tag: "light 4", page: light, times: 4, shown: "Sometimes too dim" },
            { tag: "light 3", page: light, times: 3, shown: "Appropriate" },
            { tag: "light 0", page: light, times: 0, shown: "Appropriate" },
            { tag: "light 6.5", page: light, times: 6.5, shown: "Often too dim" },
            { tag: "light 3.5", page: light, times: 3.5, shown: "Sometimes too dim" },
            { tag: "distance 7", page: distance, times: 7, shown: "Often too close" },
            { tag: "distance 6", page: distance, times: 6, shown: "Sometimes too close" },
            { tag: "distance 3", page: distance, times: 3, shown: "Appropriate" },
            { tag: "other page", page: Config.AttachArea.ScreenTimePage, times: 7, shown: "" }
        ]
    }

    function test_sensorComments(data) {
        compare(Context.sensorComments(data.page, data.times), data.shown)
    }

    function test_intervalComments_data() {
        const week = Config.ReportPreiod.Week
        const month = Config.ReportPreiod.Month
        const breaks = Config.AttachArea.AchievementBreaksPage
        const light = Config.AttachArea.AmbientLightPage
        const blue = Config.AttachArea.BlueLightProtectionPage
        const screen = Config.AttachArea.ScreenTimePage
        const distance = Config.AttachArea.ScreenDistancePage
        return [
            { tag: "breaks above", page: breaks, now: 61, last: 50, period: month,
              shown: "Your break rate has increased compared to last month." },
            { tag: "breaks at", page: breaks, now: 60, last: 50, period: month,
              shown: "Your break rate remains the same compared to last month." },
            { tag: "breaks at below", page: breaks, now: 40, last: 50, period: week,
              shown: "Your break rate remains the same compared to last week." },
            { tag: "breaks below", page: breaks, now: 39, last: 50, period: week,
              shown: "Your break rate has decreased compared to last week." },
            { tag: "light above", page: light, now: 5, last: 2, period: month,
              shown: "The number of light reminders this month has increased compared to last month." },
            { tag: "light at", page: light, now: 4, last: 2, period: month,
              shown: "The stability of ambient light for this month remains the same compared to last month." },
            { tag: "light below", page: light, now: 0, last: 3, period: month,
              shown: "The number of light reminders this month has decreased compared to last month." },
            { tag: "light by week", page: light, now: 9, last: 0, period: week, shown: "" },
            { tag: "blue light above", page: blue, now: 7201, last: 3600, period: week,
              shown: "The blue light protection rate this week has increased significantly compared to last week." },
            { tag: "blue light at", page: blue, now: 0, last: 3600, period: month,
              shown: "The blue light protection rate this month is nearly the same as last month." },
            { tag: "blue light below", page: blue, now: 0, last: 3601, period: month,
              shown: "The blue light protection rate this month has decreased significantly compared to last month." },
            { tag: "screen time above", page: screen, now: 3601, last: 0, period: month,
              shown: "You're averaging more screen time this month than you did last month." },
            { tag: "screen time at", page: screen, now: 3600, last: 0, period: week,
              shown: "You're averaging the same screen time this week than you did last week." },
            { tag: "screen time below", page: screen, now: 0, last: 3601, period: week,
              shown: "You're averaging less screen time this week than you did last week." },
            { tag: "distance above", page: distance, now: 3, last: 0, period: month,
              shown: "The number of distance reminders this month has increased compared to last month." },
            { tag: "distance at below", page: distance, now: 0, last: 2, period: month,
              shown: "The stability of screen distance for this month remains the same compared to last month." },
            { tag: "distance by week", page: distance, now: 0, last: 9, period: week, shown: "" },
            { tag: "page without comparison", page: Config.AttachArea.SettingsPage, now: 99, last: 0,
              period: month, shown: "" },
            { tag: "unknown period", page: screen, now: 99999, last: 0, period: 7, shown: "" }
        ]
    }

    function test_intervalComments(data) {
        compare(Context.intervalComments(data.page, data.now, data.last, data.period), data.shown)
    }

    // The monitor list is built once, on the queue of the application context.
    function monitorNamed(name) {
        if (SystemContext.monitorModelList.length === 0) {
            SystemContext.updateMonitorModelList()
            tryVerify(() => !SystemContext.monitorModelListIsBusy && SystemContext.monitorModelList.length === 2,
                      20000, "the simulated monitors are listed")
        }
        return SystemContext.monitorModelList.find(model => model.modelName === name)
    }

    function test_currentMonitorFacts_data() {
        return [
            { tag: "no monitor", monitor: "", landscape: false, supported: false },
            { tag: "maker's monitor", monitor: "E27SX", landscape: true, supported: true },
            { tag: "other maker's monitor", monitor: "Device 1", landscape: true, supported: false }
        ]
    }

    function test_currentMonitorFacts(data) {
        const model = data.monitor === "" ? null : monitorNamed(data.monitor)
        verify(data.monitor === "" || model, "the monitor " + data.monitor + " is listed")
        SystemContext.currentMonitorModel = model
        compare(Context.isUiLandscape, data.landscape)
        compare(Context.isModelSupported, data.supported)
    }

    function cleanupTestCase() {
        SystemContext.currentMonitorModel = null
    }
}
