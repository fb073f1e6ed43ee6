import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The monitors the program has found, to choose the one it works with. The checked
// row's screen is framed, so the user sees which display a row means.
Item {
    id: page

    property int selectedIndex: 0
    readonly property int currentMonitorIndex: {
        const monitors = SystemContext.monitorModelList;
        for (let i = 0; i < monitors.length; ++i) {
            if (monitors[i] === SystemContext.currentMonitorModel)
                return i;
        }
        return -1;
    }
    // Asked once: the computer's limit does not change while the program runs.
    readonly property bool onlyOneMonitor: SystemContext.isSupportOnlyOneMonitor()
    readonly property bool busy: SystemContext.monitorModelListIsBusy

    function reload() {
        SereloDataCollection.connectMonitor(SereloDataCollection.CONNECTION_REFRESH);
        // An exclusive group keeps one row checked; let go of it for the moment.
        rows.exclusive = false;
        if (rows.checkedButton)
            rows.checkedButton.checked = false;
        rows.exclusive = true;
        Context.closeSelectWindow();
        SystemContext.updateMonitorModelList();
    }

    function confirm() {
        SystemContext.currentMonitorModel = SystemContext.monitorModelList[selectedIndex];
        if (Context.isModelSupported) {
            SystemContext.getDisplayAllSettings();
            SereloSyncOSDTimer.start();
        }
        SereloDataCollection.connectMonitor(SereloDataCollection.CONNECTION_START);
        Context.mainAreaIndex = Config.MainArea.HomePage;
        Context.closeSelectWindow();
    }

    ButtonGroup {
        id: rows
    }

    ListView {
        id: list

        objectName: "monitorList"
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.bottom: note.visible ? note.top : buttons.top
        anchors.bottomMargin: note.visible ? 0 : 25
        spacing: 15
        clip: true
        model: SystemContext.monitorModelList

        delegate: AbstractButton {
            id: row

            required property int index
            required property var modelData

            objectName: "row" + index
            width: 280
            height: 110
            checkable: true
            hoverEnabled: true
            ButtonGroup.group: rows
            // Checked once, as the list is built; the user's choice takes over from there.
            Component.onCompleted: checked = index === page.currentMonitorIndex
            onCheckedChanged: {
                if (!checked)
                    return;
                page.selectedIndex = index;
                Context.openSelectWindow(index);
            }
            // A double click checks the row as a click does.
            onDoubleClicked: checked = true

            background: Item {
                // The card in the theme's variant, so that the theme's row texts read on it.
                Image {
                    objectName: "card"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    source: SystemContext.urlSelect(row.modelData && row.modelData.isModelSupported ? "qrc:/image/png/icon_device_item_support.png" : "qrc:/image/png/icon_device_item_notsupport.png")
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.primaryColorVariant650
                    visible: row.checked
                }
            }

            // The texts keep clear of the monitor drawn on the card's right.
            contentItem: Column {
                readonly property real textWidth: 170

                leftPadding: 20
                rightPadding: 30
                topPadding: 16
                bottomPadding: 16
                spacing: 2

                GeneralLabel {
                    objectName: "name"
                    width: parent.textWidth
                    text: row.modelData ? row.modelData.modelName : ""
                    color: Theme.primaryColorVariant750
                    font.pixelSize: 18
                    font.bold: true
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }

                GeneralLabel {
                    objectName: "description"
                    width: parent.textWidth
                    text: row.modelData && row.modelData.isModelSupported ? qsTr("All features are supported.") : qsTr("Some features are not supported on this device.")
                    color: row.modelData && row.modelData.isModelSupported ? Theme.primaryColorVariant650 : Theme.neutralColorVariant600
                    font.pixelSize: 14
                    lineHeight: 17
                    lineHeightMode: Text.FixedHeight
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }

        // A bare bar: the style's own fades would hide it while the pointer rests on a row.
        ScrollBar.vertical: T.ScrollBar {
            objectName: "scrollBar"
            anchors.right: parent.right
            anchors.rightMargin: 6
            implicitWidth: 2
            height: list.height
            visible: (list.rowsHovered || hovered) && list.contentHeight > list.height
            hoverEnabled: true

            contentItem: Rectangle {
                implicitWidth: 2
                radius: 1
                color: Theme.scrollBarColor
            }
        }

        // The pointer over a row or over the scroll bar shows the bar.
        readonly property bool rowsHovered: hover.hovered

        HoverHandler {
            id: hover
        }
    }

    GeneralLabel {
        id: note

        objectName: "oneMonitorNote"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: buttons.top
        anchors.bottomMargin: 50
        width: 280
        height: 50
        visible: page.onlyOneMonitor
        text: qsTr("Your computer's chipset supports working with one monitor only")
        color: Theme.primaryColorVariant650
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        height: 36
        spacing: 10

        GeneralButton {
            objectName: "reloadButton"
            width: 36
            height: 36
            radius: 18
            enabled: !page.busy
            color: StateColor {
                enabled: Theme.primaryColorVariant500
            }
            onClicked: page.reload()

            contentItem: Item {
                Image {
                    id: reloadImage

                    objectName: "reloadImage"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(width, height)
                    source: page.busy ? "qrc:/image/svg/icon_loading.svg" : "qrc:/image/svg/icon_reload.svg"
                    // The loading image turns while the list is rebuilt.
                    onSourceChanged: {
                        if (page.busy) {
                            turning.start();
                        } else {
                            turning.stop();
                            rotation = 0;
                        }
                    }

                    RotationAnimation on rotation  {
                        id: turning

                        running: false
                        from: 0
                        to: 360
                        duration: 2000
                        loops: Animation.Infinite
                        direction: RotationAnimation.Clockwise
                    }
                }
            }
        }

        GeneralButton {
            objectName: "confirmButton"
            width: 78
            height: 36
            radius: 18
            textSize: 15
            enabled: rows.checkedButton !== null && !page.busy
            color: StateColor {
                enabled: Theme.primaryColorVariant500
                disabled: Theme.neutraColorVariantl200
            }
            text: page.selectedIndex === page.currentMonitorIndex && rows.checkedButton !== null ? "OK" : qsTr("START")
            onClicked: page.confirm()
        }
    }
}
