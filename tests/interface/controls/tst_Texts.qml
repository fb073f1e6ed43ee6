import QtQuick
import QtQuick.Controls
import QtTest
import Serelo.Common 1.0
import Serelo.Controls 1.0
import SereluxTest 1.0

// Texts come in the language's family, tool tips go without fading, and the scroll
// bar shows only while there is more to scroll to.
TestCase {
    id: test

    name: "Texts"
    width: 300
    height: 300
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    GeneralLabel {
        id: label

        width: 120
        text: "Your break rate remains the same compared to last week."
    }

    Flickable {
        id: list

        y: 100
        width: 100
        height: 100
        contentHeight: 400
        ScrollBar.vertical: GeneralScrollBar {
            id: scrollBar
        }
    }

    function test_labelFollowsLanguage() {
        compare(label.font.family, Config.sereluxFont)
        compare(label.font.pixelSize, 16)
        verify(label.lineCount > 1, "long texts wrap")
        Screenshots.requestFrame(label)
        waitForRendering(label)
        grabImage(label).save(Screenshots.path("GeneralLabel"))
    }

    function test_toolTipGoesAtOnce() {
        const tip = createTemporaryObject(toolTip, test)
        tip.open()
        TestClock.advance(1000)
        verify(tip.opened)
        tip.close()
        compare(tip.visible, false)
    }

    function test_scrollBarShowsWhileScrolling() {
        compare(scrollBar.contentItem.opacity, 0)
        scrollBar.active = true
        compare(scrollBar.contentItem.opacity, 0.75)
        Screenshots.requestFrame(list)
        waitForRendering(list)
        grabImage(list).save(Screenshots.path("GeneralScrollBar-active"))
        scrollBar.active = false
        TestClock.advance(449)
        compare(scrollBar.contentItem.opacity, 0.75)
        TestClock.advance(201 + 16)
        compare(scrollBar.contentItem.opacity, 0)
    }

    function test_scrollBarHiddenWithNothingToScroll() {
        list.contentHeight = 50
        scrollBar.active = true
        compare(scrollBar.contentItem.opacity, 0)
        scrollBar.active = false
        list.contentHeight = 400
    }

    Component {
        id: toolTip

        GeneralToolTip {
            text: "Break mode"
        }
    }
}
