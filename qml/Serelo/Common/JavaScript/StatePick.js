.pragma library

// The value for a control's present state. The first state that applies wins, in the
// order disabled, pressed, hovered, checked; otherwise the normal value.
function pick(control, disabled, pressed, hovered, checked, normal) {
    if (!control.enabled)
        return disabled
    if (control.pressed)
        return pressed
    if (control.hovered)
        return hovered
    if (control.checked)
        return checked
    return normal
}
