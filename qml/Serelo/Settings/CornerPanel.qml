import QtQuick

// A panel that reaches the window's bottom-right corner: that corner is rounded like the
// window's own, the other three stay square. The squares come first, under the panel's
// own items.
Rectangle {
    id: panel

    radius: 30

    Rectangle {
        width: panel.width
        height: panel.radius
        color: panel.color
    }
    Rectangle {
        anchors.bottom: panel.bottom
        width: panel.radius
        height: panel.radius
        color: panel.color
    }
}
