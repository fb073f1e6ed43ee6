import QtQuick
import "JavaScript/StatePick.js" as StatePick

// The colours of a control in each of its states. A state left unset shows the
// enabled colour.
QtObject {
    property color enabled: "#000000"
    property color disabled: enabled
    property color pressed: enabled
    property color hovered: enabled
    property color checked: enabled

    // The colour of the control's present state.
    function pick(control) {
        return StatePick.pick(control, disabled, pressed, hovered, checked, enabled)
    }
}
