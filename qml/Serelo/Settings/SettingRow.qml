import QtQuick
import QtQuick.Controls
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A 50 px row of a settings list: an optional icon, the title, an optional value and
// whatever the row shows at its right (an arrow, a check mark, a switch). It is bold
// in the highlight colour while hovered or chosen. Rows act on `activated`, one per
// click; a double click is one activation.
AbstractButton {
    id: row

    property url iconSource: ""
    // Room left of the title, for the icon or for a row's own button.
    property real leadingWidth: String(iconSource) === "" ? 0 : 30
    property string value
    property bool highlighted: hovered
    default property alias trailing: trailingSlot.data
    readonly property color textColor: highlighted ? Theme.primaryColorVariant650 : Theme.primaryColorVariant750

    signal activated

    implicitWidth: 460
    implicitHeight: 50
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    onClicked: activated()
    // A button that handles double clicks reports the second click of one as
    // `doubleClicked` only, not as another click; its first click has activated the row.
    onDoubleClicked: {}

    background: Rectangle {
        color: row.highlighted ? Theme.primaryColorVariant100 : "transparent"
        radius: 9
    }

    contentItem: Item {
        Image {
            id: iconImage

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: row.leadingWidth
            height: 30
            sourceSize: Qt.size(30, 30)
            source: row.iconSource
            visible: String(row.iconSource) !== ""
        }
        GeneralLabel {
            objectName: "title"
            anchors.left: iconImage.right
            anchors.leftMargin: 10
            anchors.right: valueLabel.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: row.textColor
            font.pixelSize: 15
            font.bold: row.highlighted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        GeneralLabel {
            id: valueLabel

            objectName: "value"
            anchors.right: trailingSlot.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: row.textColor
            font.pixelSize: 15
            wrapMode: Text.NoWrap
        }
        Item {
            id: trailingSlot

            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
