import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// Chooses the daily screen-time goal, 1 to 10 hours; the right button is enabled only
// for a goal other than the stored one.
TwoButtonPopup {
    id: popup

    property string text
    property int currentTime: 1
    property int goalTime: 0

    rightButtonEnable: currentTime !== goalTime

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
            id: hours

            objectName: "spinBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 98
            from: 1
            to: 10
            value: popup.currentTime
            onValueModified: popup.currentTime = value

            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Text {
                        id: goalNumber

                        objectName: "shownGoal"
                        text: hours.value
                        color: Theme.primaryColorVariant500
                        font.family: Config.sereluxFont
                        font.pixelSize: 50
                    }

                    Text {
                        objectName: "goalUnit"
                        anchors.baseline: goalNumber.baseline
                        //: The daily goal in hours, the number drawn large before the unit, e.g. "8 hrs"
                        text: Context.wordsAroundCount(qsTr("%n hrs", "", hours.value), hours.value).after
                        color: Theme.primaryColorVariant500
                        font.family: Config.sereluxFont
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
