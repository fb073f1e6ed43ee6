import QtQuick
import SereloReportControl 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// Breaks: today's hours with a break against the hours the program ran, and the break
// rates of this week and month against the last ones.
ReportPage {
    id: page

    title: qsTr("Achievement Rate of Breaks")

    Rectangle {
        objectName: "breaksCard"
        width: 460
        height: 203
        radius: 9
        color: Theme.sereloReportBackgroundColor

        Column {
            x: 19
            y: 10
            width: parent.width - 38
            spacing: 6

            GeneralLabel {
                text: qsTr("Number of breaks taken")
                color: Theme.reportTitleColor
                font.pixelSize: 14
                font.bold: true
            }
            GeneralLabel {
                width: parent.width
                text: qsTr("One-Minute Breaks Every Hour: Serelo Achievement Badges.")
                color: Theme.reportTextColor
                font.pixelSize: 12
            }
            Row {
                spacing: 6

                GeneralLabel {
                    id: breakHours

                    objectName: "breakHours"
                    text: SereloReportControl.todayBreakTimeHour + " / " + SereloReportControl.todaySoftwareOnHour
                    color: Theme.sereloReportNumberColor
                    font.pixelSize: 20
                    font.bold: true
                }
                GeneralLabel {
                    objectName: "breakHoursUnit"
                    anchors.baseline: breakHours.baseline
                    //: Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. "3 / 5 hrs"
                    text: Context.wordsAroundCount(qsTr("%n hrs", "", SereloReportControl.todaySoftwareOnHour),
                                                   SereloReportControl.todaySoftwareOnHour).after
                    color: Theme.reportTimeLabelUnitColor
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }
        BreakChartView {
            objectName: "breakChart"
            x: 21
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            detectBreakTime: SereloReportControl.breakTimeArrary
        }
    }
    InfoButton {
        objectName: "rateCard"
        height: 85
        hoverEnabled: false
        titleText: qsTr("Achievement Rate of Breaks")
        timeTextVisable: true
        dateValue: SereloReportControl.updateTime
        infoText: SereloReportControl.todayBreakTimeAchievementRate + "%"
    }
    SereloTimeBarInfo {
        objectName: "weekComparison"
        visible: SereloReportControl.isLastWeekData
        titleText: qsTr("Achievement Rate of Breaks")
        messageText: Context.intervalComments(Config.AttachArea.AchievementBreaksPage,
                                              SereloReportControl.thisWeekBreakRate,
                                              SereloReportControl.lastWeekBreakRate, Config.ReportPreiod.Week)
        showTitle: ReportTimeBar.Percentage
        thisTotalValue: SereloReportControl.thisWeekBreakRate
        thisTimeText: qsTr("This week")
        lastTotalValue: SereloReportControl.lastWeekBreakRate
        lastTimeText: qsTr("Last week")
    }
    SereloTimeBarInfo {
        objectName: "monthComparison"
        visible: SereloReportControl.isLastMonthData
        titleText: qsTr("Achievement Rate of Breaks")
        messageText: Context.intervalComments(Config.AttachArea.AchievementBreaksPage,
                                              SereloReportControl.thisMonthBreakRate,
                                              SereloReportControl.lastMonthBreakRate, Config.ReportPreiod.Month)
        showTitle: ReportTimeBar.Percentage
        thisTotalValue: SereloReportControl.thisMonthBreakRate
        thisTimeText: Context.thisMonth
        lastTotalValue: SereloReportControl.lastMonthBreakRate
        lastTimeText: Context.lastMonth
    }
}
