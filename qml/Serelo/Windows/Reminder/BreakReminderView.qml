import QtQuick
import Serelo.Controls 1.0

// The end of a work period in the break-reminder mode: the resting eyes over the
// message, for ten seconds.
Item {
    id: view

    signal closed

    implicitWidth: column.width
    implicitHeight: column.height + reminder.restingMargin

    Column {
        id: column

        anchors.bottom: parent.bottom
        anchors.bottomMargin: reminder.restingMargin
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0
        // The message tucks 15 px under the picture.
        spacing: -15

        LottieView {
            anchors.horizontalCenter: parent.horizontalCenter
            z: 1
            width: 240
            height: 160
            originSource: "qrc:/image/lottie/eyerest.json"
            loops: 1
            transform: Translate {
                y: -5
            }
        }

        ReminderLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Your eyes deserve a well-timed rest")
        }
    }

    ReminderAnimation {
        id: reminder

        animationTarget: column
        showTime: 10000
        onFinished: view.closed()
    }
}
