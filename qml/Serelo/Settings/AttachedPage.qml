import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// A page of the attached area below the settings: the page's background, rounded in the
// window's bottom-right corner, and its header; the page's own items go below `header`.
CornerPanel {
    id: page

    property alias title: pageHeader.title
    property alias backPage: pageHeader.backPage
    property alias headerItems: pageHeader.trailing
    readonly property alias header: pageHeader

    implicitWidth: Style.attachedAreaWidth
    implicitHeight: Style.applicationHeight
    color: Theme.primaryColorVariant50

    PageHeader {
        id: pageHeader

        width: parent.width
    }
}
