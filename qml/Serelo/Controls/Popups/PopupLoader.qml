import QtQuick

// Holds one dialog that exists only while it is needed: opening creates the popup from
// the instance's settings, and it is released 50 ms after it has closed, so each
// opening starts afresh.
Loader {
    id: loader

    property bool isOpened: false
    default property Component popup

    signal aboutToOpen
    signal aboutToClose
    signal opened
    signal closed
    signal aboutToShow
    signal aboutToHide

    function open() {
        show(null)
    }

    // The popup is centred over `target`; the keys of `props` that name properties of
    // the popup are set once it has opened, after its own preparations for showing.
    function openFor(target, props) {
        show(target)
        for (const key in props ?? {}) {
            if (key in loader.item)
                loader.item[key] = props[key]
        }
    }

    function close() {
        if (!loader.item)
            return
        aboutToClose()
        loader.item.close()
    }

    function show(target) {
        aboutToOpen()
        // A popup closed a moment ago still waits for its release, which must not take
        // the one shown now: it goes at once instead, as nothing of a closed popup may
        // survive into the next opening.
        if (release.running) {
            release.stop()
            active = false
        }
        active = true
        if (target)
            loader.item.parent = target
        loader.item.open()
    }

    active: false
    sourceComponent: popup

    Connections {
        function onAboutToShow() {
            loader.aboutToShow()
        }

        function onAboutToHide() {
            loader.aboutToHide()
        }

        function onOpened() {
            loader.isOpened = true
            loader.opened()
        }

        function onClosed() {
            loader.closed()
            loader.isOpened = false
            release.restart()
        }

        target: loader.item
        ignoreUnknownSignals: true
    }

    Timer {
        id: release

        interval: 50
        onTriggered: loader.active = false
    }
}
