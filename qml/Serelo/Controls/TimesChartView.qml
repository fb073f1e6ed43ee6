import QtQuick
import Serelo.Theme 1.0

// A report card of counts per day: the period's total and a bar chart of the days.
Rectangle {
    id: card

    property var values: []
    property string titleText
    property string titleTimeText
    property var timeChartViewxlabels: ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
    property int timeChartViewhightLightDate: 0

    implicitWidth: 460
    implicitHeight: 176
    radius: 9
    color: Theme.chartViewBackgroundColor

    GeneralLabel {
        x: 20
        y: 12
        width: parent.width / 2
        text: card.titleText
        color: Theme.reportTitleColor
        font.pixelSize: 14
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    GeneralLabel {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 12
        width: parent.width / 2 - 30
        horizontalAlignment: Text.AlignRight
        text: card.titleTimeText
        color: Theme.infoButtonTimeEnabledColor
        font.pixelSize: 14
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
    }

    ReportFrequencyLabel {
        objectName: "total"
        x: 20
        y: 38
        times: card.values.reduce((sum, value) => sum + value, 0)
    }

    ScreenChartView {
        objectName: "chart"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 380
        height: 82
        values: card.values
        xlabels: card.timeChartViewxlabels
        hightLightDate: card.timeChartViewhightLightDate
    }
}
