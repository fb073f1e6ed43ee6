import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// A count: "4 times", or with one decimal for an average, "2.3 times". The counted
// word takes the plural form the language gives the number; the number itself is drawn
// large, where the language puts it.
Item {
    id: label

    property int numberFontSize: 20
    property int textFontSize: 12
    property real times: 0

    readonly property string number: Number.isInteger(times) ? times.toString() : times.toFixed(1)
    // A fraction reads like a few ("2.3 times"); a whole count picks its own form.
    readonly property int pluralCount: Number.isInteger(times) ? times : 2
    //: A count shown after a number in the usage report, e.g. "4 times"
    readonly property var words: Context.wordsAroundCount(qsTr("%n times", "", pluralCount), pluralCount)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 5

        GeneralLabel {
            objectName: "unitBefore"
            anchors.bottom: parent.bottom
            visible: text !== ""
            text: label.words.before
            color: Theme.reportTimeLabelUnitColor
            font.pixelSize: label.textFontSize
            font.bold: true
        }
        GeneralLabel {
            objectName: "number"
            anchors.bottom: parent.bottom
            text: label.number
            color: Theme.reportTimeLabelNumberColor
            font.pixelSize: label.numberFontSize
            font.bold: true
        }
        GeneralLabel {
            objectName: "unit"
            anchors.bottom: parent.bottom
            visible: text !== ""
            text: label.words.after
            color: Theme.reportTimeLabelUnitColor
            font.pixelSize: label.textFontSize
            font.bold: true
        }
    }
}
