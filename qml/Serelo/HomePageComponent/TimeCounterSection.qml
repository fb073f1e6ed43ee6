import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The home screen's timer: the countdown with its start, pause and stop buttons, and
// the selectors of the break mode, the repeat count and the forced-break length.
Rectangle {
    id: section

    readonly property bool isReady: SereloController.status === SereloController.StatusReady
    readonly property int mode: SystemContext.currentSereloMode
    readonly property bool isBreakingMode: mode === SystemContext.TenMinBreak || mode === SystemContext.MonitorLock
    readonly property bool selectorExtended: modeSelector.isExtend || repeatSelector.isExtend
    // The repeat row the user chose last: the countdown uses up the stored count, and
    // this choice is stored again once the timer is ready. Taken from the stored count
    // once, at creation, and from then on only by a click.
    property int chosenRepeatRow: 0
    // Popups open over the main window's background.
    readonly property Item popupTarget: SystemContext.window ? SystemContext.window.background : null
    readonly property var loopCounts: [0, 1, 2, -1]
    readonly property var modes: [SystemContext.MonitorLock, SystemContext.TenMinBreak, SystemContext.BreakReminder]

    // The remaining and the configured seconds, as the usage events report them.
    function timeText() {
        return Math.round(SereloController.countDownTime / 1000) + " / " + Math.round(SystemContext.startCountDownTime / 1000);
    }

    function repeatRow(count) {
        return Math.max(0, loopCounts.indexOf(count));
    }

    function startOrPause() {
        if (SereloController.isRunning) {
            SereloController.pauseSerelo();
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_PAUSE, "", "mainwindow", mode, timeText());
            if (isBreakingMode)
                Context.openSereloWindow("pauseTimer");
        } else if (SereloController.isPause) {
            Context.closeSereloWindow();
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_RESUME, "", "mainwindow", mode);
            SereloController.startSerelo();
        } else {
            SystemContext.startCountDownTime = SereloController.countDownTime;
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_START, SystemContext.countDownLoopCount, "mainwindow", mode, Math.round(SystemContext.startCountDownTime / 1000));
            SereloController.startSerelo();
        }
    }

    function stop() {
        if (isBreakingMode)
            Context.actions.openStopTimer(popupTarget);
        else
            SereloController.cancelSerelo();
    }

    radius: 30
    Component.onCompleted: chosenRepeatRow = repeatRow(SystemContext.countDownLoopCount)
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.gradientColor01
        }
        GradientStop {
            position: 1
            color: Theme.gradientColor02
        }
    }

    // The top corners, and the bottom right one while the attached area is open beside it.
    Rectangle {
        width: 30
        height: 30
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.gradientColor01
            }
            GradientStop {
                position: 1
                color: Theme.gradientCornerColor01
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        width: 30
        height: 30
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.gradientColor01
            }
            GradientStop {
                position: 1
                color: Theme.gradientCornerColor01
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 30
        height: 30
        visible: Context.attachAreaOpen
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.gradientCornerColor02
            }
            GradientStop {
                position: 1
                color: Theme.gradientColor02
            }
        }
    }

    GeneralLabel {
        id: title

        x: 20
        y: 20
        height: 36
        verticalAlignment: Text.AlignVCenter
        //: Title of the break timer on the home screen
        text: qsTr("Timer")
        color: Theme.titleColor
        font.pixelSize: 20
        font.bold: true
    }

    SereloTimerSpinBox {
        id: spinBox

        objectName: "spinBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + title.height
        width: 188
        from: Config.minimunTimer
        to: Config.maximumTimer
        timerAdjustable: !section.selectorExtended && section.isReady && hovered
        onValueModified: SereloController.countDownTime = value

        // Like its digits, the value follows the countdown while the window is on the screen.
        Binding on value {
            when: spinBox.onScreen
            value: SereloController.countDownTime
            restoreMode: Binding.RestoreNone
        }
    }

    // While a selector is open, a click on the countdown only takes the focus from the
    // selector, which then closes. The spin box is disabled meanwhile, so the click is
    // caught above it.
    MouseArea {
        anchors.fill: spinBox
        enabled: section.selectorExtended
        onClicked: section.forceActiveFocus()
    }

    GeneralButton {
        objectName: "stopButton"
        x: 20
        anchors.verticalCenter: spinBox.verticalCenter
        width: 46
        height: 46
        visible: SereloController.isRunning
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: "qrc:/image/svg/btn_cancel_nor.svg"
            sourceHovered: "qrc:/image/svg/btn_cancel_hover.svg"
        }
        //: Tool tip of the button that stops the break timer
        toolTipText: qsTr("Stop")
        onClicked: section.stop()
    }

    GeneralButton {
        objectName: "startButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: spinBox.verticalCenter
        width: 46
        height: 46
        radius: 10
        visible: SereloController.status !== SereloController.StatusFinalSec && SereloController.status !== SereloController.StatusRest
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: SereloController.isRunning ? "qrc:/image/svg/btn_pause_nor.svg" : SereloController.isPause ? "qrc:/image/svg/btn_resume_nor.svg" : "qrc:/image/svg/btn_play_nor.svg"
            sourceHovered: SereloController.isRunning ? "qrc:/image/svg/btn_pause_hover.svg" : SereloController.isPause ? "qrc:/image/svg/btn_resume_hover.svg" : "qrc:/image/svg/btn_play_hover.svg"
        }
        toolTipText: SereloController.isRunning
                     //: Tool tip: pause the running break timer
                     ? qsTr("Pause")
                     : SereloController.isPause
                       //: Tool tip: go on with the paused break timer
                       ? qsTr("Resume")
                       //: Tool tip: start the break timer
                       : qsTr("Start")
        onClicked: section.startOrPause()
    }

    GeneralButton {
        objectName: "breakTimeButton"
        x: 172
        y: 20
        width: 36
        height: 36
        radius: 18
        visible: section.mode === SystemContext.TenMinBreak
        enabled: section.isReady
        opacity: enabled ? 1 : 0.3
        border.visible: true
        border.width: 1
        borderColor: StateColor {
            enabled: Theme.primaryColorVariant500
        }
        color: StateColor {
            enabled: Theme.primaryColorVariant300
            hovered: Theme.primaryColorVariant500
        }
        source: "qrc:/image/svg/icon_rest_timeset.svg"
        //: Tool tip of the button that sets how long a break lasts
        toolTipText: qsTr("Break time")
        onClicked: Context.actions.openForceBreakTimeSetting(section.popupTarget)
    }

    SelectorBackground {
        x: modeSelector.x
        y: modeSelector.y
        width: modeSelector.width
        height: modeSelector.height
        opacity: modeSelector.opacity
        highlighted: modeSelector.hovered && !modeSelector.isExtend
    }

    SelectorBackground {
        x: repeatSelector.x
        y: repeatSelector.y
        width: repeatSelector.width
        height: repeatSelector.height
        opacity: repeatSelector.opacity
        highlighted: repeatSelector.hovered && !repeatSelector.isExtend
    }

    ExtendButton {
        id: modeSelector

        objectName: "modeSelector"
        x: 218
        y: 20
        extendDirection: ExtendButton.Direction.Left
        singleButtonWidth: 36
        singleButtonHeight: 36
        buttonSpacing: 5
        enabled: section.isReady
        opacity: enabled ? 1 : 0.3
        //: Tool tip of the button that chooses how the timer ends: lock, break or reminder
        toolTipText: qsTr("Mode")
        initialIndex: section.modes.indexOf(section.mode)
        subButtonImageList: ListModel {
            ListElement {
                //: Timer mode: the screen locks when the countdown ends
                toolTiptext: qsTr("Lock Screen")
                selectedImage: "qrc:/image/svg/icon_screen_lock.svg"
                unSelectedImage: "qrc:/image/svg/icon_screen_lock_unselect.svg"
            }
            ListElement {
                //: Timer mode: a break the user has to take, shown full screen
                toolTiptext: qsTr("Force Break")
                selectedImage: "qrc:/image/svg/icon_rest_10minutes.svg"
                unSelectedImage: "qrc:/image/svg/icon_rest_10minutes_unselect.svg"
            }
            ListElement {
                //: Timer mode: a reminder to take a break
                toolTiptext: qsTr("Break Reminder")
                selectedImage: "qrc:/image/svg/icon_rest_reminder.svg"
                unSelectedImage: "qrc:/image/svg/icon_rest_reminder_unselect.svg"
            }
        }
        onSubButtonClicked: index => SystemContext.currentSereloMode = section.modes[index]

        // The collapsed selector shows the stored mode, whoever changed it.
        Binding on coverImage  {
            value: modeSelector.subButtonImageList.get(modeSelector.initialIndex).selectedImage
        }
    }

    ExtendButton {
        id: repeatSelector

        objectName: "repeatSelector"
        x: 264
        y: 20
        extendDirection: ExtendButton.Direction.Left
        singleButtonWidth: 36
        singleButtonHeight: 36
        buttonSpacing: 5
        enabled: section.isReady && section.mode !== SystemContext.MonitorLock
        opacity: enabled ? 1 : 0.3
        //: Tool tip of the button that chooses how often the timer starts again
        toolTipText: section.mode === SystemContext.MonitorLock ? "" : qsTr("Repeat")
        initialIndex: section.repeatRow(SystemContext.countDownLoopCount)
        subButtonImageList: ListModel {
            ListElement {
                //: The timer does not start again
                toolTiptext: qsTr("Repeat OFF")
                selectedImage: "qrc:/image/svg/icon_loop_non.svg"
                unSelectedImage: "qrc:/image/svg/icon_loop_non_unselect.svg"
            }
            ListElement {
                toolTiptext: qsTr("Repeat Once")
                selectedImage: "qrc:/image/svg/icon_loop_1.svg"
                unSelectedImage: "qrc:/image/svg/icon_loop_1_unselect.svg"
            }
            ListElement {
                toolTiptext: qsTr("Repeat Twice")
                selectedImage: "qrc:/image/svg/icon_loop_2.svg"
                unSelectedImage: "qrc:/image/svg/icon_loop_2_unselect.svg"
            }
            ListElement {
                //: The timer starts again after every break, without end
                toolTiptext: qsTr("Continuously")
                selectedImage: "qrc:/image/svg/icon_loop_always.svg"
                unSelectedImage: "qrc:/image/svg/icon_loop_always_unselect.svg"
            }
        }
        onSubButtonClicked: index => {
            section.chosenRepeatRow = index;
            SystemContext.countDownLoopCount = section.loopCounts[index];
        }
        // The collapsed selector shows the stored count, which a run uses up.
        Binding on coverImage  {
            value: repeatSelector.subButtonImageList.get(repeatSelector.initialIndex).selectedImage
        }

        onEnabledChanged: {
            if (enabled)
                SystemContext.countDownLoopCount = section.loopCounts[section.chosenRepeatRow];
        }
    }
}
