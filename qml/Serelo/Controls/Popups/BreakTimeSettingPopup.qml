import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// Chooses the length of a forced break among thirteen lengths; the right button is
// enabled only for a length other than the stored one.
TwoButtonPopup {
    id: popup

    property string text
    readonly property int currentTime: arrary[lengths.value]
    property int initialTime
    // 10 s to 60 s in steps of 10 s, then 3, 5, 10, 15, 20, 25 and 30 minutes.
    readonly property var arrary: [10000, 20000, 30000, 40000, 50000, 60000, 180000, 300000, 600000, 900000,
        1200000, 1500000, 1800000]

    rightButtonEnable: currentTime !== initialTime
    onInitialTimeChanged: lengths.value = Math.max(0, arrary.indexOf(initialTime))

    Column {
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        GeneralLabel {
            objectName: "message"
            width: 240
            horizontalAlignment: Text.AlignHCenter
            text: popup.text
            color: Theme.neutralColorVariant600
            font.pixelSize: 15
            maximumLineCount: 5
            elide: Text.ElideRight
        }

        ArrowSpinBox {
            id: lengths

            objectName: "spinBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 98
            from: 0
            to: popup.arrary.length - 1

            contentItem: Text {
                objectName: "shownTime"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: SereloUtilsJS.padZeroStart(popup.currentTime / 60000, 2) + ":"
                      + SereloUtilsJS.padZeroStart((popup.currentTime / 1000) % 60, 2)
                color: Theme.primaryColorVariant500
                font.family: Config.sereluxFont
                font.pixelSize: 50
            }
        }
    }
}
