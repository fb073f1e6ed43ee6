import QtQuick
import Serelo.Common 1.0

// The licence agreement. Closing it ends the program without storing anything, so the
// next start asks again.
ConsentPage {
    title: qsTr("End-User License Agreement (EULA) Software license terms")
    contents: Context.appGdprContext ? Context.appGdprContext.eulaContents : ""
    confirmText: qsTr("I have read and agree to the terms of service")
    declineText: qsTr("Close")
    acceptText: qsTr("Next")
    onDeclined: Context.actions.quitNow()
    onAccepted: {
        Context.appGdprContext.agreeEula()
        Context.appGdprContext.checkGdpr()
    }
}
