import QtQuick

// The confirmation that a sensor feature has been switched on.
Item {
    id: view

    property string labeltext

    signal closed

    implicitWidth: label.width
    implicitHeight: label.height + reminder.restingMargin

    ReminderLabel {
        id: label

        anchors.bottom: parent.bottom
        anchors.bottomMargin: reminder.restingMargin
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0
        text: view.labeltext
    }

    ReminderAnimation {
        id: reminder

        animationTarget: label
        showTime: 5000
        onFinished: view.closed()
    }
}
