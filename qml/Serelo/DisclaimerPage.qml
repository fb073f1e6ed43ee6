import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The privacy text again, from the Help tab, where the user may change the effective
// consent. The answer is offered only to one who has reached the end of the text; the
// first-run answer stays as it was given.
Item {
    id: page

    readonly property real overflow: contentText.height - scrollView.height
    readonly property bool readToEnd: overflow < 5 || scrollView.visibleArea.yPosition + scrollView.visibleArea.heightRatio >= 1

    Item {
        id: header

        width: parent.width
        height: 76

        GeneralButton {
            objectName: "backButton"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            color: StateColor {
                enabled: "transparent"
            }
            stateSource: StateSource {
                source: "qrc:/image/svg/btn_previous_nor.svg"
                sourceHovered: "qrc:/image/svg/btn_previous_hover.svg"
            }
            onClicked: Context.attachAreaIndex = Config.AttachArea.SettingsPage
        }

        GeneralLabel {
            x: 66
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.titleColor
            font.pixelSize: 18
            font.bold: true
            text: qsTr("Privacy Policy")
        }
    }

    // Only the bottom-right corner is round: the square ones are covered.
    Rectangle {
        id: panel

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 30
        color: Theme.primaryColorVariant50

        Rectangle {
            width: parent.width
            height: parent.height - parent.radius
            color: parent.color
        }

        Rectangle {
            width: parent.radius
            height: parent.height
            color: parent.color
        }
    }

    Flickable {
        id: scrollView

        objectName: "scrollView"
        anchors.top: panel.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 470
        height: 360
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: contentText.height
        ScrollBar.vertical: GeneralScrollBar {
            policy: hover.hovered && page.overflow > 5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        HoverHandler {
            id: hover
        }

        ConsentText {
            id: contentText

            objectName: "contentText"
            width: scrollView.width
            contents: Context.appGdprContext ? Context.appGdprContext.gdprContents : ""
            closingLine: qsTr("I have read the terms of service and agree to Corvane's collection and processing of my data for the above purposes.")
        }
    }

    Row {
        objectName: "answerRow"
        anchors.top: scrollView.bottom
        anchors.topMargin: 20
        x: scrollView.x
        spacing: 40
        visible: page.readToEnd

        GeneralCheckBox {
            objectName: "disagreeBox"
            text: qsTr("Disagree")
            checked: !SystemContext.isDisclaimer
            // A click must not untick the chosen answer: the two boxes act as one choice.
            checkable: false
            onClicked: SystemContext.isDisclaimer = false
        }

        GeneralCheckBox {
            objectName: "agreeBox"
            text: qsTr("Agree")
            checked: SystemContext.isDisclaimer
            checkable: false
            onClicked: {
                SystemContext.isDisclaimer = true
                SereloDataCollection.systemSetting(SereloDataCollection.HELP_CONSENT)
            }
        }
    }
}
