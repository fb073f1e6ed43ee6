import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// Shown while the program finds the monitors after the consent pages.
Item {
    LottieView {
        id: animation

        objectName: "animation"
        y: 147
        anchors.horizontalCenter: parent.horizontalCenter
        width: 128
        height: 128
        originSource: "qrc:/image/lottie/serelux.json"
    }

    GeneralLabel {
        objectName: "welcome"
        anchors.top: animation.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.titleColor
        text: qsTr("Welcome")
    }
}
