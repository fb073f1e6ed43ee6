import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Theme 1.0

// A report card that opens a report page: a title with an optional clock time, and
// below either a total time or a short text.
AbstractButton {
    id: control

    property real radius: 9
    property alias border: frame
    property color borderColor: hovered ? Theme.infoButtonBorderHoveredColor : Theme.infoButtonBackgroundColor
    property string titleText
    property string timeText: Context.printTime(dateValue.toLocaleTimeString(Qt.locale("en_US"), Locale.ShortFormat))
    property bool timeTextVisable: false
    property string infoText
    property bool showTotalTime: false
    property date dateValue: new Date()
    property real totalSeconds: 0
    property color titleColor: Theme.infoButtonTitleColor
    property color timeColor: hovered ? Theme.infoButtonTimeHoveredColor : Theme.infoButtonTimeEnabledColor
    property color infoColor: Theme.infoButtonInfoColor
    // Images by state, drawn across the card behind its texts.
    property StateSource stateSource: StateSource {}

    implicitWidth: 460
    implicitHeight: 80
    hoverEnabled: true

    background: Rectangle {
        objectName: "face"
        radius: control.radius
        color: Theme.infoButtonBackgroundColor

        Image {
            anchors.fill: parent
            source: control.stateSource.pick(control)
        }

        Rectangle {
            id: frame

            objectName: "frame"
            anchors.fill: parent
            radius: control.radius
            color: "transparent"
            border.width: 3
            border.color: control.borderColor
        }
    }

    Row {
        x: 19
        y: 6
        width: 422
        height: 21

        GeneralLabel {
            width: parent.width - (time.visible ? time.width : 0)
            text: control.titleText
            color: control.titleColor
            font.pixelSize: 14
            font.bold: true
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        GeneralLabel {
            id: time

            objectName: "time"
            visible: control.timeTextVisable
            text: control.timeText
            color: control.timeColor
            font.pixelSize: 14
            wrapMode: Text.NoWrap
        }
    }

    ReportTimeLabel {
        x: 19
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: control.showTotalTime
        seconds: control.totalSeconds
    }

    GeneralLabel {
        objectName: "info"
        x: 19
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 414
        height: 28
        visible: !control.showTotalTime
        text: control.infoText
        color: control.infoColor
        font.pixelSize: 20
        font.bold: true
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignBottom
    }
}
