import QtQuick
import Serelo.Controls 1.0

// A suggestion to switch a feature on. Whether it is offered is decided once, when the
// page is made, so that a suggestion the user accepts stays on screen, showing that the
// feature is being switched on, until the page is left.
SuggestionInfo {
    id: suggestion

    // The feature is on (or on its way).
    property bool active
    // The feature may be switched on now.
    property bool available: true

    signal accepted

    //: Button: the suggested feature has been switched on and is at work
    buttonText: active ? qsTr("processing") : qsTr("Try now")
    buttonEnable: available && !active
    onButtonClicked: accepted()
    Component.onCompleted: visible = available && !active
}
