import QtQuick
import QtQuick.Controls

// The slider of the brightness and volume dialogs: a thin rounded track whose part up
// to the handle is filled, stepping in whole values.
Slider {
    id: control

    property color trackColor
    property color fillColor
    property color handleColor

    width: 160
    height: 12
    padding: 0
    stepSize: 1
    snapMode: Slider.SnapAlways

    background: Rectangle {
        y: (control.height - height) / 2
        width: control.width
        height: 6
        radius: 3
        color: control.trackColor

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: control.fillColor
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        width: 6
        height: 12
        radius: 3
        color: control.handleColor
    }
}
