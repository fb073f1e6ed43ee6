import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// A message with its buttons.
TwoButtonPopup {
    id: popup

    property string text

    GeneralLabel {
        objectName: "message"
        y: 20
        width: 200
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: popup.text
        color: Theme.neutralColorVariant600
        font.pixelSize: 12
        lineHeight: 20
        lineHeightMode: Text.FixedHeight
        maximumLineCount: 5
        elide: Text.ElideRight
    }
}
