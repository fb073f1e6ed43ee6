import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// A duration as hours and minutes: "01 hr 02 min".
Item {
    id: label

    property int numberFontSize: 20
    property int textFontSize: 12
    property real seconds: 0

    // The last two digits of each number.
    function twoDigits(value) {
        return SereloUtilsJS.padZeroStart(value % 100, 2)
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 6

        GeneralLabel {
            objectName: "hours"
            anchors.bottom: parent.bottom
            text: label.twoDigits(Math.floor(label.seconds / 3600))
            color: Theme.reportTimeLabelNumberColor
            font.pixelSize: label.numberFontSize
            font.bold: true
        }
        GeneralLabel {
            anchors.bottom: parent.bottom
            //: Unit after a number of hours, e.g. "01 hr 02 min"; short
            text: qsTr("hr")
            color: Theme.reportTimeLabelUnitColor
            font.pixelSize: label.textFontSize
            font.bold: true
        }
        GeneralLabel {
            objectName: "minutes"
            anchors.bottom: parent.bottom
            text: label.twoDigits(Math.floor(label.seconds % 3600 / 60))
            color: Theme.reportTimeLabelNumberColor
            font.pixelSize: label.numberFontSize
            font.bold: true
        }
        GeneralLabel {
            anchors.bottom: parent.bottom
            //: Unit after a number of minutes, e.g. "01 hr 02 min"; short
            text: qsTr("min")
            color: Theme.reportTimeLabelUnitColor
            font.pixelSize: label.textFontSize
            font.bold: true
        }
    }
}
