import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A value on a slider under an icon button (the monitor's speaker volume).
BasicPopup {
    id: popup

    property alias currentValue: slider.value
    property alias maxValue: slider.to
    property url buttonImageUrl
    property url buttonCheckedImageUrl: buttonImageUrl

    signal clicked

    width: 200
    height: 170

    contentItem: Item {
        GeneralButton {
            id: icon

            objectName: "iconButton"
            y: 12
            width: 45
            height: 45
            anchors.horizontalCenter: parent.horizontalCenter
            checkable: true
            color: StateColor {
                enabled: "transparent"
            }
            source: checked ? popup.buttonCheckedImageUrl : popup.buttonImageUrl
            onClicked: popup.clicked()
        }

        GeneralLabel {
            objectName: "value"
            anchors.top: icon.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(popup.currentValue)
            color: Theme.primaryColorVariant500
            font.pixelSize: 30
            font.bold: true
        }

        PopupSlider {
            id: slider

            objectName: "slider"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            from: 0
            to: 100
            trackColor: Theme.brightnessScrollBarBackgroundColor
            fillColor: Theme.brightnessScrollBarColor
            handleColor: Theme.brightnessScrollHandleColor
        }
    }
}
