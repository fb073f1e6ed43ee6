import QtQuick
import QtQuick.Controls

// Black text on white in a black frame; it goes at once, without fading.
ToolTip {
    id: control

    font.pixelSize: 12
    exit: null

    contentItem: GeneralLabel {
        text: control.text
        font.pixelSize: control.font.pixelSize
        color: "#000000"
    }

    background: Rectangle {
        color: "#ffffff"
        border.color: "#000000"
    }
}
