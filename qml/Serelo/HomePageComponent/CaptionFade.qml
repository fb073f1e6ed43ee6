import QtQuick

// How the unsupported-monitor tour's caption fades out or in: over a second, easing
// in and out.
NumberAnimation {
    property: "opacity"
    duration: 1000
    easing.type: Easing.InOutQuad
}
