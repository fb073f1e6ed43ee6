import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The top of the home screen: the current monitor as a way to the device selection,
// its blue-light protection as shields, the mascot, and the attached area's toggle.
Item {
    id: section

    readonly property var monitor: SystemContext.currentMonitorModel
    readonly property bool supported: Context.isModelSupported
    // The protection level of the present colour mode; 999 and other levels show the
    // unprotected mascot.
    readonly property int protection: supported ? monitor.blueLightDesc : 0
    readonly property int mascotLevel: protection >= 1 && protection <= 5 ? protection : 0
    readonly property bool showsMascot: SystemContext.currentTheme === "Light"

    // Shows the animation page and plays it from the start.
    function replayMascot() {
        if (!showsMascot)
            return;
        mascot.showAnimation = true;
        animation.start();
    }

    height: 136
    Component.onCompleted: replayMascot()

    Item {
        x: 20
        width: 160
        height: parent.height

        GeneralButton {
            id: deviceButton

            objectName: "deviceButton"
            width: 130
            height: 24
            radius: 0
            enabled: Qt.application.screens.length > 1 && SereloController.status === SereloController.StatusReady
            color: StateColor {
                enabled: "transparent"
            }
            stateSource: StateSource {
                source: "qrc:/image/svg/btn_select_device_nor.svg"
                sourceHovered: "qrc:/image/svg/btn_select_device_hover.svg"
                sourcePressed: "qrc:/image/svg/btn_select_device_hover.svg"
                sourceDisable: "qrc:/image/svg/btn_select_device_dis.svg"
            }
            //: Tool tip of the button that chooses the monitor
            toolTipText: qsTr("Device")
            onClicked: {
                SereloDataCollection.connectMonitor(SereloDataCollection.SELECT_DEVICE_BUTTON);
                Context.mainAreaIndex = Config.MainArea.DeviceSelectPage;
            }

            contentItem: Item {
                Text {
                    objectName: "modelName"
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 20
                    text: section.monitor ? section.monitor.modelName : ""
                    color: Theme.neutralColorVariant000
                    font.family: Config.sereluxFont
                    font.pixelSize: 14
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                }
            }
        }

        GeneralLabel {
            id: protectionTitle

            anchors.top: deviceButton.bottom
            anchors.topMargin: 10
            // Beside the mascot; a longer name takes a second line, the shields move down.
            width: parent.width
            //: Label of the low-blue-light level shields on the home screen
            text: qsTr("Blue Light Protection")
            color: Theme.primaryColorVariant750
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Row {
            anchors.top: protectionTitle.bottom
            anchors.topMargin: 5

            Repeater {
                model: 5

                Image {
                    required property int index

                    objectName: "shield" + index
                    width: 30
                    height: 30
                    sourceSize: Qt.size(width, height)
                    source: section.supported && index < section.protection ? "qrc:/image/svg/icon_shield_enabled.svg" : "qrc:/image/svg/icon_shield_disabled.svg"
                }
            }
        }
    }

    // The mascot's two pages: the still picture, and the animation, shown while it plays.
    Item {
        id: mascot

        property bool showAnimation: true

        objectName: "mascot"
        x: 20 + 160 - 41
        y: -2
        width: 148
        height: 116
        visible: section.showsMascot

        Image {
            objectName: "mascotImage"
            anchors.fill: parent
            visible: !mascot.showAnimation
            sourceSize: Qt.size(174, 136)
            fillMode: Image.PreserveAspectFit
            source: section.supported ? "qrc:/image/png/Tobble%1.png".arg(section.mascotLevel) : "qrc:/image/png/timer_ip.png"
        }

        LottieView {
            id: animation

            objectName: "mascotAnimation"
            anchors.fill: parent
            visible: mascot.showAnimation
            loops: 1
            running: false
            source: section.supported ? "qrc:/image/lottie/Tobble%1.json".arg(section.mascotLevel) : "qrc:/image/lottie/main_timer1.json"
            onRunningChanged: {
                if (!running)
                    mascot.showAnimation = false;
            }
        }
    }

    GeneralButton {
        objectName: "attachToggle"
        x: mascot.x + mascot.width + 13
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 56
        radius: 0
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: Context.attachAreaOpen ? "qrc:/image/svg/btn_more_close_nor.svg" : "qrc:/image/svg/btn_more_nor.svg"
            sourceHovered: Context.attachAreaOpen ? "qrc:/image/svg/btn_more_close_hover.svg" : "qrc:/image/svg/btn_more_hover.svg"
            sourcePressed: sourceHovered
        }
        // One toggle per click. A double click is one toggle too: handled, it is reported
        // as its first click and `doubleClicked`, not as two clicks.
        onClicked: Context.attachAreaOpen = !Context.attachAreaOpen
        onDoubleClicked: {}
    }

    Timer {
        interval: Config.ipAnimationInterval
        repeat: true
        running: section.showsMascot
        onTriggered: section.replayMascot()
    }

    Connections {
        function onMonitorModelListIsBusyChanged() {
            if (section.supported)
                section.replayMascot();
        }

        target: SystemContext
    }

    Connections {
        function onVisibilityChanged() {
            if (SystemContext.window.visibility === Window.Windowed)
                section.replayMascot();
        }

        target: SystemContext.window
        ignoreUnknownSignals: true
    }
}
