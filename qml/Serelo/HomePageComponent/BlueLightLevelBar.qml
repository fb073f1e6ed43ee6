import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The low-blue-light level of the current monitor: minus and plus buttons around a
// track with one button per level. The levels work on a monitor with a blue-light
// command in any colour mode, on the others only in a low-blue-light mode.
Rectangle {
    id: bar

    readonly property var monitor: SystemContext.currentMonitorModel
    readonly property bool active: monitor !== null && (monitor.isBlueLightCommand || (monitor.colorMode !== null && monitor.colorMode.category === "Low Blue Light"))
    readonly property int level: monitor ? monitor.blueLightLevel : 0
    readonly property int maxLevel: monitor ? monitor.blueLightMaxLevel : 0
    readonly property int minLevel: monitor ? monitor.blueLightMinLevel : 0
    // Every level button is a whole number of cells long.
    readonly property int cell: maxLevel > 0 ? Math.floor(196 / maxLevel) : 0

    function setLevel(newLevel) {
        monitor.blueLightLevel = newLevel;
        SereloDataCollection.monitorFunction(SereloDataCollection.LOW_BLUE_LIGHT, "", newLevel);
    }

    width: 280
    height: 40
    radius: height / 2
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

    HoverHandler {
        id: hover
    }

    GeneralToolTip {
        visible: !bar.active && hover.hovered
        text: bar.monitor && bar.monitor.ld === "LD+" ? qsTr("Supported under Low Blue Light mode") : qsTr("Supported under Softblue mode")
    }

    LevelStepButton {
        objectName: "minusButton"
        x: 10
        imageName: "bl_minus"
        enabled: bar.active && bar.level > bar.minLevel
        onClicked: bar.setLevel(bar.level - 1)
    }

    LevelStepButton {
        objectName: "plusButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        imageName: "bl_plus"
        enabled: bar.active && bar.level < bar.maxLevel
        onClicked: bar.setLevel(bar.level + 1)
    }

    GeneralLabel {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        y: (bar.height - height - 4 - track.height) / 2
        //: Label of the bar that sets the low-blue-light level
        text: qsTr("Low Blue Light")
        color: bar.active ? Theme.primaryColorVariant750 : Theme.neutraColorVariantl200
        font.pixelSize: 14
        lineHeight: 17
        lineHeightMode: Text.FixedHeight
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: track

        objectName: "track"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: label.bottom
        anchors.topMargin: 4
        width: 200
        height: 10
        radius: height / 2
        color: bar.active ? Theme.blueLightLevelColor : Theme.blueLightLevelDisableColor

        // All buttons start at the track's left end; the shorter ones lie on top, so
        // each level is reached where its own button shows.
        Repeater {
            model: bar.maxLevel

            AbstractButton {
                id: levelButton

                required property int index
                readonly property int buttonLevel: index + 1
                readonly property bool isCurrent: buttonLevel === bar.level

                objectName: "level" + buttonLevel
                x: 2
                z: bar.maxLevel - buttonLevel
                anchors.verticalCenter: parent.verticalCenter
                width: buttonLevel * bar.cell
                height: 6
                enabled: bar.active
                hoverEnabled: true
                onClicked: {
                    if (!isCurrent)
                        bar.setLevel(buttonLevel);
                }

                background: Rectangle {
                    radius: height / 2
                    color: {
                        if (levelButton.isCurrent)
                            return Theme.neutralColorVariant000;
                        if (!levelButton.hovered)
                            return "transparent";
                        return levelButton.buttonLevel < bar.level ? Theme.blueLightLevelhoverdColor01 : Theme.blueLightLevelhoverdColor02;
                    }

                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2
                        height: 2
                        visible: levelButton.buttonLevel < bar.maxLevel
                        color: bar.active ? Theme.blueLightLevelPointColor : "transparent"
                    }
                }
            }
        }
    }
}
