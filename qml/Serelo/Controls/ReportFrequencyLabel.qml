import QtQuick
import Serelo.Theme 1.0

// A count: "4 times", or with one decimal for an average, "2.3 times".
Item {
    id: label

    property int numberFontSize: 20
    property int textFontSize: 12
    property real times: 0

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 5

        GeneralLabel {
            objectName: "number"
            anchors.bottom: parent.bottom
            text: Number.isInteger(label.times) ? label.times.toString() : label.times.toFixed(1)
            color: Theme.reportTimeLabelNumberColor
            font.pixelSize: label.numberFontSize
            font.bold: true
        }
        GeneralLabel {
            anchors.bottom: parent.bottom
            text: qsTr("times")
            color: Theme.reportTimeLabelUnitColor
            font.pixelSize: label.textFontSize
            font.bold: true
        }
    }
}
