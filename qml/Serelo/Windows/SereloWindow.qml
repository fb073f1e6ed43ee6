pragma Singleton
import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Theme 1.0
import SystemContext 1.0
import "JavaScript/ScreenGeometry.js" as ScreenGeometry

// The window over the current monitor's whole screen during a forced break, a lock, the
// stop-timer lock and a paused countdown. Only the quiz, the break's end, the resume
// button or a display change let it go: a close request from the window system is
// refused, and while it is up it comes back on top of any window raised over it.
ApplicationWindow {
    id: window

    property bool userClosing: false
    // The content shown; empty while closed.
    property string state: ""
    property string backgroundColor
    readonly property url animationBeginningSource: "qrc:/image/lottie/screenlock_beginning.json"
    readonly property url animationLoopSource: "qrc:/image/lottie/screenlock_loop.json"
    readonly property var backgroundColors: [Theme.sereloWindowBackgroundColor01, Theme.sereloWindowBackgroundColor02, Theme.sereloWindowBackgroundColor03, Theme.sereloWindowBackgroundColor04, Theme.sereloWindowBackgroundColor05, Theme.sereloWindowBackgroundColor06]
    readonly property bool isLocked: state !== "" && !userClosing

    function open(newState) {
        SereloQuiz.newQuiz();
        const screen = ScreenGeometry.of(ScreenGeometry.screenOf(SystemContext.currentMonitorModel));
        userClosing = false;
        backgroundColor = backgroundColors[Math.floor(Math.random() * backgroundColors.length)];
        x = screen.x;
        y = screen.y;
        state = newState;
        if (newState === "tenMinBreak")
            SereloController.startBreak();
        show();
        // One pixel taller than the screen: a window of exactly the screen's size is
        // taken for a full-screen one, which some window systems treat apart.
        width = screen.width / screen.ratio;
        height = (screen.height + 1) / screen.ratio;
        raise();
    }

    function dismiss() {
        userClosing = true;
        if (state === "tenMinBreak" && SereloController.status === SereloController.StatusRest) {
            SereloController.finishCycle();
        } else if (state === "monitorLock") {
            SereloController.countDownTime = SereloController.workLength;
            SereloController.status = SereloController.StatusReady;
        }
        state = "";
        SystemContext.postUniqueLater(window, "closeSereloWindow", 100, () => window.close());
    }

    // Half a second after the lock view asks, so that the window is up and mapped: then
    // the answer can be typed at once.
    function focusContent() {
        SystemContext.postUniqueLater(window, "forceActiveFocus", 500, () => {
                window.requestActivate();
                if (content.item)
                    content.item.forceActiveFocus();
            });
    }

    // No window manager may close it, move it or give it a frame: it is not managed at
    // all (which also keeps it over panels), stays on top and takes the keyboard only
    // when it asks for it. A popup window would grab pointer and keyboard under X11.
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.X11BypassWindowManagerHint
    color: state === "pauseTimer" ? backgroundColor : "transparent"
    onClosing: close => close.accepted = window.userClosing
    onUserClosingChanged: {
        if (userClosing && content.item && content.item.stopAnimation)
            content.item.stopAnimation();
    }
    // Another window raised over the break takes the activation with it; the break
    // takes both back.
    onActiveChanged: {
        if (!active && visible && isLocked)
            Qt.callLater(() => {
                    if (window.visible && window.isLocked && !window.active) {
                        window.raise();
                        window.requestActivate();
                    }
                });
    }

    Loader {
        id: content

        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (window.state) {
            case "cancelTimer":
            case "tenMinBreak":
            case "monitorLock":
                return lockView;
            case "pauseTimer":
                return pauseView;
            default:
                return null;
            }
        }
    }

    Component {
        id: lockView

        LockScreenView {
            state: window.state
            backgroundColor: window.backgroundColor
            animationBeginningSource: window.animationBeginningSource
            animationLoopSource: window.animationLoopSource
            onClose: window.dismiss()
            onRequestFocus: window.focusContent()
        }
    }

    Component {
        id: pauseView

        PauseTimerView {
            onClose: window.dismiss()
        }
    }

    Connections {
        function onTenMinTimeUp() {
            window.dismiss();
        }

        target: SereloController
    }

    // The timer answers the quiz first and this window reads the status it leaves:
    // naming the timer here makes it, and its own connection, before this one exists.
    Connections {
        function onSubmitted(result) {
            if (result)
                window.dismiss();
        }

        target: SereloController ? SereloQuiz : null
    }
}
