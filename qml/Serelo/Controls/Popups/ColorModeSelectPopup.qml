import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// Chooses the current monitor's picture mode. The list starts at the mode the monitor
// is in; a low-blue-light level stands under the "Low Blue Light" row, and choosing
// that row sets the first level (or the row's own mode on a monitor without levels).
BasicPopup {
    id: popup

    property alias colorMode: modes.currentIndex
    readonly property var monitor: SystemContext.currentMonitorModel

    function currentModeIndex() {
        const current = monitor ? monitor.colorMode : null
        if (!current)
            return -1
        return monitor.displayColorModeList.findIndex(node => node.type === current.type
                                                      || node.type === current.category)
    }

    function confirm() {
        if (monitor && colorMode >= 0) {
            const chosen = monitor.displayColorModeList[colorMode]
            const levels = monitor.lowBlueLightColorModeList
            monitor.colorMode = chosen.type === "Low Blue Light" && levels.length > 0 ? levels[0] : chosen
            SereloDataCollection.monitorFunction(SereloDataCollection.COLOR_MODE)
        }
        close()
    }

    width: 280
    height: 300
    onAboutToShow: colorMode = currentModeIndex()

    contentItem: Item {
        PopupTitle {
            id: heading

            text: qsTr("Color mode")
        }

        ListView {
            id: modes

            objectName: "modeList"
            anchors.top: heading.bottom
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 179
            clip: true
            currentIndex: -1
            model: popup.monitor ? popup.monitor.displayColorModeNameList : []

            delegate: Rectangle {
                id: row

                required property int index
                required property string modelData
                readonly property bool isCurrent: index === modes.currentIndex

                width: ListView.view.width
                height: 30
                radius: 15
                color: isCurrent ? Theme.primaryColorVariant150 : "transparent"

                GeneralLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    text: Context.printColorModeName(row.modelData)
                    color: row.isCurrent ? Theme.primaryColorVariant750 : Theme.neutralColorVariant600
                    font.pixelSize: 14
                    font.bold: row.isCurrent
                }

                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    visible: row.isCurrent
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/image/svg/icon_colormode_check.svg"
                }

                TapHandler {
                    onTapped: modes.currentIndex = row.index
                }
            }

            HoverHandler {
                id: hover
            }

            ScrollBar.vertical: GeneralScrollBar {
                policy: hover.hovered && modes.contentHeight > modes.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }

        FilledButton {
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 101
            //: Button: use the chosen picture mode
            text: qsTr("Confirm")
            onClicked: popup.confirm()
        }
    }
}
