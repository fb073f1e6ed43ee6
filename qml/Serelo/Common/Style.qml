pragma Singleton
import QtQml

// The main window's fixed sizes, in pixels.
QtObject {
    // Width of the main area.
    readonly property int applcationWidth: 320
    readonly property int applicationHeight: 550
    // Added to the width while the attached area is open.
    readonly property int attachedAreaWidth: 500
}
