import QtQuick
import SereloReportControl 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import "ReportFigures.js" as ReportFigures

// Time in low-blue-light modes: today's total and share with the average protection
// level, and this week and month against the last ones.
ReportPage {
    id: page

    title: qsTr("Blue Light Protection")

    Rectangle {
        objectName: "todayCard"
        width: 460
        height: 123
        radius: 9
        color: Theme.sereloReportBackgroundColor

        Column {
            x: 19
            y: 10
            width: parent.width - 38
            spacing: 6

            GeneralLabel {
                text: Context.todayInfo
                color: Theme.reportTitleColor
                font.pixelSize: 14
                font.bold: true
            }
            GeneralLabel {
                width: parent.width
                text: qsTr("Total amount of time during Blue Light Protection enabled.")
                color: Theme.reportTextColor
                font.pixelSize: 12
            }
        }
        ReportTimeLabel {
            objectName: "todayTime"
            x: 19
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            seconds: SereloReportControl.todayLowBlueLightTime
        }
    }
    InfoButton {
        objectName: "percentageCard"
        height: 85
        hoverEnabled: false
        titleText: qsTr("Blue Light Protection")
        infoText: ReportFigures.lowBlueLightPercentage(SereloReportControl.todayLowBlueLightTime,
                                                       SereloReportControl.todayScreenTime)

        Row {
            objectName: "shields"
            anchors.right: parent.right
            anchors.rightMargin: 19
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 4

            Repeater {
                model: SereloReportControl.averageLowBlueLightDesc

                Image {
                    width: 30
                    height: 30
                    sourceSize: Qt.size(30, 30)
                    source: "qrc:/image/svg/icon_shield_enabled.svg"
                }
            }
        }
    }
    GeneralLabel {
        objectName: "note"
        width: 460
        text: qsTr("Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It's recommended to enable the Low Blue Light feature.")
        color: Theme.reportTextColor
        font.pixelSize: 12
    }
    // Shown by the last period's time itself: a period with data but no such time has
    // nothing to compare with.
    SereloTimeBarInfo {
        objectName: "weekComparison"
        visible: SereloReportControl.lastWeekLowBlueLightTime > 0
        titleText: qsTr("Blue Light Protection")
        messageText: Context.intervalComments(Config.AttachArea.BlueLightProtectionPage,
                                              SereloReportControl.thisWeekLowBlueLightTime,
                                              SereloReportControl.lastWeekLowBlueLightTime, Config.ReportPreiod.Week)
        thisTotalValue: SereloReportControl.thisWeekLowBlueLightTime
        thisTimeText: qsTr("This week")
        lastTotalValue: SereloReportControl.lastWeekLowBlueLightTime
        lastTimeText: qsTr("Last week")
    }
    SereloTimeBarInfo {
        objectName: "monthComparison"
        visible: SereloReportControl.lastMonthLowBlueLightTime > 0
        titleText: qsTr("Blue Light Protection")
        messageText: Context.intervalComments(Config.AttachArea.BlueLightProtectionPage,
                                              SereloReportControl.thisMonthLowBlueLightTime,
                                              SereloReportControl.lastMonthLowBlueLightTime, Config.ReportPreiod.Month)
        thisTotalValue: SereloReportControl.thisMonthLowBlueLightTime
        thisTimeText: Context.thisMonth
        lastTotalValue: SereloReportControl.lastMonthLowBlueLightTime
        lastTimeText: Context.lastMonth
    }
}
