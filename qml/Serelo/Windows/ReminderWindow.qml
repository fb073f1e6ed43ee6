pragma Singleton
import QtQuick
import QtQuick.Controls
import PellixLottie 2.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import SrWindowShape 1.0
import SystemContext 1.0
import "JavaScript/ScreenGeometry.js" as ScreenGeometry

// One short reminder at a time at the bottom centre of the current monitor's screen:
// the timer's warnings and break reminder, the sensors' findings and the confirmations
// of switched-on sensor features. The window lies over the whole screen but lets every
// click through to what lies below. A reminder as urgent as the shown one, or more,
// replaces it; a less urgent one is dropped.
ApplicationWindow {
    id: window

    enum ReminderWindowPriority {
        First,
        Second,
        Third,
        Fourth
    }

    // The reminder shown; empty when none.
    property string state: ""
    property bool userClosing: false
    readonly property string countdownSound: "qrc:/audio/sounds_timer_countdown.mp3"
    readonly property string reminderSound: "qrc:/audio/sounds_remind.mp3"
    // Each reminder's urgency (a lower number is more urgent), its countdown animation
    // and the sound it starts with.
    readonly property var reminders: ({
            "fiveMinReminder": {
                "priority": ReminderWindow.First,
                "animation": "qrc:/image/lottie/countback_5min.json",
                "sound": countdownSound
            },
            "oneMinReminder": {
                "priority": ReminderWindow.First,
                "animation": "qrc:/image/lottie/countback_1min.json",
                "sound": countdownSound
            },
            "fiveSecCountdown": {
                "priority": ReminderWindow.First,
                "animation": "qrc:/image/lottie/countback_5sec.json",
                "sound": countdownSound
            },
            "breakReminder": {
                "priority": ReminderWindow.First,
                "sound": countdownSound
            },
            "distanceReminder": {
                "priority": ReminderWindow.Second,
                "sound": reminderSound
            },
            "lowLightReminder": {
                "priority": ReminderWindow.Third,
                "sound": reminderSound
            },
            "openDistanceReminder": {
                "priority": ReminderWindow.Fourth
            },
            "openLowLightReminder": {
                "priority": ReminderWindow.Fourth
            },
            "openLD": {
                "priority": ReminderWindow.Fourth
            }
        })
    readonly property url animationSource: reminderOf(state).animation ?? ""

    function open(newState) {
        const screen = ScreenGeometry.of(ScreenGeometry.screenOf(SystemContext.currentMonitorModel));
        userClosing = false;
        if (!visible || state === "" || reminderOf(state).priority >= reminderOf(newState).priority)
            state = newState;
        // One pixel taller than the screen, in the screen's own pixels on every platform.
        x = screen.x;
        y = screen.y;
        width = screen.width;
        height = screen.height + 1;
        // Taken before the window covers the desktop, while it still shows it.
        if (!visible && shape.active)
            backdrop.capture();
        show();
        raise();
    }

    function dismiss() {
        userClosing = true;
        Context.reminderWindowClosed(state);
        state = "";
        // A reminder opened within this time sets userClosing back, so the close is
        // refused and the window stays up with it.
        SystemContext.postUniqueLater(window, "closeReminderWindow", 100, () => window.close());
    }

    function reminderOf(name) {
        return reminders[name] ?? {};
    }

    function playSound(reminder) {
        const sound = reminderOf(reminder).sound;
        const wanted = sound === countdownSound ? SystemContext.countdownSound : sound === reminderSound && SystemContext.reminderSound;
        if (wanted)
            Context.appAudio.playAudio(sound);
    }

    function componentFor(reminder) {
        if (reminderOf(reminder).animation !== undefined)
            return countdownView;
        switch (reminder) {
        case "breakReminder":
            return breakView;
        case "distanceReminder":
        case "lowLightReminder":
            return detectView;
        case "openDistanceReminder":
        case "openLowLightReminder":
        case "openLD":
            return functionView;
        default:
            return null;
        }
    }

    // Never managed by a window manager (so it also lies over panels), never focused,
    // and transparent for input: X11 then hands every click to the window below. A popup
    // window would grab pointer and keyboard and freeze the desktop under X11.
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
    // The distance reminder dims the screen.
    color: state === "distanceReminder" ? "#4D000000" : "transparent"
    onClosing: close => close.accepted = window.userClosing
    onVisibleChanged: {
        if (!visible)
            backdrop.release();
    }
    onStateChanged: {
        // A new reminder always starts from its beginning, also when it looks like the
        // one it replaces.
        content.sourceComponent = null;
        content.sourceComponent = componentFor(state);
        playSound(state);
    }

    // Without a compositing manager the window is cut to the reminder's box, so the rest
    // of the screen stays the live desktop; inside the box the reminder is drawn over the
    // desktop as it was when the window opened, so that its fading edges and the spaces
    // around it show no black. There is then no dimming of the whole screen.
    SrWindowShape {
        id: shape

        window: window
        outline: [content]
    }

    SrDesktopBackdrop {
        id: backdrop

        anchors.fill: parent
        visible: shape.active
    }

    Loader {
        id: content

        objectName: "reminderContent"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: window.reminderOf(window.state).animation !== undefined ? 74 : 0
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Component {
        id: countdownView

        Item {
            width: 230
            height: 120

            LottieView {
                id: countdown

                anchors.fill: parent
                originSource: window.animationSource
                loops: 1
                onPlaybackStateChanged: {
                    if (playbackState === LottieAnimation.StoppedState && !window.userClosing)
                        window.dismiss();
                }
            }

            Connections {
                function onUserClosingChanged() {
                    if (window.userClosing && countdown.playbackState === LottieAnimation.PlayingState)
                        countdown.stop();
                }

                target: window
            }
        }
    }

    Component {
        id: breakView

        BreakReminderView {
            onClosed: window.dismiss()
        }
    }

    Component {
        id: detectView

        DetectReminderView {
            detectreminder: window.state
            onClosed: window.dismiss()
        }
    }

    Component {
        id: functionView

        FunctionReminderView {
            labeltext: {
                switch (window.state) {
                case "openDistanceReminder":
                    return qsTr("Activated distance reminder function");
                case "openLowLightReminder":
                    return qsTr("Activated light reminder function");
                default:
                    return qsTr("Activated %1 function").arg(Context.getLDName(SystemContext.currentMonitorModel ? SystemContext.currentMonitorModel.ld : ""));
                }
            }
            onClosed: window.dismiss()
        }
    }
}
