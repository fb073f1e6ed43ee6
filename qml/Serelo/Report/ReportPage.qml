import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import "../Settings"

// The frame of every report page: the header, and the cards in a column that scrolls
// when it is taller than the page. A card that is not visible takes no room.
AttachedPage {
    id: page

    default property alias cards: cardColumn.data

    backPage: Config.AttachArea.SereloReportPage

    Flickable {
        id: view

        objectName: "cardView"
        anchors.top: page.header.bottom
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
