import QtQuick
import QtTest
import Serelo.Common 1.0

// A control's colour and image follow its state; the first state that applies wins.
TestCase {
    name: "StatePick"

    StateColor {
        id: colours
        enabled: "#000001"
        disabled: "#000002"
        pressed: "#000003"
        hovered: "#000004"
        checked: "#000005"
    }

    StateColor {
        id: onlyEnabled
        enabled: "#123456"
    }

    StateSource {
        id: images
        source: "qrc:/normal.svg"
        sourceDisable: "qrc:/disabled.svg"
        sourcePressed: "qrc:/pressed.svg"
        sourceHovered: "qrc:/hovered.svg"
        sourceChecked: "qrc:/checked.svg"
    }

    StateSource {
        id: onlySource
        source: "qrc:/normal.svg"
    }

    function test_pick_data() {
        return [
            { tag: "enabled", state: { enabled: true }, colour: "#000001", image: "normal" },
            { tag: "disabled", state: { enabled: false }, colour: "#000002", image: "disabled" },
            { tag: "pressed", state: { enabled: true, pressed: true }, colour: "#000003", image: "pressed" },
            { tag: "hovered", state: { enabled: true, hovered: true }, colour: "#000004", image: "hovered" },
            { tag: "checked", state: { enabled: true, checked: true }, colour: "#000005", image: "checked" },
            { tag: "disabled over all", state: { enabled: false, pressed: true, hovered: true, checked: true },
              colour: "#000002", image: "disabled" },
            { tag: "pressed over hovered", state: { enabled: true, pressed: true, hovered: true, checked: true },
              colour: "#000003", image: "pressed" },
            { tag: "hovered over checked", state: { enabled: true, hovered: true, checked: true },
              colour: "#000004", image: "hovered" }
        ]
    }

    function test_pick(data) {
        const control = Object.assign({ enabled: true, pressed: false, hovered: false, checked: false }, data.state)
        compare(colours.pick(control), Qt.color(data.colour))
        compare(images.pick(control), "qrc:/" + data.image + ".svg")
        // States left unset show the enabled colour and the plain image.
        compare(onlyEnabled.pick(control), Qt.color("#123456"))
        compare(onlySource.pick(control), "qrc:/normal.svg")
    }
}
