import QtQuick

// A dialog of a title, its content and one or two buttons. A click on a button closes
// the dialog after the button's signal unless `autoClose` is turned off.
BasicPopup {
    id: popup

    property string title
    property string leftButtonText
    property string rightButtonText
    property string centralButtonText
    property bool leftButtonEnable: true
    property bool rightButtonEnable: true
    property bool centralButtonEnable: true
    property int leftButtonWidth: 115
    property int rightButtonWidth: 115
    property int centralButtonWidth: 100
    property bool autoClose: true
    // "central" for one centred button; anything else gives the pair.
    property string buttonStyle: "twoButton"
    default property alias mContentItem: content.data
    readonly property bool isCentral: buttonStyle === "central"

    signal leftButtonClicked
    signal rightButtonClicked
    signal centralButtonClicked

    function react(buttonSignal) {
        buttonSignal()
        if (autoClose)
            close()
    }

    width: 280
    height: 300

    contentItem: Item {
        PopupTitle {
            id: heading

            text: popup.title
        }

        FocusScope {
            id: content

            anchors.top: heading.bottom
            anchors.bottom: buttons.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
        }

        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            height: 36
            spacing: 10

            OutlinedButton {
                objectName: "leftButton"
                visible: !popup.isCentral && text !== ""
                width: popup.leftButtonWidth
                text: popup.leftButtonText
                enabled: popup.leftButtonEnable
                onClicked: popup.react(popup.leftButtonClicked)
            }

            FilledButton {
                objectName: "rightButton"
                visible: !popup.isCentral && text !== ""
                width: popup.rightButtonWidth
                text: popup.rightButtonText
                enabled: popup.rightButtonEnable
                onClicked: popup.react(popup.rightButtonClicked)
            }

            FilledButton {
                objectName: "centralButton"
                visible: popup.isCentral && text !== ""
                width: popup.centralButtonWidth
                text: popup.centralButtonText
                enabled: popup.centralButtonEnable
                onClicked: popup.react(popup.centralButtonClicked)
            }
        }
    }
}
