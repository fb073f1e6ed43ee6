.pragma library
.import SereluxTest 1.0 as Harness

// The program's break and reminder windows (`SereloWindow`, `ReminderWindow`) close a
// moment after their dismissal, by a deferred call of the application context, which runs
// on the test clock: a test moves the clock past it, and the window is then hidden.
const closingDelayMs = 100

// Moves the test clock past the closing of the windows dismissed a moment ago; `test` is
// the TestCase.
function passClosing(test, windows) {
    Harness.TestClock.advance(closingDelayMs, 20)
    for (const window of windows)
        test.verify(!window.visible, "a window is closed " + closingDelayMs + " ms after its dismissal")
}

// Dismisses each of the windows that is up or shows something, and lets them close.
function dismiss(test, windows) {
    for (const window of windows) {
        if (window.visible || window.state !== "")
            window.dismiss()
    }
    passClosing(test, windows)
}
