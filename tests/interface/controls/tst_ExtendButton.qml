import QtQuick
import QtTest
import Serelo.Controls 1.0
import SereluxTest 1.0

// The selector opens towards its direction, takes a choice on press and closes once
// it has lost the focus.
TestCase {
    id: test

    name: "ExtendButton"
    width: 400
    height: 400
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    ListModel {
        id: rows
    }

    // Row images are resolved here: a relative address would resolve against the
    // control's own document.
    function initTestCase() {
        const images = ["pressed", "hovered", "checked", "disabled"]
        const tips = ["Break reminder", "Force break", "Lock screen", ""]
        images.forEach((name, index) => rows.append({
            selectedImage: stateImage(name),
            unSelectedImage: stateImage("normal"),
            toolTiptext: tips[index]
        }))
    }

    Component {
        id: selector

        ExtendButton {
            x: 200
            y: 200
            subButtonImageList: rows
            singleButtonWidth: 36
            singleButtonHeight: 36
            buttonSpacing: 5
            initialIndex: 1
            toolTipText: "Break mode"
        }
    }

    Rectangle {
        id: elsewhere

        width: 20
        height: 20
        activeFocusOnTab: true
    }

    SignalSpy {
        id: choices

        signalName: "subButtonClicked"
    }

    function stateImage(name) {
        return Qt.resolvedUrl("../data/state-" + name + ".svg").toString()
    }

    function open(direction) {
        const button = createTemporaryObject(selector, test, { extendDirection: direction })
        choices.target = button
        choices.clear()
        mouseClick(button)
        verify(button.isExtend)
        verify(button.activeFocus)
        return button
    }

    function test_opensTowardsItsDirection_data() {
        // Four rows of 36 px with 5 px gaps open to 4 * 36 + 5 * 5 = 169 px, and a
        // selector that grows up or left moves by 3 * 36 + 5 * 5 = 133 px.
        return [
            { tag: "left", direction: ExtendButton.Direction.Left, geometry: Qt.rect(67, 200, 169, 36) },
            { tag: "top", direction: ExtendButton.Direction.Top, geometry: Qt.rect(200, 67, 36, 169) },
            { tag: "right", direction: ExtendButton.Direction.Right, geometry: Qt.rect(200, 200, 169, 36) },
            { tag: "down", direction: ExtendButton.Direction.Down, geometry: Qt.rect(200, 200, 36, 169) }
        ]
    }

    function test_opensTowardsItsDirection(data) {
        const button = open(data.direction)
        compare(Qt.rect(button.x, button.y, button.width, button.height), data.geometry)
        Screenshots.requestFrame(button)
        waitForRendering(button)
        grabImage(test).save(Screenshots.path("ExtendButton-open-" + data.tag))
    }

    function test_extraShiftWhileOpen() {
        const button = createTemporaryObject(selector, test,
                                             { extendDirection: ExtendButton.Direction.Left, extraShiftX: 4, extraShiftY: -6 })
        mouseClick(button)
        compare(Qt.point(button.x, button.y), Qt.point(200 - 133 + 4, 200 - 6))
        elsewhere.forceActiveFocus()
        TestClock.advance(100)
        tryCompare(button, "isExtend", false)
        compare(Qt.point(button.x, button.y), Qt.point(200, 200))
    }

    function test_collapsedShowsInitialChoice() {
        const button = createTemporaryObject(selector, test)
        compare(String(button.coverImage), stateImage("hovered"))
        verify(findChild(button, "choice1").checked)
        verify(!findChild(button, "choice0").checked)
    }

    function test_pressTakesTheChoice() {
        const button = open(ExtendButton.Direction.Right)
        const choice = findChild(button, "choice2")
        mousePress(choice)
        compare(choices.count, 1)
        compare(choices.signalArguments[0][0], 2)
        compare(String(button.coverImage), stateImage("checked"))
        verify(choice.checked)
        verify(!findChild(button, "choice1").checked)
        mouseRelease(choice)
    }

    function test_closesShortlyAfterLosingFocus() {
        const button = open(ExtendButton.Direction.Left)
        elsewhere.forceActiveFocus()
        verify(button.isExtend)
        TestClock.advance(99)
        verify(button.isExtend, "open until the focus has been gone a moment")
        TestClock.advance(1)
        tryCompare(button, "isExtend", false)
        compare(Qt.rect(button.x, button.y, button.width, button.height), Qt.rect(200, 200, 36, 36))
    }
}
