import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The heading line of the dialogs. A heading longer in some language than the line is
// drawn smaller so that it shows whole.
GeneralLabel {
    width: 240
    height: 25
    y: 20
    anchors.horizontalCenter: parent.horizontalCenter
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.primaryColorVariant750
    font.pixelSize: 18
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 13
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
