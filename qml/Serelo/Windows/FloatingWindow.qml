pragma Singleton
import QtQuick
import QtQuick.Controls
import PellixLottie 2.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SrWindowShape 1.0
import SystemContext 1.0

// The running countdown in a small badge near the bottom-right corner of the main
// window's screen, while the main window is hidden or minimised. A ring around it shows
// how much of the whole cycle has passed. The user can drag it away or close it; closed,
// it stays away until the timer has been ready again.
ApplicationWindow {
    id: badge

    property bool showCloseButton: hover.hovered
    readonly property var sereloStatus: SereloController.status
    property bool isShowWindow: true
    // From `open` until the badge is hidden. Set before the window shows, whose own
    // visibility reaches bindings only later, so that its first picture has the time.
    property bool onScreen: false
    // One ring file per five minutes of countdown, named by its minutes in three digits.
    readonly property url ringSource: "qrc:/image/lottie/floatingwindow_%1min.json".arg(SereloUtilsJS.padZeroStart(SystemContext.startCountDownTime / 60000, 3))

    function open() {
        if (!SystemContext.floatingWindowEnable || !isShowWindow || !SereloController.isRunning)
            return;
        setPoistion(1.56, 5.55);
        onScreen = true;
        show();
        ring.startMarker = SystemContext.startCountDownTime - SereloController.countDownTime;
        ring.start();
    }

    // Shifts from the bottom-right corner of the main window's screen, in per cent of the
    // screen's width and height.
    function setPoistion(rightShiftX, bottomShiftY) {
        const screen = SystemContext.window.screen;
        const rightShift = Math.floor(screen.width * rightShiftX / 100);
        const bottomShift = Math.floor(screen.height * bottomShiftY / 100);
        x = screen.virtualX + screen.width - width - rightShift;
        y = screen.virtualY + screen.height - height - bottomShift;
    }

    function closeByUser() {
        isShowWindow = false;
        close();
    }

    width: 100
    height: 49
    // A tool tip to the window system: no task entry, never activated, no grab.
    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    transientParent: null
    color: "transparent"
    onVisibleChanged: {
        if (!visible)
            onScreen = false;
    }
    onSereloStatusChanged: {
        if (sereloStatus === SereloController.StatusReady)
            isShowWindow = true;
        else if (sereloStatus === SereloController.StatusPause)
            ring.pause();
    }

    HoverHandler {
        id: hover
    }

    // Without a compositing manager the badge is cut to its rounded face and the close
    // button; the fill under them takes the place of the desktop behind their edges.
    SrWindowShape {
        id: shape

        window: badge
        outline: [face, closeButton]
    }

    Rectangle {
        anchors.fill: parent
        visible: shape.active
        gradient: faceGradient
    }

    // Dragging moves the badge by the pointer's way from where it was pressed.
    MouseArea {
        property point pressPoint

        anchors.fill: parent
        onPressed: mouse => pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            badge.x += mouse.x - pressPoint.x;
            badge.y += mouse.y - pressPoint.y;
        }
    }

    Rectangle {
        id: face

        objectName: "face"
        // 3 px from the top: under the lower part of the close button while that shows,
        // so that the badge stays 49 px high either way.
        y: 3
        width: 100
        height: 46
        radius: 30
        gradient: Gradient {
            id: faceGradient

            GradientStop {
                position: 0
                color: Theme.gradientColor01
            }
            GradientStop {
                position: 1
                color: Theme.gradientColor02
            }
        }

        LottieView {
            id: ring

            objectName: "ring"
            anchors.fill: parent
            originSource: badge.ringSource
            loops: 1
            running: false
            // The ring files have one frame a second: ticking more often finds no new
            // frame and only wakes the program.
            frameRate: 1
        }

        GeneralLabel {
            objectName: "time"
            anchors.centerIn: parent
            width: 80
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 18
            font.bold: true
            color: Theme.floatingWindowTextColor
            // Laid out only while the badge shows; shown again, it reads the time at once.
            text: !badge.onScreen ? "" : badge.sereloStatus === SereloController.StatusReady ? "00:00" : SereloController.displayCountDownTimeHour + ":" + SereloController.displayCountDownTimeMinute
        }
    }

    // The ring steps with the time label: each second of the countdown puts the ring on
    // the frame of the time that has passed, so that the label and the ring change in
    // one picture of the badge and not in two.
    Connections {
        function onCountDownTimeChanged() {
            if (badge.visible && ring.playbackState === LottieAnimation.PlayingState)
                ring.seek(SystemContext.startCountDownTime - SereloController.countDownTime);
        }

        target: SereloController
    }

    GeneralButton {
        id: closeButton

        objectName: "closeButton"
        width: 24
        height: 24
        radius: 12
        visible: badge.showCloseButton || hovered
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: "qrc:/image/png/btn_closetime_nor.png"
            sourceHovered: "qrc:/image/png/btn_closetime_hover.png"
            sourcePressed: "qrc:/image/png/btn_closetime_hover.png"
        }
        onClicked: badge.closeByUser()
    }
}
