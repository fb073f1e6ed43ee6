import QtQuick
import QtQuick.Window
import Serelo.Common 1.0
import Serelo.Theme 1.0

// The main window's own title bar: the program's icon and name, minimise and close.
// Dragging it moves the window.
Item {
    id: bar

    property bool isIconAndTitleVisible: true
    property color backgroundColor: "transparent"
    property string title: qsTr("Corvane Serelux")
    property url icon: "qrc:/image/png/logo24.png"
    property Window window

    signal minimized
    signal exit

    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        color: bar.backgroundColor
    }

    MouseArea {
        property point pressedAt

        anchors.fill: parent
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            bar.forceActiveFocus()
        }
        // The bar moves with the window, so the pointer keeps its place on the bar.
        onPositionChanged: mouse => {
            if (!bar.window)
                return
            bar.window.x += mouse.x - pressedAt.x
            bar.window.y += mouse.y - pressedAt.y
        }
    }

    Image {
        id: iconImage

        objectName: "icon"
        x: 20
        anchors.bottom: titleText.bottom
        width: 24
        height: 24
        sourceSize: Qt.size(24, 24)
        visible: bar.isIconAndTitleVisible
        source: bar.icon
    }

    GeneralLabel {
        id: titleText

        objectName: "title"
        anchors.left: iconImage.right
        anchors.leftMargin: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: bar.isIconAndTitleVisible
        text: bar.title
        color: Theme.titleColor
        font.pixelSize: 18
        wrapMode: Text.NoWrap
    }

    GeneralButton {
        objectName: "minimizeButton"
        anchors.right: closeButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: closeButton.verticalCenter
        width: 20
        height: 20
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: "qrc:/image/svg/btn_status_small_nor.svg"
            sourceHovered: "qrc:/image/svg/btn_status_small_hover.svg"
            sourcePressed: "qrc:/image/svg/btn_status_small_hover.svg"
        }
        onClicked: bar.minimized()
    }

    GeneralButton {
        id: closeButton

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: titleText.verticalCenter
        width: 20
        height: 20
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: "qrc:/image/svg/btn_status_close_nor.svg"
            sourceHovered: "qrc:/image/svg/btn_status_close_hover.svg"
            sourcePressed: "qrc:/image/svg/btn_status_close_hover.svg"
        }
        onClicked: bar.exit()
    }
}
