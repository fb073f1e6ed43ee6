import QtQuick
import Serelo.Common 1.0
import SystemContext 1.0
import "../JavaScript/ScreenGeometry.js" as ScreenGeometry

// The full-screen views' drawing area: a 1920 x 1080 design (1080 x 1920 on a portrait
// screen) centred in the view. A screen smaller than the design along its long side
// shrinks the whole design by the smaller of its two ratios, so nothing is cut off; a
// larger screen keeps it at its own size.
Item {
    id: canvas

    readonly property bool landscape: Context.isUiLandscape
    readonly property var screen: ScreenGeometry.of(ScreenGeometry.screenOf(SystemContext.currentMonitorModel))

    function scaleFor(screenWidth, screenHeight) {
        const tooSmall = landscape ? screenWidth < width : screenHeight < height;
        return tooSmall ? Math.min(screenWidth / width, screenHeight / height) : 1;
    }

    objectName: "designCanvas"
    width: landscape ? 1920 : 1080
    height: landscape ? 1080 : 1920
    anchors.centerIn: parent
    // Decided once, when the view is made: the window is dismissed when the displays change.
    Component.onCompleted: scale = scaleFor(screen.width, screen.height)
}
