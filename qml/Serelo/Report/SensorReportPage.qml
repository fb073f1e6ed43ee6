import QtQuick
import SereloReportControl 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A sensor's reminders over the past seven days with the verdict on them, this month's
// count against the last month's, and then the page's suggestions.
ReportPage {
    id: page

    required property int reportPage
    required property string sensorTitle
    required property string chartTitle
    required property string monthTitle
    required property var dailyCounts
    required property int thisMonthCount
    required property int lastMonthCount
    // Asked of the report again whenever the daily counts change.
    required property int sevenDayCount

    Rectangle {
        objectName: "verdictCard"
        width: 460
        height: 123
        radius: 9
        color: Theme.sereloReportBackgroundColor

        GeneralLabel {
            x: 19
            y: 10
            width: 250
            text: page.sensorTitle
            color: Theme.reportTitleColor
            font.pixelSize: 14
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        GeneralLabel {
            objectName: "dayRange"
            anchors.right: parent.right
            anchors.rightMargin: 19
            y: 10
            text: Context.pass6DayName
            color: Theme.infoButtonTimeEnabledColor
            font.pixelSize: 14
            wrapMode: Text.NoWrap
        }
        Column {
            x: 19
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 38
            spacing: 4

            GeneralLabel {
                text: qsTr("In the past seven days")
                color: Theme.reportTextColor
                font.pixelSize: 12
            }
            GeneralLabel {
                objectName: "verdict"
                width: parent.width
                text: Context.sensorComments(page.reportPage, page.sevenDayCount)
                color: Theme.sereloReportShortCommentColor
                font.pixelSize: 20
                font.bold: true
            }
        }
    }
    TimesChartView {
        objectName: "countChart"
        titleText: page.chartTitle
        values: page.dailyCounts
        timeChartViewxlabels: Context.pass6DayArray
        timeChartViewhightLightDate: page.dailyCounts.length - 1
    }
    SereloTimeBarInfo {
        objectName: "monthComparison"
        visible: SereloReportControl.isLastMonthData
        titleText: page.monthTitle
        messageText: Context.intervalComments(page.reportPage, page.thisMonthCount, page.lastMonthCount,
                                              Config.ReportPreiod.Month)
        showTitle: ReportTimeBar.Frequency
        thisTotalValue: page.thisMonthCount
        thisTimeText: Context.thisMonth
        lastTotalValue: page.lastMonthCount
        lastTimeText: Context.lastMonth
    }
}
