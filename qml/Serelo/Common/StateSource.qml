import QtQml
import "JavaScript/StatePick.js" as StatePick

// The images of a control in each of its states. A state left unset shows `source`.
QtObject {
    property url source: ""
    property url sourceDisable: source
    property url sourcePressed: source
    property url sourceHovered: source
    property url sourceChecked: source

    // The image of the control's present state.
    function pick(control) {
        return StatePick.pick(control, sourceDisable, sourcePressed, sourceHovered, sourceChecked, source)
    }
}
