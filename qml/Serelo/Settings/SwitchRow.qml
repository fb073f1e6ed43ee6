import QtQuick
import Serelo.Controls 1.0

// A settings row with a switch; a click anywhere on the row works the switch. The
// switch starts at `initialState` and after that follows only the user, so making the
// page writes nothing.
SettingRow {
    id: row

    property bool initialState
    readonly property alias switchButton: toggle

    signal switched(bool state)

    highlighted: hovered
    onActivated: toggle.toggle()

    SwitchButton {
        id: toggle

        objectName: "switch"
        Component.onCompleted: checked = row.initialState
        onCheckedChanged: row.switched(checked)
    }
}
