pragma Singleton
import QtQuick
import SystemContext 1.0
import SereloReportControl 1.0
import SereloAppUpdate 1.0
import Serelo.Theme 1.0

// The interface's navigation state and signal hub, and the texts shown for values
// that come from the monitor and the usage report. Documents reach the windows
// through these signals, so none of them needs to know the window singletons.
QtObject {
    id: context

    // Set by the main window at start.
    property Item actions
    property bool appInitiliazed: false
    property bool waitingUpdateMonitorList: false
    property int mainAreaIndex: Config.MainArea.WelComePage
    property int attachAreaIndex: Config.AttachArea.SettingsPage
    property bool attachAreaOpen: false
    property int currentSettingIndex: Config.Settings.General
    property string thisMonth: printFullMonthName(SereloReportControl.thisMonth)
    property string lastMonth: printFullMonthName(SereloReportControl.lastMonth)
    property string pass6DayName: printPastDayRange(SereloReportControl.pass6DayName)
    // The report day as the interface language writes a day of a month: its own order,
    // and the month in the form a date takes ("16 декабря", not "декабрь 16").
    //: %1 is today's date, written by the date format "MMMM dd" of this language
    property string todayInfo: qsTr("Today, %1").arg(reportDayText(SereloReportControl.thisMonth,
                                                                    SereloReportControl.currentDate))
    property var pass6DayArray: SereloReportControl.pass6DayArray
    // Made by the main window. The sound player is a control of "Serelo.Controls",
    // which imports this module, so it is held as the item it is.
    property SereloAppUpdate appUpdate
    property Item appAudio
    property QtObject appGdprContext
    readonly property bool isUiLandscape: {
        const screen = SystemContext.currentMonitorModel ? SystemContext.currentMonitorModel.screen : null
        return screen !== null && screen.geometry.width > screen.geometry.height
    }
    readonly property bool isAnimation: Theme.showSereloAnimation
    readonly property bool isModelSupported: SystemContext.currentMonitorModel !== null
                                             && SystemContext.currentMonitorModel.isModelSupported

    // Monitor picture modes shown under their own translated names.
    readonly property var translatedColorModes: [
        //: Monitor picture mode that protects the eyes
        QT_TR_NOOP("Care Mode"),
        //: Monitor picture mode for programming
        QT_TR_NOOP("Coding"),
        //: Monitor picture mode for people with colour vision deficiency
        QT_TR_NOOP("Color Weakness"),
        //: Monitor picture mode that looks like electronic paper
        QT_TR_NOOP("ePaper"),
        //: Monitor picture mode that saves energy; usually kept in Latin letters
        QT_TR_NOOP("ECO"),
        //: Monitor picture mode for first-person shooter games; kept as it is
        QT_TR_NOOP("FPS"),
        //: Monitor picture mode for games
        QT_TR_NOOP("Game"),
        //: Monitor picture mode that filters blue light
        QT_TR_NOOP("Low Blue Light"),
        //: Monitor picture mode of the maker; a name
        QT_TR_NOOP("Softblue"),
        //: Monitor picture mode for films
        QT_TR_NOOP("Movie"),
        //: Monitor picture mode for racing games
        QT_TR_NOOP("Racing Game"),
        //: Monitor picture mode for reading text
        QT_TR_NOOP("Reading"),
        //: Monitor picture mode: the standard settings
        QT_TR_NOOP("Standard"),
        //: Monitor picture mode the user has set up: user-defined, custom
        QT_TR_NOOP("User"),
        //: Monitor picture mode for films in a cinema look
        QT_TR_NOOP("Cinema")
    ]
    // Names of standards and of the maker's own modes, shown as they are in every language.
    readonly property var untranslatedColorModes: ["HDR", "Vividra", "Folivo", "Rec. 709", "RPG", "sRGB"]
    readonly property var fullMonthNames: [
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("January"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("February"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("March"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("April"),
        //: The month May: in English one word serves as its full and its short name
        QT_TR_NOOP("May"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("June"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("July"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("August"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("September"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("October"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("November"),
        //: Month name, standalone, as a report period's heading
        QT_TR_NOOP("December")
    ]
    readonly property var monthAbbreviations: [
        //: Short name of the month January, before a day in a date range
        QT_TR_NOOP("Jan"),
        //: Short name of the month February, before a day in a date range
        QT_TR_NOOP("Feb"),
        //: Short name of the month March, before a day in a date range
        QT_TR_NOOP("Mar"),
        //: Short name of the month April, before a day in a date range
        QT_TR_NOOP("Apr"),
        //: The month May: in English one word serves as its full and its short name
        QT_TR_NOOP("May"),
        //: Short name of the month June, before a day in a date range
        QT_TR_NOOP("Jun"),
        //: Short name of the month July, before a day in a date range
        QT_TR_NOOP("Jul"),
        //: Short name of the month August, before a day in a date range
        QT_TR_NOOP("Aug"),
        //: Short name of the month September, before a day in a date range
        QT_TR_NOOP("Sep"),
        //: Short name of the month October, before a day in a date range
        QT_TR_NOOP("Oct"),
        //: Short name of the month November, before a day in a date range
        QT_TR_NOOP("Nov"),
        //: Short name of the month December, before a day in a date range
        QT_TR_NOOP("Dec")
    ]
    readonly property var weekdayNames: [
        //: Sunday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Su"),
        //: Monday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Mo"),
        //: Tuesday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Tu"),
        //: Wednesday, shortest form, under a bar of a report chart
        QT_TR_NOOP("We"),
        //: Thursday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Th"),
        //: Friday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Fr"),
        //: Saturday, shortest form, under a bar of a report chart
        QT_TR_NOOP("Sa")
    ]
    readonly property var dayPeriods: [
        //: Afternoon marker after a time of the 12-hour clock
        QT_TR_NOOP("PM"),
        //: Morning marker after a time of the 12-hour clock
        QT_TR_NOOP("AM")
    ]

    // How the report pages compare this period with the last one: a difference above
    // the threshold has increased, one below its negative has decreased. A period
    // without a text gives the empty text.
    readonly property var intervalTexts: ({
        [Config.AttachArea.AchievementBreaksPage]: {
            threshold: 10,
            [Config.ReportPreiod.Month]: [
                QT_TR_NOOP("Your break rate has increased compared to last month."),
                QT_TR_NOOP("Your break rate has decreased compared to last month."),
                QT_TR_NOOP("Your break rate remains the same compared to last month.")
            ],
            [Config.ReportPreiod.Week]: [
                QT_TR_NOOP("Your break rate has increased compared to last week."),
                QT_TR_NOOP("Your break rate has decreased compared to last week."),
                QT_TR_NOOP("Your break rate remains the same compared to last week.")
            ]
        },
        [Config.AttachArea.AmbientLightPage]: {
            threshold: 2,
            [Config.ReportPreiod.Month]: [
                QT_TR_NOOP("The number of light reminders this month has increased compared to last month."),
                QT_TR_NOOP("The number of light reminders this month has decreased compared to last month."),
                QT_TR_NOOP("The stability of ambient light for this month remains the same compared to last month.")
            ]
        },
        [Config.AttachArea.BlueLightProtectionPage]: {
            threshold: 3600,
            [Config.ReportPreiod.Month]: [
                QT_TR_NOOP("The blue light protection rate this month has increased significantly compared to last month."),
                QT_TR_NOOP("The blue light protection rate this month has decreased significantly compared to last month."),
                QT_TR_NOOP("The blue light protection rate this month is nearly the same as last month.")
            ],
            [Config.ReportPreiod.Week]: [
                QT_TR_NOOP("The blue light protection rate this week has increased significantly compared to last week."),
                QT_TR_NOOP("The blue light protection rate this week has decreased significantly compared to last week."),
                QT_TR_NOOP("The blue light protection rate this week is nearly the same as last week.")
            ]
        },
        [Config.AttachArea.ScreenTimePage]: {
            threshold: 3600,
            [Config.ReportPreiod.Month]: [
                QT_TR_NOOP("You're averaging more screen time this month than you did last month."),
                QT_TR_NOOP("You're averaging less screen time this month than you did last month."),
                QT_TR_NOOP("You're averaging the same screen time this month than you did last month.")
            ],
            [Config.ReportPreiod.Week]: [
                QT_TR_NOOP("You're averaging more screen time this week than you did last week."),
                QT_TR_NOOP("You're averaging less screen time this week than you did last week."),
                QT_TR_NOOP("You're averaging the same screen time this week than you did last week.")
            ]
        },
        [Config.AttachArea.ScreenDistancePage]: {
            threshold: 2,
            [Config.ReportPreiod.Month]: [
                QT_TR_NOOP("The number of distance reminders this month has increased compared to last month."),
                QT_TR_NOOP("The number of distance reminders this month has decreased compared to last month."),
                QT_TR_NOOP("The stability of screen distance for this month remains the same compared to last month.")
            ]
        }
    })
    // The sensor report pages' verdicts on a reminder count: often, appropriate, sometimes.
    readonly property var sensorTexts: ({
        [Config.AttachArea.AmbientLightPage]: [
            //: Verdict on the past week: often the room was too dark
            QT_TR_NOOP("Often too dim"),
            //: Verdict on the past week: fine, within the right range
            QT_TR_NOOP("Appropriate"),
            //: Verdict on the past week: sometimes the room was too dark
            QT_TR_NOOP("Sometimes too dim")
        ],
        [Config.AttachArea.ScreenDistancePage]: [
            //: Verdict on the past week: often the user sat too close to the screen
            QT_TR_NOOP("Often too close"),
            //: Verdict on the past week: fine, within the right range
            QT_TR_NOOP("Appropriate"),
            //: Verdict on the past week: sometimes the user sat too close to the screen
            QT_TR_NOOP("Sometimes too close")
        ]
    })

    signal openSereloWindow(var state)
    signal closeSereloWindow
    signal openReminderWindow(var state)
    signal reminderWindowClosed(var state)
    signal openSelectWindow(var index)
    signal hideSelectWindow
    signal closeSelectWindow

    function printColorModeName(mode) {
        if (translatedColorModes.includes(mode))
            return qsTr(mode)
        if (untranslatedColorModes.includes(mode))
            return mode
        return qsTr("Unsupported")
    }

    // The shown name of the monitor's ambient-light brightness feature.
    function getLDName(mode) {
        return mode === "LD+" ? "L.D.+" : "L.D."
    }

    // A day of a month (the English month name and the day's number) in the interface
    // language. The year only has to allow every day, 29 February too.
    function reportDayText(month, day) {
        const index = fullMonthNames.indexOf(month)
        if (index < 0 || !(Number(day) > 0))
            return ""
        //: Date format of a day of a month (Qt date format: MMMM the month's name, d or dd the day), e.g. "d MMMM" or "M月d日"
        const format = qsTr("MMMM dd")
        return new Date(2000, index, Number(day)).toLocaleDateString(Qt.locale(SystemContext.uiLanguage), format)
    }

    // The words a language sets around a count ("%n times" given as "5 раз"), for a
    // host that draws the number apart from them: what stands before it and after it.
    function wordsAroundCount(countText, count) {
        const number = String(count)
        const at = countText.indexOf(number)
        return { before: countText.slice(0, at).trim(), after: countText.slice(at + number.length).trim() }
    }

    function printFullMonthName(month) {
        return fullMonthNames.includes(month) ? qsTr(month) : ""
    }

    // A day range such as "Mar 3 - Mar 9" with its first month translated.
    function printPastDayRange(range) {
        const text = String(range ?? "")
        const month = text.substring(0, 3)
        return monthAbbreviations.includes(month) ? text.replace(month, qsTr(month)) : ""
    }

    function printScreenChartViewName(day) {
        return weekdayNames.includes(day) ? qsTr(day) : ""
    }

    // A clock time with its day period ("PM", "AM") translated.
    function printTime(time) {
        const text = String(time ?? "")
        const period = dayPeriods.find(marker => text.endsWith(marker))
        return period === undefined ? text : text.replace(period, qsTr(period))
    }

    function sensorComments(page, times) {
        const texts = sensorTexts[page]
        if (texts === undefined)
            return ""
        if (times > 6)
            return qsTr(texts[0])
        if (times <= 3)
            return qsTr(texts[1])
        return qsTr(texts[2])
    }

    function intervalComments(page, thisTime, lastTime, timeName) {
        const comparison = intervalTexts[page]
        const texts = comparison === undefined ? undefined : comparison[timeName]
        if (texts === undefined)
            return ""
        const difference = thisTime - lastTime
        if (difference > comparison.threshold)
            return qsTr(texts[0])
        if (difference < -comparison.threshold)
            return qsTr(texts[1])
        return qsTr(texts[2])
    }
}
