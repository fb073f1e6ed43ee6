import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The reminders' one line of text on a fully rounded band.
GeneralLabel {
    property alias backgroundColor: band.color

    height: 50
    leftPadding: 50
    rightPadding: 50
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.NoWrap
    font.pixelSize: 15
    font.bold: true
    color: Qt.rgba(Theme.neutralColorVariant000.r, Theme.neutralColorVariant000.g, Theme.neutralColorVariant000.b, 0.9)

    background: Rectangle {
        id: band

        radius: 25
        color: Theme.primaryColorVariant500
    }
}
