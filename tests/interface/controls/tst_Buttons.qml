import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0
import "../ControlStates.js" as ControlStates

// Buttons take their colour and image from their state: disabled, pressed, hovered,
// checked, else enabled.
TestCase {
    id: test

    name: "Buttons"
    width: 400
    height: 300
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    Component {
        id: textButton

        GeneralButton {
            width: 160
            height: 40
            text: "Start"
        }
    }

    Component {
        id: imageButton

        GeneralButton {
            width: 40
            height: 40
            color: StateColor {
                enabled: "transparent"
            }
            stateSource: StateSource {
                source: Qt.resolvedUrl("../data/state-normal.svg")
                sourceDisable: Qt.resolvedUrl("../data/state-disabled.svg")
                sourcePressed: Qt.resolvedUrl("../data/state-pressed.svg")
                sourceHovered: Qt.resolvedUrl("../data/state-hovered.svg")
                sourceChecked: Qt.resolvedUrl("../data/state-checked.svg")
            }
        }
    }

    Component {
        id: switchButton

        SwitchButton {}
    }

    Component {
        id: checkBox

        GeneralCheckBox {
            text: "Remind me"
        }
    }

    function show(component) {
        const control = createTemporaryObject(component, test, { x: 20, y: 20 })
        verify(control)
        return control
    }

    function shoot(control, name) {
        Screenshots.requestFrame(control)
        waitForRendering(control)
        grabImage(control).save(Screenshots.path(name))
    }

    function test_generalButtonFace_data() {
        return [
            { tag: "enabled", face: Theme.generalButtonNorColor },
            { tag: "disabled", face: Theme.generalButtonDisableColor },
            { tag: "pressed", face: Theme.generalButtonNorColor },
            { tag: "hovered", face: Theme.generalButtonHoverColor },
            { tag: "checked", face: Theme.generalButtonNorColor }
        ]
    }

    function test_generalButtonFace(data) {
        const button = show(textButton)
        ControlStates.enter(test, button, data.tag)
        compare(findChild(button, "face").color, data.face)
        compare(button.contentItem.color, Theme.neutralColorVariant000)
        shoot(button, "GeneralButton-" + data.tag)
        ControlStates.leave(test, button, data.tag)
    }

    function test_generalButtonImage_data() {
        return [
            { tag: "enabled", pixel: "#ff0000" },
            { tag: "disabled", pixel: "#00ff00" },
            { tag: "pressed", pixel: "#0000ff" },
            { tag: "hovered", pixel: "#ffff00" },
            { tag: "checked", pixel: "#ff00ff" }
        ]
    }

    function test_generalButtonImage(data) {
        const button = show(imageButton)
        ControlStates.enter(test, button, data.tag)
        Screenshots.requestFrame(button)
        waitForRendering(button)
        const image = grabImage(button)
        verify(Qt.colorEqual(image.pixel(20, 20), data.pixel), "pixel " + image.pixel(20, 20))
        ControlStates.leave(test, button, data.tag)
    }

    function test_generalButtonPlainSource() {
        const button = show(imageButton)
        button.stateSource = null
        button.source = Qt.resolvedUrl("../data/state-checked.svg")
        ControlStates.enter(test, button, "hovered")
        Screenshots.requestFrame(button)
        waitForRendering(button)
        verify(Qt.colorEqual(grabImage(button).pixel(20, 20), "#ff00ff"))
        ControlStates.leave(test, button, "hovered")
    }

    function test_generalButtonClickTakesFocus() {
        const button = show(textButton)
        const clicks = createTemporaryObject(signalSpyComponent, test, { target: button, signalName: "clicked" })
        verify(!button.activeFocus)
        mouseClick(button)
        compare(clicks.count, 1)
        verify(button.activeFocus)
    }

    function test_generalButtonToolTip() {
        const button = show(textButton)
        button.toolTipText = "Starts the timer"
        verify(!button.toolTipVisible)
        ControlStates.enter(test, button, "hovered")
        verify(button.toolTipVisible)
        button.toolTipText = ""
        verify(!button.toolTipVisible)
        ControlStates.leave(test, button, "hovered")
    }

    function test_switchButtonTrack_data() {
        return [
            { tag: "off", state: "enabled", checked: false, track: Theme.switchButtonOffCheckColor },
            { tag: "on", state: "enabled", checked: true, track: Theme.switchButtonCheckColor },
            { tag: "off hovered", state: "hovered", checked: false, track: Theme.switchButtonOffHoverdCheckColor },
            { tag: "on hovered", state: "hovered", checked: true, track: Theme.switchButtonHoverdCheckColor },
            { tag: "off disabled", state: "disabled", checked: false, track: Theme.switchButtonDisableCheckColor },
            { tag: "on disabled", state: "disabled", checked: true, track: Theme.switchButtonDisableCheckColor }
        ]
    }

    function test_switchButtonTrack(data) {
        const control = show(switchButton)
        control.checked = data.checked
        ControlStates.enter(test, control, data.state)
        compare(control.background.color, data.track)
        compare(control.background.border.color, data.track)
        const knob = findChild(control, "knob")
        const knobCentre = knob.mapToItem(control, knob.width / 2, 0).x
        verify(data.checked ? knobCentre > control.width / 2 : knobCentre < control.width / 2)
        shoot(control, "SwitchButton-" + data.tag.replace(" ", "-"))
        ControlStates.leave(test, control, data.state)
    }

    function test_switchButtonToggles() {
        const control = show(switchButton)
        const toggles = createTemporaryObject(signalSpyComponent, test, { target: control, signalName: "toggled" })
        mouseClick(control)
        verify(control.checked)
        verify(control.activeFocus)
        mouseClick(control)
        verify(!control.checked)
        compare(toggles.count, 2)
    }

    function test_checkBox_data() {
        return [
            { tag: "unchecked", state: "enabled", checked: false, colour: Theme.checkButtonColor, mark: "" },
            { tag: "checked", state: "enabled", checked: true, colour: Theme.checkButtonColor,
              mark: "qrc:/image/svg/icon_colormode_check.svg" },
            { tag: "hovered", state: "hovered", checked: true, colour: Theme.checkButtonHoverColor,
              mark: "qrc:/image/svg/icon_colormode_check.svg" },
            { tag: "disabled", state: "disabled", checked: true, colour: Theme.checkButtonDisableColor,
              mark: "qrc:/image/svg/icon_colormode_check_dis.svg" }
        ]
    }

    function test_checkBox(data) {
        const box = show(checkBox)
        box.checked = data.checked
        ControlStates.enter(test, box, data.state)
        compare(box.indicator.color, data.colour)
        const mark = findChild(box, "checkMark")
        compare(mark.visible, data.mark !== "")
        if (data.mark !== "") {
            compare(mark.source, data.mark)
            compare(mark.status, Image.Ready)
        }
        compare(box.contentItem.color, Theme.primaryColorVariant650)
        shoot(box, "GeneralCheckBox-" + data.tag)
        ControlStates.leave(test, box, data.state)
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }
}
