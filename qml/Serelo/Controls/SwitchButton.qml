import QtQuick
import QtQuick.Controls
import Serelo.Theme 1.0

// An on/off switch: a rounded track in the state's colour with a round knob at the
// right end while on.
AbstractButton {
    id: control

    property color indicatorColor: "#ffffff"
    readonly property color trackColor: {
        if (!enabled)
            return Theme.switchButtonDisableCheckColor
        if (hovered)
            return checked ? Theme.switchButtonHoverdCheckColor : Theme.switchButtonOffHoverdCheckColor
        return checked ? Theme.switchButtonCheckColor : Theme.switchButtonOffCheckColor
    }

    implicitWidth: 52
    implicitHeight: 30
    padding: 4
    checkable: true
    hoverEnabled: true
    onToggled: forceActiveFocus()

    background: Rectangle {
        radius: 15
        color: control.trackColor
        border.width: 2
        border.color: control.trackColor
    }

    contentItem: Item {
        Rectangle {
            objectName: "knob"
            x: control.checked ? parent.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height
            height: parent.height
            radius: height / 2
            color: control.indicatorColor
        }
    }
}
