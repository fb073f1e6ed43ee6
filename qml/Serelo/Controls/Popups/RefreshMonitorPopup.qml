import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A message with two buttons that turns into a spinning reload mark while the work it
// waits for goes on. Its buttons never close it: its host decides.
BasicPopup {
    id: popup

    property string title
    property string leftButtonText
    property string rightButtonText
    property string text
    property bool isBusy: false

    signal leftButtonClicked
    signal rightButtonClicked

    width: 280
    height: 300

    contentItem: Item {
        PopupTitle {
            id: heading

            text: popup.title
        }

        Rectangle {
            objectName: "busyMark"
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            visible: popup.isBusy
            color: Theme.primaryColorVariant500

            Image {
                id: reload

                anchors.fill: parent
                sourceSize: Qt.size(width, height)
                source: "qrc:/image/svg/icon_reload.svg"
            }

            Timer {
                interval: 150
                repeat: true
                running: popup.isBusy
                onTriggered: reload.rotation = (reload.rotation + 45) % 360
            }
        }

        GeneralLabel {
            objectName: "message"
            anchors.top: heading.bottom
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            visible: !popup.isBusy
            horizontalAlignment: Text.AlignHCenter
            text: popup.text
            color: Theme.neutralColorVariant600
            font.pixelSize: 15
            lineHeight: 20
            lineHeightMode: Text.FixedHeight
            maximumLineCount: 5
            elide: Text.ElideRight
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 16
            visible: popup.leftButtonText !== "" || popup.rightButtonText !== ""

            OutlinedButton {
                objectName: "leftButton"
                width: 98
                text: popup.leftButtonText
                enabled: !popup.isBusy
                onClicked: popup.leftButtonClicked()
            }

            FilledButton {
                objectName: "rightButton"
                width: 62
                text: popup.rightButtonText
                enabled: !popup.isBusy
                onClicked: popup.rightButtonClicked()
            }
        }
    }
}
