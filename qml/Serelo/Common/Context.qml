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
    // One pattern, so that each language puts the day and the month in its own order.
    //: %1 is the month's full name, %2 the day of the month
    property string todayInfo: qsTr("Today, %1 %2").arg(thisMonth).arg(SereloReportControl.currentDate)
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
        QT_TR_NOOP("Care Mode"), QT_TR_NOOP("Coding"), QT_TR_NOOP("Color Weakness"), QT_TR_NOOP("ePaper"),
        QT_TR_NOOP("ECO"), QT_TR_NOOP("FPS"), QT_TR_NOOP("Game"), QT_TR_NOOP("Low Blue Light"),
        QT_TR_NOOP("Softblue"), QT_TR_NOOP("Movie"), QT_TR_NOOP("Racing Game"), QT_TR_NOOP("Reading"),
        QT_TR_NOOP("Standard"), QT_TR_NOOP("User"), QT_TR_NOOP("Cinema")
    ]
    // Names of standards and of the maker's own modes, shown as they are in every language.
    readonly property var untranslatedColorModes: ["HDR", "Vividra", "Folivo", "Rec. 709", "RPG", "sRGB"]
    readonly property var fullMonthNames: [
        QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"), QT_TR_NOOP("April"),
        QT_TR_NOOP("May"), QT_TR_NOOP("June"), QT_TR_NOOP("July"), QT_TR_NOOP("August"),
        QT_TR_NOOP("September"), QT_TR_NOOP("October"), QT_TR_NOOP("November"), QT_TR_NOOP("December")
    ]
    readonly property var monthAbbreviations: [
        QT_TR_NOOP("Jan"), QT_TR_NOOP("Feb"), QT_TR_NOOP("Mar"), QT_TR_NOOP("Apr"), QT_TR_NOOP("May"),
        QT_TR_NOOP("Jun"), QT_TR_NOOP("Jul"), QT_TR_NOOP("Aug"), QT_TR_NOOP("Sep"), QT_TR_NOOP("Oct"),
        QT_TR_NOOP("Nov"), QT_TR_NOOP("Dec")
    ]
    readonly property var weekdayNames: [
        QT_TR_NOOP("Su"), QT_TR_NOOP("Mo"), QT_TR_NOOP("Tu"), QT_TR_NOOP("We"), QT_TR_NOOP("Th"),
        QT_TR_NOOP("Fr"), QT_TR_NOOP("Sa")
    ]
    readonly property var dayPeriods: [QT_TR_NOOP("PM"), QT_TR_NOOP("AM")]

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
            QT_TR_NOOP("Often too dim"), QT_TR_NOOP("Appropriate"), QT_TR_NOOP("Sometimes too dim")
        ],
        [Config.AttachArea.ScreenDistancePage]: [
            QT_TR_NOOP("Often too close"), QT_TR_NOOP("Appropriate"), QT_TR_NOOP("Sometimes too close")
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
