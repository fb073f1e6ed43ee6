import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The round warning mark of the update and log dialogs.
Rectangle {
    width: 40
    height: width
    radius: width / 2
    color: Theme.brightnessColor

    GeneralLabel {
        anchors.centerIn: parent
        text: "!"
        color: Theme.neutralColorVariant000
        font.pixelSize: parent.width * 0.6
        font.bold: true
    }
}
