import QtQuick
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SystemContext 1.0
import Serelo.Common 1.0

// Ambient light: the low-light reminders of the past week and month, with the monitor's
// brightness feature and the light reminder offered.
SensorReportPage {
    id: page

    readonly property var monitor: SystemContext.currentMonitorModel
    // The brightness feature may be switched on: not while the monitor adjusts its
    // duration, nor in a picture mode that forbids it (a mode that says nothing allows it).
    readonly property bool enableLD: monitor !== null && !monitor.adjustDuration
                                     && (monitor.colorMode === null || monitor.colorMode.ldEnable !== 0)

    title: qsTr("Ambient Light")
    reportPage: Config.AttachArea.AmbientLightPage
    sensorTitle: qsTr("Ambient Light")
    chartTitle: qsTr("Light Reminder")
    monthTitle: qsTr("Stability of Ambient Light")
    dailyCounts: SereloReportControl.lowLightArrary
    thisMonthCount: SereloReportControl.thisMonthLowLightTotalTimes
    lastMonthCount: SereloReportControl.lastMonthLowLightTotalTimes
    sevenDayCount: {
        SereloReportControl.lowLightArrary
        return SereloReportControl.getLowLightPastDaysTotalTimes(6)
    }

    FeatureSuggestion {
        objectName: "ldSuggestion"
        titleText: qsTr("Suggestion: Enable L.D. Feature")
        infoText: qsTr("Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.")
        available: page.enableLD
        active: page.monitor !== null && page.monitor.displayLDOn
        onAccepted: {
            page.monitor.displayLDOn = true
            SereloDataCollection.sereloReport(SereloDataCollection.LD_TRYNOW)
            Context.openReminderWindow("openLD")
        }
    }
    FeatureSuggestion {
        objectName: "lightReminderSuggestion"
        titleText: qsTr("Suggestion: Enable Light Reminder")
        infoText: qsTr("Insufficient ambient light can lead to eye strain, discomfort, and visual issues.")
        active: SystemContext.lowLightReminder
        onAccepted: {
            SystemContext.lowLightReminder = true
            SereloDataCollection.sereloReport(SereloDataCollection.LIGHT_REMINDER_TRYNOW)
            Context.openReminderWindow("openLowLightReminder")
        }
    }
}
