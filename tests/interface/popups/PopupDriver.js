.pragma library
.import SereluxTest 1.0 as Harness

// Finds and works the dialog that the action hub shows; `test` is the TestCase.

// What a dialog takes to go on the test clock: its closing transition, then its release.
const closingMs = 400

// The hub's popup loaders.
function loaders(actions) {
    return Array.from(actions.children)
}

// The one popup of the hub that is open now.
function shown(test, actions) {
    const open = loaders(actions).filter(loader => loader.item && loader.item.visible)
    test.compare(open.length, 1, "one dialog is open")
    return open[0].item
}

// Whether any popup of the hub exists, open or waiting for its release.
function anyLoaded(actions) {
    return loaders(actions).some(loader => loader.item)
}

// Moves the test clock past the closing and the release of the dialogs just closed.
function settle() {
    Harness.TestClock.advance(closingMs, 10)
}

// For a test's cleanup: closes every dialog of the hub and lets it go, as its loader
// does. A dialog left behind acts on the next test (the brightness dialog writes its
// value to the monitor whenever the monitor turns idle), so one still loaded after its
// release was due goes at once as well. Returns how many had to be forced, which a
// cleanup reports as a failure once the rest of its state is restored.
function releaseAll(actions) {
    for (const loader of loaders(actions))
        loader.close()
    settle()
    const stuck = loaders(actions).filter(loader => loader.item)
    for (const loader of stuck)
        loader.active = false
    return stuck.length
}

function button(test, popup, name) {
    const found = test.findChild(popup.contentItem, name)
    test.verify(found, "the dialog has a " + name)
    return found
}

// Clicks a button of the dialog as the user does; it must be shown and enabled.
function click(test, popup, name) {
    const target = button(test, popup, name)
    test.verify(target.visible && target.enabled, name + " can be clicked")
    test.mouseClick(target)
}

function texts(test, popup) {
    const visibleText = name => {
        const item = test.findChild(popup.contentItem, name)
        return item && item.visible ? item.text : ""
    }
    return {
        "title": popup.title,
        "text": popup.text,
        "left": visibleText("leftButton"),
        "right": visibleText("rightButton"),
        "central": visibleText("centralButton")
    }
}

// Suites that run side by side on one X server take the activation from each other, and
// only the active window has the keyboard: the test's window (its `testWindow`) asks for
// it back before a test types or looks at which item has the keyboard.
function activate(test) {
    const window = test.testWindow
    test.tryVerify(() => {
        if (!window.active)
            window.requestActivate()
        return window.active
    }, 10000, "the test window is active")
}

// Presses a key as the user does.
function press(test, key) {
    activate(test)
    test.keyClick(key)
}

function type(test, text) {
    for (const character of text)
        press(test, character)
}
