import QtQuick
import SereloReportControl 1.0
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0

// Screen time: today against the goal over this week, and this week and month against
// the last ones.
ReportPage {
    id: page

    // The current week starts on Sunday; today is the last of the seven days the report names.
    readonly property int today: Context.weekdayNames.indexOf(Context.pass6DayArray[Context.pass6DayArray.length - 1])

    title: qsTr("Screen Time")

    ScreenTimeInfo {
        objectName: "screenTimeInfo"
        settingGoalValue: SystemContext.screenGoalTime
        screenTimes: SereloReportControl.screenTimeWeekArray
        todayScreenTime: SereloReportControl.todayScreenTime
        hightLightDate: Math.max(page.today, 0)
    }
    SereloTimeBarInfo {
        objectName: "weekComparison"
        visible: SereloReportControl.isLastWeekData
        titleText: qsTr("Screen Time")
        messageText: Context.intervalComments(Config.AttachArea.ScreenTimePage, SereloReportControl.thisWeekScreenTime,
                                              SereloReportControl.lastWeekScreenTime, Config.ReportPreiod.Week)
        thisTotalValue: SereloReportControl.thisWeekScreenTime
        thisTimeText: qsTr("This week")
        lastTotalValue: SereloReportControl.lastWeekScreenTime
        lastTimeText: qsTr("Last week")
    }
    SereloTimeBarInfo {
        objectName: "monthComparison"
        visible: SereloReportControl.isLastMonthData
        titleText: qsTr("Screen Time")
        messageText: Context.intervalComments(Config.AttachArea.ScreenTimePage, SereloReportControl.thisMonthScreenTime,
                                              SereloReportControl.lastMonthScreenTime, Config.ReportPreiod.Month)
        thisTotalValue: SereloReportControl.thisMonthScreenTime
        thisTimeText: Context.thisMonth
        lastTotalValue: SereloReportControl.lastMonthScreenTime
        lastTimeText: Context.lastMonth
    }
}
