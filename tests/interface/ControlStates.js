.pragma library

// Puts a control into one of the states its look depends on, the way a user would:
// the pointer over it, the button held down. `test` is the TestCase that drives it.
function enter(test, control, state) {
    switch (state) {
    case "disabled":
        control.enabled = false
        break
    case "hovered":
        test.mouseMove(control, control.width / 2, control.height / 2)
        break
    case "pressed":
        test.mouseMove(control, control.width / 2, control.height / 2)
        test.mousePress(control, control.width / 2, control.height / 2)
        break
    case "checked":
        control.checkable = true
        control.checked = true
        break
    }
}

// Leaves the state again and moves the pointer off the control.
function leave(test, control, state) {
    if (state === "pressed")
        test.mouseRelease(control, control.width / 2, control.height / 2)
    control.enabled = true
    control.checked = false
    test.mouseMove(test, test.width - 1, test.height - 1)
}
