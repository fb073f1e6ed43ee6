import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Controls.Popups 1.0
import Serelo.Theme 1.0

// A text the user must answer before the program starts: the title, the text with the
// confirming check box at its end, and a refusing and an accepting button. The accepting
// button waits for the check box.
Item {
    id: page

    property alias title: titleLabel.text
    property alias titleHeight: titleLabel.height
    property alias titleWidth: titleLabel.width
    property int textTopMargin: 0
    property alias contents: contentText.contents
    property alias confirmText: confirmBox.text
    property alias declineText: declineButton.text
    property alias acceptText: acceptButton.text

    signal declined
    signal accepted
    signal linkActivated(string link)

    implicitWidth: Style.applcationWidth

    GeneralLabel {
        id: titleLabel

        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: page.width - 40
        height: 60
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.titleColor
        font.pixelSize: 15
        font.bold: true
    }

    Rectangle {
        anchors.fill: scrollView
        radius: 10
        color: Theme.primaryColorVariant100
    }

    Flickable {
        id: scrollView

        objectName: "scrollView"
        anchors.top: titleLabel.bottom
        anchors.topMargin: page.textTopMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 360
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        // The check box sits under the text, so it is reachable however long the text
        // runs in the user's language.
        contentHeight: contentText.height + confirmBox.height + 20
        ScrollBar.vertical: GeneralScrollBar {
            interactive: false
            policy: contentText.height > scrollView.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ConsentText {
            id: contentText

            objectName: "contentText"
            width: scrollView.width
            onLinkActivated: link => page.linkActivated(link)
        }

        GeneralCheckBox {
            id: confirmBox

            objectName: "confirmBox"
            anchors.top: contentText.bottom
            x: 10
            width: scrollView.width - 20
            // Taller where the language needs more lines.
            height: Math.max(80, implicitHeight)
            font.pixelSize: 14
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 10

        OutlinedButton {
            id: declineButton

            objectName: "declineButton"
            width: 103
            onClicked: page.declined()
        }

        FilledButton {
            id: acceptButton

            objectName: "acceptButton"
            width: 103
            enabled: confirmBox.checked
            onClicked: page.accepted()
        }
    }
}
