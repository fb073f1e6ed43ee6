import QtQuick
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SystemContext 1.0
import Serelo.Common 1.0

// Screen distance: the too-close reminders of the past week and month, with the
// distance reminder offered.
SensorReportPage {
    title: qsTr("Screen Distance")
    reportPage: Config.AttachArea.ScreenDistancePage
    sensorTitle: qsTr("Screen Distance")
    chartTitle: qsTr("Distance Reminder")
    monthTitle: qsTr("Stability of Screen Distance")
    dailyCounts: SereloReportControl.distanceArrary
    thisMonthCount: SereloReportControl.thisMonthDistanceReminderTimes
    lastMonthCount: SereloReportControl.lastMonthDistanceReminderTimes
    sevenDayCount: {
        SereloReportControl.distanceArrary
        return SereloReportControl.getDistanceReminderPastDaysTotalTimes(6)
    }

    FeatureSuggestion {
        objectName: "distanceReminderSuggestion"
        titleText: qsTr("Suggestion: Enable Distance Reminder")
        infoText: qsTr("Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.")
        active: SystemContext.distanceReminder
        onAccepted: {
            SystemContext.distanceReminder = true
            SereloDataCollection.sereloReport(SereloDataCollection.DISTANCE_REMINDER_TRYNOW)
            Context.openReminderWindow("openDistanceReminder")
        }
    }
}
