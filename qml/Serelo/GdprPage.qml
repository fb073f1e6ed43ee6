import QtQuick
import Serelo.Common 1.0
import SystemContext 1.0

// The privacy question. Either answer is stored for this version of the text and becomes
// the effective consent; the main window then goes on.
ConsentPage {
    id: page

    property var closeGdprPage: function () {}

    function answered() {
        SystemContext.isDisclaimer = Context.appGdprContext.gdprAgreed
        closeGdprPage()
    }

    title: qsTr("Privacy Policy")
    titleHeight: 45
    titleWidth: 244
    textTopMargin: 15
    contents: Context.appGdprContext ? Context.appGdprContext.gdprContents : ""
    confirmText: qsTr("I have read the terms of service and agree to Corvane's collection and processing of my data for the above purposes.")
    declineText: qsTr("Disagree")
    acceptText: qsTr("Agree")
    onDeclined: {
        Context.appGdprContext.disagreeGdpr()
        page.answered()
    }
    onAccepted: {
        Context.appGdprContext.agreeGdpr()
        page.answered()
    }
}
