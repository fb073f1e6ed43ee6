import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import "../Settings"

// The frame of every report page: the header, and the cards in a column that scrolls
// when it is taller than the page. A card that is not visible takes no room.
Item {
    id: page

    property alias title: header.title
    property alias backPage: header.backPage
    default property alias cards: cardColumn.data

    implicitWidth: Style.attachedAreaWidth
    implicitHeight: Style.applicationHeight

    PageHeader {
        id: header

        width: parent.width
        backPage: Config.AttachArea.SereloReportPage
    }
    Flickable {
        id: view

        objectName: "cardView"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: cardColumn.y + cardColumn.height + 20

        ScrollBar.vertical: GeneralScrollBar {
            width: 6
            policy: view.contentHeight > view.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Column {
            id: cardColumn

            x: 20
            y: 10
            width: 460
            spacing: 10
        }
    }
}
