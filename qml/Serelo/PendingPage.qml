import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// Holds the place of a page that this build does not have yet.
Item {
    property string pageName

    GeneralLabel {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.titleColor
        text: qsTr("%1 is not there yet.").arg(pageName)
    }
}
