import QtQuick
import Serelo.Theme 1.0

// What the monitor's sensors found: too little light ("lowLightReminder"), where a light
// seems to switch on, or a face too close to the screen ("distanceReminder").
Item {
    id: view

    property string detectreminder
    readonly property bool lowLight: detectreminder === "lowLightReminder"

    signal closed

    implicitWidth: column.width
    implicitHeight: column.height + reminder.restingMargin

    Column {
        id: column

        anchors.bottom: parent.bottom
        anchors.bottomMargin: reminder.restingMargin
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0
        // The icon sits on the label's left end, overlapping it.
        spacing: -46

        Image {
            id: icon

            objectName: "icon"
            x: 50
            z: 1
            width: 66
            height: 66
            source: view.lowLight ? "qrc:/image/png/icon_turnoff.png" : "qrc:/image/png/mt_mnt_distance.png"
        }

        ReminderLabel {
            id: label

            leftPadding: 126
            backgroundColor: view.lowLight ? Theme.neutralColorVariant1000 : Theme.primaryColorVariant500
            text: view.lowLight ? qsTr("Too dark here, please turn on the light.") : qsTr("Getting too close to the screen,please keep distance.")
        }
    }

    ReminderAnimation {
        id: reminder

        animationTarget: column
        showTime: 5000
        labelBackground: view.lowLight ? label.background : null
        labelImage: view.lowLight ? icon : null
        labelImagePath: "qrc:/image/png/icon_turnon.png"
        onFinished: view.closed()
    }
}
