import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The monitor's brightness: a sun whose rays grow with the value, the value, and a
// slider. While the monitor's own ambient-light brightness is on, it takes that
// feature's colours.
BasicPopup {
    id: popup

    property alias currentValue: slider.value
    property bool ldOn: false
    readonly property color symbolColor: ldOn ? Theme.brightnessColor : Theme.primaryColorVariant500

    width: 200
    height: 170

    contentItem: Item {
        Item {
            id: sun

            objectName: "sun"
            y: 16
            width: 46
            height: 46
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 11
                color: "transparent"
                border.width: 3
                border.color: popup.symbolColor
            }

            Repeater {
                model: 8

                // A ray starts 2 px off the ring and reaches 3 to 9 px out with the value.
                Rectangle {
                    required property int index

                    x: (sun.width - width) / 2
                    y: sun.height / 2 - 13 - height
                    width: 3
                    height: 3 + popup.currentValue / 100 * 6
                    radius: 1.5
                    color: popup.symbolColor
                    transform: Rotation {
                        origin.x: 1.5
                        origin.y: 13 + 3 + popup.currentValue / 100 * 6
                        angle: index * 45
                    }
                }
            }
        }

        GeneralLabel {
            objectName: "value"
            anchors.top: sun.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(popup.currentValue)
            color: popup.symbolColor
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
            trackColor: popup.ldOn ? Theme.brightnessLDScrollBarBackgroundColor : Theme.brightnessScrollBarBackgroundColor
            fillColor: popup.ldOn ? Theme.brightnessLDScrollBarColor : Theme.brightnessScrollBarColor
            handleColor: popup.ldOn ? Theme.brightnessLDScrollHandleColor : Theme.brightnessScrollHandleColor
        }
    }
}
