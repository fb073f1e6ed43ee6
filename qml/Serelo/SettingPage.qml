import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import "Settings"

// The settings: a title and three tabs. The chosen tab lives in the navigation hub, so
// that it survives the pages opened from it.
Item {
    id: page

    readonly property var tabs: [
        { "index": Config.Settings.General, "text": QT_TR_NOOP("General") },
        { "index": Config.Settings.Advanced, "text": QT_TR_NOOP("Advanced") },
        { "index": Config.Settings.Help, "text": QT_TR_NOOP("Help") }
    ]
    readonly property real separatorWidth: 2

    implicitWidth: Style.attachedAreaWidth
    implicitHeight: Style.applicationHeight

    Rectangle {
        width: parent.width
        height: tabBar.y
        color: Theme.primaryColorVariant50
    }
    GeneralLabel {
        id: title

        objectName: "title"
        x: 20
        y: 20
        text: qsTr("Settings")
        color: Theme.primaryColorVariant750
        font.pixelSize: 18
        font.bold: true
    }
    Rectangle {
        id: tabBar

        anchors.top: title.bottom
        anchors.topMargin: 20
        width: parent.width
        height: 50
        color: Theme.primaryColorVariant100

        Row {
            anchors.fill: parent

            Repeater {
                model: page.tabs

                Row {
                    id: tabCell

                    required property var modelData
                    required property int index

                    height: tabBar.height

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tabCell.index === 0 ? 0 : page.separatorWidth
                        height: 10
                        color: Theme.primaryColorVariant300
                    }
                    AbstractButton {
                        objectName: "tab" + tabCell.index
                        width: (tabBar.width - (page.tabs.length - 1) * page.separatorWidth) / page.tabs.length
                        height: tabBar.height
                        checked: Context.currentSettingIndex === tabCell.modelData.index
                        hoverEnabled: true
                        focusPolicy: Qt.NoFocus
                        text: qsTr(tabCell.modelData.text)
                        onClicked: Context.currentSettingIndex = tabCell.modelData.index

                        background: Rectangle {
                            color: parent.checked ? Theme.primaryColorVariant50 : "transparent"
                        }
                        contentItem: GeneralLabel {
                            text: parent.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.NoWrap
                            font.pixelSize: 15
                            font.bold: true
                            color: parent.checked || parent.hovered ? Theme.primaryColorVariant650
                                                                    : Theme.neutralColorVariant500
                        }
                    }
                }
            }
        }
    }
    CornerPanel {
        id: panel

        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.primaryColorVariant50

        Loader {
            objectName: "tabLoader"
            anchors.fill: parent
            anchors.topMargin: 10
            source: {
                switch (Context.currentSettingIndex) {
                case Config.Settings.Advanced:
                    return "Settings/AdvancedSetting.qml"
                case Config.Settings.Help:
                    return "Settings/HelpSetting.qml"
                default:
                    return "Settings/GeneralSetting.qml"
                }
            }
        }
    }
}
