.pragma library

// Finds and works the dialog that the action hub shows; `test` is the TestCase.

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
