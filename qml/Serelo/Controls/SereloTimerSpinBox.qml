import QtQuick
import QtQuick.Controls
import Serelo.Common
import Serelo.Theme
import SystemContext

// The work length chooser that also shows the running countdown. It steps in five
// minutes and wraps at both ends; its host binds `value` to the controller's countdown
// and writes a user's change back, so nothing is stored before the timer starts.
SpinBox {
    id: control

    property bool timerAdjustable: true
    readonly property bool isLocked: SystemContext.currentSereloMode === SystemContext.MonitorLock && SereloController.status === SereloController.StatusRest
    readonly property color digitColor: SereloController.isRunning ? Theme.titleColor : Theme.primaryColorVariant500
    // The window is on the screen: hidden or minimised, nobody sees the digits, which then
    // keep the last time and catch up when the window returns.
    readonly property bool onScreen: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    property string shownHour
    property string shownMinute

    Binding on shownHour {
        when: control.onScreen
        value: SereloController.displayCountDownTimeHour
        restoreMode: Binding.RestoreNone
    }

    Binding on shownMinute {
        when: control.onScreen
        value: SereloController.displayCountDownTimeMinute
        restoreMode: Binding.RestoreNone
    }

    stepSize: 300000
    hoverEnabled: true
    enabled: timerAdjustable
    padding: 0
    topPadding: up.indicator.height
    bottomPadding: down.indicator.height
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    background: null
    // Qt 6.4 reaches for the indicators as soon as wrap is set, while they are still
    // being made, and leaves them half made; so it is set once they are complete.
    Component.onCompleted: wrap = true

    contentItem: Row {
        visible: !control.isLocked

        Text {
            width: 87
            horizontalAlignment: Text.AlignRight
            text: control.shownHour
            color: control.digitColor
            font.family: Config.sereluxFont
            font.pixelSize: 50
            wrapMode: Text.NoWrap
        }

        Text {
            width: 14
            horizontalAlignment: Text.AlignHCenter
            text: ":"
            color: control.digitColor
            font.family: Config.sereluxFont
            font.pixelSize: 50
            wrapMode: Text.NoWrap
        }

        Text {
            width: 87
            horizontalAlignment: Text.AlignLeft
            text: control.shownMinute
            color: control.digitColor
            font.family: Config.sereluxFont
            font.pixelSize: 50
            wrapMode: Text.NoWrap
        }
    }

    up.indicator: Image {
        x: (control.width - width) / 2
        y: 0
        width: 20
        height: 20
        visible: control.timerAdjustable
        rotation: 180
        source: control.up.hovered ? "qrc:/image/svg/btn_arrow_timmer_hover.svg" : "qrc:/image/svg/btn_arrow_timmer_nor.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    down.indicator: Image {
        x: (control.width - width) / 2
        y: control.height - height
        width: 20
        height: 20
        visible: control.timerAdjustable
        source: control.down.hovered ? "qrc:/image/svg/btn_arrow_timmer_hover.svg" : "qrc:/image/svg/btn_arrow_timmer_nor.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    // What the countdown stands for while the digits cannot be chosen.
    Text {
        readonly property bool isFinal: SereloController.status === SereloController.StatusFinalSec

        objectName: "caption"
        anchors.horizontalCenter: parent.horizontalCenter
        y: !isFinal && control.isLocked ? (control.height - height) / 2 : 0
        width: 280
        height: 22
        visible: isFinal || SereloController.status === SereloController.StatusRest
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: isFinal
              //: Shown while the final seconds before the break count down: the last, final countdown (not the previous one)
              ? qsTr("Last countdown")
              : control.isLocked ? qsTr("The screen is locked.")
                                 //: Shown over the time left of a break
                                 : qsTr("Break Time")
        color: Theme.titleColor
        font.family: Config.sereluxFont
        font.pixelSize: 14
    }
}
