import QtQuick
import QtQuick.Controls
import Serelo.Theme 1.0
import SystemContext 1.0

// The base of every dialog: modal, rounded like the main window and centred over the
// item it is opened for (the main window's content unless told otherwise).
Popup {
    id: popup

    parent: SystemContext.window ? SystemContext.window.contentItem : null
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    spacing: 0
    modal: true
    // The dialog takes the keyboard when it opens: its fields get the keys, and Escape
    // reaches it.
    focus: true

    background: Rectangle {
        radius: 30
        color: Theme.primaryColorVariant100
    }

    // A 40 % dark blue over the window, rounded as the window is.
    Overlay.modal: Rectangle {
        radius: 30
        color: "#660d304e"
    }
}
