import QtQuick
import QtQuick.Controls
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A quick-setting tile that switches a monitor feature or a reminder: white while on,
// dark while off, faint while the monitor cannot use it.
AbstractButton {
    id: tile

    // Which `Config.SereloQuickSetting` the tile carries.
    required property int setting
    required property bool isOn
    // The images' common start: "LD", "LD_plus", "low_light" or "dis_reminder".
    required property string imageName
    property string toolTipText

    readonly property string imageState: !enabled ? "disable" : !isOn ? "off_nor" : hovered ? "on_hover" : "on_nor"

    hoverEnabled: true

    background: Rectangle {
        radius: 10
        color: !tile.enabled ? Theme.osdDisableColor : tile.isOn ? Theme.neutralColorVariant000 : tile.hovered ? Theme.osdOffHoverColor : Theme.osdOffNorColor
    }

    contentItem: Item {
        Image {
            objectName: "image"
            anchors.centerIn: parent
            width: 36
            height: 36
            sourceSize: Qt.size(width, height)
            source: "qrc:/image/svg/icon_%1_%2.svg".arg(tile.imageName).arg(tile.imageState)
        }
    }

    GeneralToolTip {
        visible: tile.hovered && tile.toolTipText !== ""
        text: tile.toolTipText
    }
}
