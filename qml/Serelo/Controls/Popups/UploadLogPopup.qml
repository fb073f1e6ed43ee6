import QtQuick
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The outcome of a log upload: no connection, or the identifier to quote to customer
// service. No feature of the program uploads logs, so the identifier stays empty.
TwoButtonPopup {
    id: popup

    property string text: qsTr(settings.text ?? "")
    property string state
    readonly property var stateSettings: ({
            "uploadFail": {
                "title": QT_TR_NOOP("No network connection"),
                "text": QT_TR_NOOP("Not connected to the Internet. Please make sure the Internet is connected and try again."),
                "right": QT_TR_NOOP("Try again"),
                "rightWidth": 110
            },
            "uploadSuccess": {
                "title": QT_TR_NOOP("Log ID"),
                "text": QT_TR_NOOP("Please copy the log ID and send it to Corvane Customer Service. We are glad to help you."),
                "right": QT_TR_NOOP("Copy"),
                "rightWidth": 77
            }
        })
    readonly property var settings: stateSettings[state] ?? ({})

    title: qsTr(settings.title ?? "")
    leftButtonText: settings.title !== undefined ? qsTr("Cancel") : ""
    leftButtonWidth: 87
    rightButtonText: qsTr(settings.right ?? "")
    rightButtonWidth: settings.rightWidth ?? 115

    WarningIcon {
        id: warning

        objectName: "warning"
        y: 46
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.state === "uploadFail"
    }

    GeneralLabel {
        id: message

        objectName: "message"
        anchors.top: popup.state === "uploadFail" ? warning.bottom : parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        horizontalAlignment: Text.AlignHCenter
        text: popup.text
        color: Theme.neutralColorVariant600
        font.pixelSize: 12
        maximumLineCount: 4
        elide: Text.ElideRight
    }

    GeneralLabel {
        objectName: "logCode"
        anchors.top: message.bottom
        anchors.topMargin: 51
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.state === "uploadSuccess"
        color: Theme.logCodeColor
        font.pixelSize: 13
        font.bold: true
    }
}
