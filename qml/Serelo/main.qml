import QtQuick
import QtQuick.Window

Window {
    width: 640
    height: 400
    visible: true
    title: "Serelux"

    Text {
        anchors.centerIn: parent
        text: "Serelux"
        font.pixelSize: 32
    }
}
