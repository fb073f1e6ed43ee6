import QtQuick
import Serelo.Theme 1.0

// A report card that suggests something to try, with a button for it.
Rectangle {
    id: card

    property string titleText
    property string infoText
    //: Button: switch the suggested feature on now
    property string buttonText: qsTr("Try now")
    property bool buttonEnable: true

    signal buttonClicked

    implicitWidth: 460
    implicitHeight: 134
    radius: 9
    color: Theme.suggestionBackgroundColor

    Column {
        x: 20
        y: 12
        width: parent.width - 40
        spacing: 6

        GeneralLabel {
            width: parent.width
            text: card.titleText
            color: Theme.reportTitleColor
            font.pixelSize: 14
            font.bold: true
        }
        GeneralLabel {
            width: parent.width
            height: 54
            text: card.infoText
            color: Theme.reportTextColor
            font.pixelSize: 12
            elide: Text.ElideRight
        }
        GeneralButton {
            objectName: "tryButton"
            width: parent.width
            height: 30
            radius: 3
            text: card.buttonText
            textSize: 15
            enabled: card.buttonEnable
            onClicked: card.buttonClicked()
        }
    }
}
