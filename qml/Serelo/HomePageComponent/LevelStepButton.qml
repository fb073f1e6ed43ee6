import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0

// A minus or plus button of the blue-light level bar, drawn by its images alone.
GeneralButton {
    // The images' common start: "bl_minus" or "bl_plus".
    required property string imageName

    anchors.verticalCenter: parent.verticalCenter
    width: 30
    height: 30
    color: StateColor {
        enabled: "transparent"
    }
    stateSource: StateSource {
        source: "qrc:/image/svg/%1_nor.svg".arg(imageName)
        sourceHovered: "qrc:/image/svg/%1_hov.svg".arg(imageName)
        sourceDisable: "qrc:/image/svg/%1_dis.svg".arg(imageName)
    }
}
