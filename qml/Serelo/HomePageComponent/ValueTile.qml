import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A quick-setting tile that shows a monitor value: a white fill rising to the value's
// share of the maximum, an image, and the value or "--" when there is none to show.
AbstractButton {
    id: tile

    // Which `Config.SereloQuickSetting` the tile carries.
    required property int setting
    property real value: 0
    property real maximum: 100
    property string valueText: "--"
    property url imageSource
    property color textColor: Theme.primaryColorVariant500
    property string toolTipText

    hoverEnabled: true

    background: Rectangle {
        id: face

        radius: 10
        color: !tile.enabled ? Theme.osdDisableColor : tile.hovered ? Theme.osdOffHoverColor : Theme.osdOffNorColor

        // The lower part of a white copy of the face: the fill keeps the face's rounded
        // corners wherever it reaches them.
        Item {
            objectName: "fill"
            anchors.bottom: parent.bottom
            width: parent.width
            height: tile.enabled && tile.maximum > 0 ? parent.height * Math.min(1, Math.max(0, tile.value / tile.maximum)) : 0
            clip: true

            Rectangle {
                anchors.bottom: parent.bottom
                width: face.width
                height: face.height
                radius: face.radius
                color: Theme.neutralColorVariant000
            }
        }
    }

    contentItem: Item {
        Image {
            objectName: "image"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 30
            height: 30
            sourceSize: Qt.size(width, height)
            source: tile.imageSource
        }

        GeneralLabel {
            objectName: "valueText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: tile.valueText
            color: tile.textColor
            font.pixelSize: 14
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    GeneralToolTip {
        visible: tile.hovered && tile.toolTipText !== ""
        text: tile.toolTipText
    }
}
