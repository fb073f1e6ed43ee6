import QtQuick
import SereloDataCollection 1.0
import SystemContext 1.0

// The Advanced tab: start-up and window behaviour. The floating timer is offered only
// while the window minimises on timer start.
Item {
    id: advanced

    readonly property var rows: [
        { "text": QT_TR_NOOP("Automatically start Serelux"), "property": "autoStart",
          "event": SereloDataCollection.ADVANCE_AUTOSTART },
        { "text": QT_TR_NOOP("Keep Serelux running after closing the window"), "property": "keepRunning",
          "event": SereloDataCollection.ADVANCE_KEEPRUNNINGAFTERCLOSE },
        { "text": QT_TR_NOOP("Minimize Serelux when Timer turned ON"), "property": "timerStartMinimize",
          "event": SereloDataCollection.ADVANCE_MINIMIZEWHENTIMERISON },
        { "text": QT_TR_NOOP("Enable Floating Timer"), "property": "floatingWindowEnable",
          "event": SereloDataCollection.ENABLE_FLOATINGTIMER }
    ]
    readonly property int floatingRow: 3
    // Taken once at creation and then from row 2's changes only.
    property bool floatingRowShown

    function switchFunction(row, state) {
        const entry = rows[row]
        if (SystemContext[entry.property] === state)
            return
        SystemContext[entry.property] = state
        SereloDataCollection.systemSetting(entry.event, SystemContext[entry.property] ? "on" : "off")
        if (entry.property === "timerStartMinimize")
            floatingRowShown = SystemContext.timerStartMinimize
    }

    Component.onCompleted: floatingRowShown = SystemContext.timerStartMinimize

    Column {
        x: 20

        Repeater {
            model: advanced.rows

            SwitchRow {
                required property var modelData
                required property int index

                objectName: "switchRow" + index
                visible: index !== advanced.floatingRow || advanced.floatingRowShown
                text: qsTr(modelData.text)
                initialState: SystemContext[modelData.property]
                onSwitched: state => advanced.switchFunction(index, state)
            }
        }
    }
}
