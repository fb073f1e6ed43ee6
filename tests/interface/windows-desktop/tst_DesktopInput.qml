import QtQuick
import QtTest
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext
import "../windows"

// The windows on a real X server, clicked as a user clicks: the overlays let clicks
// through to the window below them, and the break takes the top back from a window
// raised over it.
TestCase {
    id: testCase

    name: "DesktopInput"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    // What the user was working in, under the overlays.
    Window {
        id: below

        property int clicks: 0

        x: 0
        y: 0
        width: 1920
        height: 1080
        flags: Qt.Window | Qt.FramelessWindowHint

        MouseArea {
            anchors.fill: parent
            onClicked: below.clicks++
        }
    }

    function showBelow() {
        below.clicks = 0
        below.show()
        below.raise()
        waitForRendering(below.contentItem)
    }

    // Lets the X server deliver what the click caused.
    function settle() {
        wait(300)
    }

    function init() {
        desktop.useMonitor(0)
        SereloController.cancelSerelo()
        showBelow()
    }

    function cleanup() {
        if (ReminderWindow.state !== "")
            ReminderWindow.dismiss()
        if (SereloWindow.state !== "")
            SereloWindow.dismiss()
        SelectWindow.close()
        tryVerify(() => !ReminderWindow.visible && !SereloWindow.visible, 2000)
        below.hide()
    }

    function test_overlaysLetClicksThrough_data() {
        return [
            { tag: "reminder over its text", overlay: "reminder", x: 960, y: 1000 },
            { tag: "reminder over the open screen", overlay: "reminder", x: 400, y: 300 },
            { tag: "select frame on its border", overlay: "frame", x: 5, y: 500 }
        ]
    }

    function test_overlaysLetClicksThrough(data) {
        const overlay = data.overlay === "reminder" ? ReminderWindow : SelectWindow
        if (data.overlay === "reminder")
            ReminderWindow.open("openDistanceReminder")
        else
            SelectWindow.open(0)
        TestClock.advance(1000, 50)
        waitForRendering(overlay.contentItem)
        verify(TestDesktop.click(data.x, data.y), "xdotool clicks")
        tryCompare(below, "clicks", 1, 3000)
    }

    // Another window raised over the break loses the top, and the click, to the break.
    function test_breakComesBackOnTop() {
        SystemContext.currentSereloMode = SystemContext.MonitorLock
        SereloController.status = SereloController.StatusRest
        SereloWindow.open("monitorLock")
        TestClock.advance(1000, 100)
        tryVerify(() => SereloWindow.active, 3000, "the lock takes the keyboard to be answered")
        below.raise()
        below.requestActivate()
        tryVerify(() => SereloWindow.active, 3000, "the lock takes the top back")
        settle()
        verify(TestDesktop.click(960, 900))
        settle()
        compare(below.clicks, 0)
        compare(SereloWindow.state, "monitorLock")
    }
}
