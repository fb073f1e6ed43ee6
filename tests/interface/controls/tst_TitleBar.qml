import QtQuick
import QtQuick.Window
import QtTest
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0

// The main window's title bar: its buttons signal, hovering swaps their images, and
// dragging the bar moves the window.
TestCase {
    id: test

    name: "TitleBar"
    when: windowShown

    Window {
        id: window

        x: 100
        y: 100
        width: 320
        height: 120
        visible: true
        color: Theme.primaryColorVariant100

        TitleBar {
            id: bar

            width: parent.width
            window: window
        }
    }

    SignalSpy {
        id: minimized

        target: bar
        signalName: "minimized"
    }

    SignalSpy {
        id: exits

        target: bar
        signalName: "exit"
    }

    function init() {
        minimized.clear()
        exits.clear()
        bar.isIconAndTitleVisible = true
    }

    function test_buttonsSignal_data() {
        return [
            { tag: "minimise", button: "minimizeButton", spy: minimized, other: exits },
            { tag: "close", button: "closeButton", spy: exits, other: minimized }
        ]
    }

    function test_buttonsSignal(data) {
        mouseClick(findChild(bar, data.button))
        compare(data.spy.count, 1)
        compare(data.other.count, 0)
    }

    function test_buttonImages_data() {
        return [
            { tag: "minimise", button: "minimizeButton", state: "", image: "btn_status_small_nor.svg" },
            { tag: "minimise hovered", button: "minimizeButton", state: "hovered", image: "btn_status_small_hover.svg" },
            { tag: "minimise pressed", button: "minimizeButton", state: "pressed", image: "btn_status_small_hover.svg" },
            { tag: "close", button: "closeButton", state: "", image: "btn_status_close_nor.svg" },
            { tag: "close hovered", button: "closeButton", state: "hovered", image: "btn_status_close_hover.svg" },
            { tag: "close pressed", button: "closeButton", state: "pressed", image: "btn_status_close_hover.svg" }
        ]
    }

    function test_buttonImages(data) {
        const button = findChild(bar, data.button)
        if (data.state !== "")
            mouseMove(button, 10, 10)
        if (data.state === "pressed")
            mousePress(button, 10, 10)
        const image = findChild(button, "image")
        compare(String(image.source), "qrc:/image/svg/" + data.image)
        compare(image.status, Image.Ready)
        Screenshots.requestFrame(bar)
        waitForRendering(bar)
        grabImage(bar).save(Screenshots.path("TitleBar-" + data.tag.replace(" ", "-")))
        if (data.state === "pressed")
            mouseRelease(button, 10, 10)
        mouseMove(bar, 100, 30)
    }

    function test_iconAndTitleHidden() {
        bar.isIconAndTitleVisible = false
        Screenshots.requestFrame(bar)
        waitForRendering(bar)
        grabImage(bar).save(Screenshots.path("TitleBar-without-title"))
        verify(!findChild(bar, "title").visible)
        verify(!findChild(bar, "icon").visible)
    }

    function test_dragMovesTheWindow() {
        const start = Qt.point(window.x, window.y)
        mousePress(bar, 100, 20)
        mouseMove(bar, 130, 35)
        mouseRelease(bar, 130, 35)
        tryCompare(window, "x", start.x + 30)
        tryCompare(window, "y", start.y + 15)
    }
}
