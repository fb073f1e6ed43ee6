import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SystemContext 1.0

// The update download and what can go wrong with it. `state` picks the title, the text,
// the buttons and the content.
TwoButtonPopup {
    id: popup

    property string text: qsTr(settings.text ?? "")
    property real progressValue: 0
    property string latestVersion
    property string state
    readonly property var stateSettings: ({
            "downloading": {
                "title": QT_TR_NOOP("Download"),
                "text": QT_TR_NOOP("Downloading updates now. It may take a few minutes."),
                "central": QT_TR_NOOP("Stop downloading"),
                "centralWidth": 175
            },
            "downloadFailed": {
                "title": QT_TR_NOOP("Download"),
                "text": QT_TR_NOOP("Software download failed. Do you want to try again?"),
                "left": QT_TR_NOOP("Cancel"),
                "leftWidth": 87,
                "right": QT_TR_NOOP("Try again"),
                "rightWidth": 110
            },
            "downloadCanceled": {
                "title": QT_TR_NOOP("Download"),
                "text": QT_TR_NOOP("Are you sure you want to cancel the download of the new version?"),
                "left": QT_TR_NOOP("Cancel"),
                "leftWidth": 87,
                //: Button: go on downloading the update
                "right": QT_TR_NOOP("Continue"),
                "rightWidth": 109
            },
            "storageIsFull": {
                //: Dialog title: a warning (not enough disk space for the update), not a reminder
                "title": QT_TR_NOOP("Warning"),
                "text": QT_TR_NOOP("Insufficient disk space to download update file."),
                "central": QT_TR_NOOP("OK"),
                "centralWidth": 62
            },
            "warningEol": {
                "title": QT_TR_NOOP("Upgrade Notification"),
                "text": QT_TR_NOOP("Please confirm the upgrade or cancel to continue using the current version."),
                "left": QT_TR_NOOP("Cancel"),
                "leftWidth": 87,
                "right": QT_TR_NOOP("Continue"),
                "rightWidth": 109
            }
        })
    readonly property var settings: stateSettings[state] ?? ({})
    readonly property bool showsVersions: ["downloading", "downloadFailed", "downloadCanceled"].includes(state)

    title: qsTr(settings.title ?? "")
    buttonStyle: settings.central ? "central" : "twoButton"
    centralButtonText: qsTr(settings.central ?? "")
    centralButtonWidth: settings.centralWidth ?? 100
    leftButtonText: qsTr(settings.left ?? "")
    leftButtonWidth: settings.leftWidth ?? 115
    rightButtonText: qsTr(settings.right ?? "")
    rightButtonWidth: settings.rightWidth ?? 115

    Column {
        objectName: "stateContent"
        y: popup.state === "storageIsFull" ? 35 : 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        spacing: 8
        visible: popup.settings.title !== undefined

        GeneralLabel {
            objectName: "currentVersion"
            visible: popup.showsVersions
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Current version: v%1").arg(SystemContext.version)
            color: Theme.neutralColorVariant600
            font.pixelSize: 12
        }

        GeneralLabel {
            objectName: "latestVersion"
            visible: popup.showsVersions
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Latest version: v%1").arg(popup.latestVersion)
            color: Theme.neutralColorVariant600
            font.pixelSize: 12
        }

        Rectangle {
            objectName: "progressBar"
            visible: popup.state === "downloading"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 201
            height: 6
            radius: 3
            color: Theme.popupScrollBarBackgroundColor

            Rectangle {
                width: Math.max(0, Math.min(1, popup.progressValue)) * parent.width
                height: parent.height
                radius: 3
                color: Theme.popupScrollBarColor
            }
        }

        GeneralLabel {
            visible: popup.state === "warningEol"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The update will result in the discontinuation of support for the following models.")
            color: Theme.neutralColorVariant600
            font.pixelSize: 12
        }

        GeneralLabel {
            objectName: "eolModels"
            visible: popup.state === "warningEol"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: SystemContext.unSupportUpdateList.join(" / ")
            color: Theme.eolMonitorNameColor
            font.pixelSize: 12
            font.bold: true
        }

        WarningIcon {
            objectName: "warningIcon"
            visible: popup.state !== "downloading"
            anchors.horizontalCenter: parent.horizontalCenter
        }

        GeneralLabel {
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: popup.text
            color: Theme.neutralColorVariant600
            font.pixelSize: 12
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
}
