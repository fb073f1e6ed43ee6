import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The quick settings of a monitor the program drives: the blue-light level, the colour
// mode, the ambient-light brightness feature, the two sensor reminders, brightness and
// volume. The sections only read and write properties; the monitor model and the
// application context send every change to the monitor on their own queues.
Column {
    id: section

    readonly property var monitor: SystemContext.currentMonitorModel
    readonly property var colorMode: monitor ? monitor.colorMode : null
    // A mode's feature flags are "on", "off" or absent (-1); only "off" forbids.
    readonly property bool ldAllowed: colorMode !== null && colorMode.ldEnable !== 0
    readonly property bool brightnessAllowed: colorMode !== null && colorMode.brightnessEnable !== 0
    readonly property bool ldOn: monitor !== null && monitor.displayLDOn
    readonly property bool brightnessShowsLD: ldOn && monitor.ldOnBrightnessEnable
    readonly property Item popupTarget: SystemContext.window ? SystemContext.window.background : null

    function toggleLD() {
        monitor.displayLDOn = !monitor.displayLDOn;
        // The model takes the new value once the monitor has it; ask after that.
        SystemContext.postLater(section, 500, () => {
                if (SystemContext.currentMonitorModel && SystemContext.currentMonitorModel.displayLDOn) {
                    SereloDataCollection.monitorFunction(SereloDataCollection.LD, "on");
                    Context.openReminderWindow("openLD");
                } else {
                    SereloDataCollection.monitorFunction(SereloDataCollection.LD, "off");
                }
            });
    }

    function toggleLowLightReminder() {
        SystemContext.lowLightReminder = !SystemContext.lowLightReminder;
        if (SystemContext.lowLightReminder) {
            SereloDataCollection.monitorFunction(SereloDataCollection.LIGHT_REMINDER, "on");
            Context.openReminderWindow("openLowLightReminder");
        } else {
            SereloDataCollection.monitorFunction(SereloDataCollection.LIGHT_REMINDER, "off");
            SystemContext.stopLowLightReminderTimer();
        }
    }

    function toggleDistanceReminder() {
        SystemContext.distanceReminder = !SystemContext.distanceReminder;
        if (SystemContext.distanceReminder) {
            SereloDataCollection.monitorFunction(SereloDataCollection.DISTANCE_REMINDER, "on");
            Context.openReminderWindow("openDistanceReminder");
        } else {
            SereloDataCollection.monitorFunction(SereloDataCollection.DISTANCE_REMINDER, "off");
            SystemContext.stopDistanceReminderTimer();
        }
    }

    width: 280
    spacing: 10

    BlueLightLevelBar {
        objectName: "levelBar"
    }

    Rectangle {
        width: 280
        height: 162
        radius: 20
        color: Theme.primaryColorVariant500

        GeneralButton {
            id: colorModeButton

            objectName: "colorModeButton"
            x: 10
            y: 10
            width: 192
            height: 66
            radius: 10
            color: StateColor {
                enabled: Theme.osdOffNorColor
                hovered: Theme.osdOffHoverColor
            }
            toolTipVisible: hovered && section.monitor !== null && section.monitor.isHDR
            toolTipText: qsTr("No support under HDR Mode")
            onClicked: {
                if (section.monitor && !section.monitor.isHDR)
                    Context.actions.openColormodeSelect(section.popupTarget);
            }

            contentItem: Item {
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: dropDown.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    GeneralLabel {
                        width: parent.width
                        //: Label over the monitor's current picture mode
                        text: qsTr("Color Mode:")
                        color: Theme.neutralColorVariant000
                        font.pixelSize: 14
                        font.bold: true
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }

                    GeneralLabel {
                        objectName: "colorModeName"
                        width: parent.width
                        text: {
                            const mode = section.colorMode;
                            if (!mode)
                                return Context.printColorModeName("");
                            return Context.printColorModeName(mode.category === "Low Blue Light" ? mode.category : mode.displayName);
                        }
                        color: Theme.neutralColorVariant000
                        font.pixelSize: 13
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                }

                Image {
                    id: dropDown

                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/image/svg/mt_colormode_dropdown.svg"
                }
            }
        }

        Row {
            x: 10
            anchors.top: colorModeButton.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 12

            SwitchTile {
                objectName: "lumidaptTile"
                width: (colorModeButton.width - 2 * parent.spacing) / 3
                height: parent.height
                setting: Config.SereloQuickSetting.Lumidapt
                isOn: section.ldOn && section.ldAllowed
                enabled: section.monitor !== null && !section.monitor.adjustDuration && section.ldAllowed
                imageName: section.monitor && section.monitor.ld === "LD+" ? "LD_plus" : "LD"
                toolTipText: Context.getLDName(section.monitor ? section.monitor.ld : "")
                onClicked: section.toggleLD()
            }

            SwitchTile {
                objectName: "lowLightReminderTile"
                width: (colorModeButton.width - 2 * parent.spacing) / 3
                height: parent.height
                setting: Config.SereloQuickSetting.LowLightReminder
                isOn: SystemContext.lowLightReminder
                enabled: section.monitor !== null && section.monitor.lightEnable
                imageName: "low_light"
                //: Switch: remind the user when the room is too dark
                toolTipText: qsTr("Light Reminder")
                onClicked: section.toggleLowLightReminder()
            }

            SwitchTile {
                objectName: "distanceReminderTile"
                width: (colorModeButton.width - 2 * parent.spacing) / 3
                height: parent.height
                setting: Config.SereloQuickSetting.DistanceReminder
                isOn: SystemContext.distanceReminder
                enabled: section.monitor !== null && section.monitor.distanceEnable
                imageName: "dis_reminder"
                //: Switch: remind the user when sitting too close to the screen
                toolTipText: qsTr("Distance Reminder")
                onClicked: section.toggleDistanceReminder()
            }
        }

        Column {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 56
            spacing: 10

            ValueTile {
                id: brightnessTile

                readonly property int brightness: section.monitor ? section.monitor.displayBrightness : -1

                objectName: "brightnessTile"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                setting: Config.SereloQuickSetting.Brightness
                enabled: section.monitor !== null && section.brightnessAllowed && (section.monitor.ldOnBrightnessEnable || !section.ldOn)
                value: brightness
                maximum: 100
                valueText: enabled && brightness >= 0 && brightness <= 100 ? brightness : "--"
                textColor: section.brightnessShowsLD ? Theme.brightnessColor : enabled ? Theme.primaryColorVariant500 : Theme.osdDisableTextColor
                imageSource: section.brightnessShowsLD ? "qrc:/image/svg/icon_brightness_ldon.svg" : !enabled ? "qrc:/image/svg/icon_brightness_off.svg" : hovered ? "qrc:/image/svg/icon_brightness_hover.svg" : "qrc:/image/svg/icon_brightness.svg"
                toolTipText: qsTr("Brightness")
                onClicked: Context.actions.openBrightnessAdjustment(section)
            }

            ValueTile {
                objectName: "volumeTile"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                setting: Config.SereloQuickSetting.Volume
                enabled: section.monitor !== null && SystemContext.isVolumeEnable && section.monitor.volumeEnable
                value: SystemContext.volume
                maximum: SystemContext.maxVolume
                valueText: enabled ? SystemContext.volume : "--"
                textColor: enabled ? Theme.primaryColorVariant500 : Theme.osdDisableTextColor
                imageSource: enabled && SystemContext.volume === 0 ? "qrc:/image/svg/icon_volume0.svg" : !enabled ? "qrc:/image/svg/icon_volume_off.svg" : hovered ? "qrc:/image/svg/icon_volume_hover.svg" : "qrc:/image/svg/icon_volume.svg"
                toolTipText: qsTr("Volume")
                onClicked: Context.actions.openSoundContorl(section)
            }
        }
    }
}
