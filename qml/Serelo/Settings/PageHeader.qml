import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The head of a page of the attached area: a back button that goes to `backPage`, the
// title, and room at the right for a page's own button.
Rectangle {
    id: header

    property string title
    property int backPage: Config.AttachArea.SettingsPage
    default property alias trailing: trailingSlot.data

    implicitWidth: Style.attachedAreaWidth
    implicitHeight: 66
    color: Theme.primaryColorVariant150

    GeneralButton {
        objectName: "backButton"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        color: StateColor {
            enabled: "transparent"
        }
        stateSource: StateSource {
            source: "qrc:/image/svg/btn_previous_nor.svg"
            sourceHovered: "qrc:/image/svg/btn_previous_hover.svg"
            sourcePressed: "qrc:/image/svg/btn_previous_hover.svg"
        }
        onClicked: Context.attachAreaIndex = header.backPage
    }
    GeneralLabel {
        objectName: "title"
        x: 66
        anchors.verticalCenter: parent.verticalCenter
        width: trailingSlot.x - x - 10
        text: header.title
        color: Theme.primaryColorVariant750
        font.pixelSize: 18
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Item {
        id: trailingSlot

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: parent.height
    }
}
