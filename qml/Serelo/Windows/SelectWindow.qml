pragma Singleton
import QtQuick
import QtQuick.Controls
import Serelo.Theme 1.0
import SrWindowShape 1.0
import SystemContext 1.0
import "JavaScript/ScreenGeometry.js" as ScreenGeometry

// A frame around the whole screen of the monitor the user is choosing, so that the user
// sees which display an entry means. Clicks go through it to the windows below.
ApplicationWindow {
    id: frame

    function open(targetWindowIndex) {
        const screen = ScreenGeometry.of(ScreenGeometry.screenOf(SystemContext.monitorModelList[targetWindowIndex]));
        x = screen.x;
        y = screen.y;
        width = screen.width / screen.ratio;
        height = (screen.height + 1) / screen.ratio;
        // A frame already up moves to the other screen without going away.
        if (!visible)
            show();
    }

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
    color: "transparent"

    // Without a compositing manager the window is cut to its border.
    SrWindowShape {
        window: frame
        outline: [border]
    }

    background: Rectangle {
        id: border

        color: "transparent"
        border.width: 10
        border.color: Theme.primaryColorVariant500
    }
}
