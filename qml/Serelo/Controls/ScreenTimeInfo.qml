import QtQuick
import QtQuick.Shapes
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Theme 1.0

// The screen-time card: today's total, the week's hours against the goal, and the way
// to change the goal.
Rectangle {
    id: card

    property real settingGoalValue: 0
    property var screenTimes: []
    property real todayScreenTime: 0
    property int hightLightDate: 0

    implicitWidth: 460
    implicitHeight: 255
    radius: 9
    color: Theme.chartViewBackgroundColor

    GeneralLabel {
        id: today

        x: 20
        anchors.verticalCenter: goalButton.verticalCenter
        width: goalButton.x - x - 10
        text: Context.todayInfo
        color: Theme.screenTimeInfoTitileColor
        font.pixelSize: 14
        font.bold: true
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    GeneralButton {
        id: goalButton

        objectName: "goalSetting"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 12
        width: labelContentWidth + 41
        height: 30
        //: Button: set the daily screen-time goal
        text: qsTr("Goal Setting")
        textSize: 14
        textBold: false
        onClicked: Context.actions.openGoalSetting(SystemContext.window.background)
    }

    ReportTimeLabel {
        x: 20
        anchors.top: goalButton.bottom
        anchors.topMargin: 6
        seconds: card.todayScreenTime
    }

    ScreenChartView {
        objectName: "chart"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: legend.top
        anchors.bottomMargin: 6
        isShowScreenTime: true
        values: card.screenTimes
        goalValue: card.settingGoalValue
        hightLightDate: card.hightLightDate
    }

    Row {
        id: legend

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 8

        LegendLine {
            dashed: true
            color: Theme.chartViewAvgerLineColor
        }
        GeneralLabel {
            anchors.verticalCenter: parent.verticalCenter
            //: Chart legend: the average line; short
            text: qsTr("Avg")
            color: Theme.chartViewAvgerLineColor
            font.pixelSize: 12
        }
        LegendLine {
            color: Theme.chartViewGoalLineColor
        }
        GeneralLabel {
            anchors.verticalCenter: parent.verticalCenter
            //: Chart legend: the screen-time goal line; short
            text: qsTr("Goal")
            color: Theme.chartViewGoalLineColor
            font.pixelSize: 12
        }
    }

    // A 30 px sample of a chart line.
    component LegendLine: Shape {
        id: line

        property bool dashed: false
        property color color

        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 2

        ShapePath {
            strokeColor: line.color
            strokeWidth: 1
            strokeStyle: line.dashed ? ShapePath.DashLine : ShapePath.SolidLine
            dashPattern: [3, 2]
            fillColor: "transparent"
            startX: 0
            startY: 1

            PathLine {
                x: 30
                y: 1
            }
        }
    }
}
