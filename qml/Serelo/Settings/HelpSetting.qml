import QtQuick
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The Help tab: the version with the update check, and the ways to support and to the
// terms of use.
Item {
    id: help

    // The maker's support page for this product.
    readonly property url supportPage: "https://www.corvane.com/support/serelux"
    readonly property SereloAppUpdate appUpdate: Context.appUpdate
    readonly property int status: appUpdate ? appUpdate.status : SereloAppUpdate.StatusUnknown
    readonly property string offeredVersion: qsTr("Update is available.") + " " + qsTr("V%1").arg(appUpdate ? appUpdate.version : "")
    // Button text and status line by update status.
    readonly property var statusTexts: ({
        [SereloAppUpdate.StatusUnknown]: [qsTr("CHECK FOR UPDATES"), ""],
        [SereloAppUpdate.StatusUpToDate]: [qsTr("CHECK FOR UPDATES"), qsTr("This is the latest version.")],
        [SereloAppUpdate.StatusNewVersionAvailable]: [qsTr("DOWNLOAD"), offeredVersion],
        [SereloAppUpdate.StatusNewVersionDownloaded]: [qsTr("INSTALL NOW"), offeredVersion],
        [SereloAppUpdate.StatusNetworkError]: [qsTr("TRY AGAIN"),
            qsTr("Not connected to the Internet. Please make sure the Internet is connected and try again.")],
        [SereloAppUpdate.StatusSignatureInvalid]: ["", ""],
        [SereloAppUpdate.StatusOtherError]: [qsTr("TRY AGAIN"), qsTr("TRY AGAIN")]
    })
    readonly property var shownTexts: statusTexts[status] ?? ["", ""]

    function checkNow() {
        appUpdate.startCheckUpdate()
        appUpdate.latestUpdate = new Date()
    }

    function updateButtonFunction() {
        if (SystemContext.unSupportUpdateList.length > 0 && status === SereloAppUpdate.StatusNewVersionDownloaded) {
            recentEolUpdateButtonFunction()
            return
        }
        switch (status) {
        case SereloAppUpdate.StatusUpToDate:
            SereloDataCollection.update(SereloDataCollection.CHECKFORUPDATES, "this_is_the_latest_version")
            checkNow()
            break
        case SereloAppUpdate.StatusUnknown:
        case SereloAppUpdate.StatusNetworkError:
        case SereloAppUpdate.StatusOtherError:
            checkNow()
            break
        case SereloAppUpdate.StatusNewVersionAvailable:
            SereloDataCollection.update(SereloDataCollection.DOWNLOAD)
            Context.actions.openOtaDownloading(SystemContext.window.background)
            appUpdate.startDownload()
            break
        case SereloAppUpdate.StatusNewVersionDownloaded:
            SereloDataCollection.update(SereloDataCollection.INSTALL_NOW)
            appUpdate.installUpdate()
            break
        }
    }

    // A monitor seen here is past its end of life: the user confirms before installing.
    function recentEolUpdateButtonFunction() {
        Context.actions.openOtaWarningEol(SystemContext.window.background)
    }

    function buttonFunction(row) {
        if (row === 0) {
            SereloDataCollection.systemSetting(SereloDataCollection.HELP_SUPPORT)
            Qt.openUrlExternally(supportPage)
        } else {
            Context.attachAreaIndex = Config.AttachArea.DisclaimerPage
        }
    }

    Column {
        x: 20
        width: 460
        spacing: 10

        Item {
            width: parent.width
            height: 72

            Image {
                id: updateIcon

                width: 72
                height: 72
                sourceSize: Qt.size(72, 72)
                source: "qrc:/image/svg/icon_update.svg"
            }
            Column {
                anchors.left: updateIcon.right
                anchors.leftMargin: 12
                anchors.right: autoUpdate.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                GeneralLabel {
                    objectName: "applicationName"
                    width: parent.width
                    text: Qt.application.name
                    color: Theme.primaryColorVariant750
                    font.pixelSize: 15
                    font.bold: true
                }
                GeneralLabel {
                    objectName: "version"
                    width: parent.width
                    text: qsTr("V%1").arg(Qt.application.version)
                    color: Theme.neutralColorVariant600
                    font.pixelSize: 15
                }
            }
            GeneralCheckBox {
                id: autoUpdate

                objectName: "autoUpdate"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Auto Update")
                checked: SystemContext.autoCheckUpdate
                // The box shows the setting; a click changes the setting, not the box.
                nextCheckState: () => {
                    SystemContext.autoCheckUpdate = !SystemContext.autoCheckUpdate
                    SereloDataCollection.update(SereloDataCollection.HELP_AUTOUPDATE,
                                                SystemContext.autoCheckUpdate ? "on" : "off")
                    return SystemContext.autoCheckUpdate ? Qt.Checked : Qt.Unchecked
                }
            }
        }
        GeneralButton {
            objectName: "updateButton"
            // Wider where a language needs more room for the words than the usual 170.
            width: Math.max(170, labelContentWidth + 2 * radius)
            height: 36
            radius: 18
            textSize: 15
            text: help.shownTexts[0]
            enabled: help.appUpdate !== null && !help.appUpdate.checking
            onClicked: help.updateButtonFunction()
        }
        GeneralLabel {
            objectName: "latestCheck"
            width: parent.width
            text: qsTr("Latest check time: ") + (help.appUpdate ? Qt.formatDate(help.appUpdate.latestUpdate, "yyyy/MM/dd") : "")
            color: Theme.neutralColorVariant600
            font.pixelSize: 15
        }
        GeneralLabel {
            objectName: "statusLine"
            width: parent.width
            text: help.shownTexts[1]
            color: Theme.primaryColorVariant650
            font.pixelSize: 15
            lineHeightMode: Text.FixedHeight
            lineHeight: 16
        }
        SettingRow {
            objectName: "supportRow"
            iconSource: "qrc:/image/svg/icon_support.svg"
            text: qsTr("Support")
            onActivated: help.buttonFunction(0)
        }
        SettingRow {
            objectName: "termsRow"
            text: qsTr("Terms of Use")
            onActivated: help.buttonFunction(1)

            ArrowImage {}
        }
    }
}
