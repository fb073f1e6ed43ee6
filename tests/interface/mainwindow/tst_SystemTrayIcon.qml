import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."

// The tray icon follows the timer: its icon, its tool tip and the entries of its menu by
// the timer's status and mode, and its start entry starts the countdown.
TestCase {
    id: test

    property int storedMode
    property int storedStart

    function shownEntries() {
        return Array.from(tray.menu.items).filter(item => item.visible).map(item => item.separator ? "-" : item.text)
    }

    function entry(name) {
        return Array.from(tray.menu.items).find(item => item.objectName === name)
    }

    function initTestCase() {
        storedMode = SystemContext.currentSereloMode
        storedStart = SystemContext.startCountDownTime
        TestProgram.useAsMainWindow(test.Window.window)
    }

    function cleanupTestCase() {
        TestProgram.useAsMainWindow(null)
        SystemContext.currentSereloMode = storedMode
        SystemContext.startCountDownTime = storedStart
    }

    function init() {
        recorder.clear()
    }

    function cleanup() {
        SereloController.cancelSerelo()
    }

    function test_followsTheTimer_data() {
        const countdown = "Serelux\nSerelux timer is running\n\nCountdown time "
        return [
            { tag: "ready", mode: SystemContext.MonitorLock, to: "ready", icon: "serelux_nor.png", tooltip: "Serelux",
              entries: ["Start timer", "-", "Open Serelux", "-", "Exit Serelux"] },
            { tag: "running a break reminder", mode: SystemContext.BreakReminder, to: "running", icon: "serelux_play.png",
              tooltip: countdown, entries: ["Pause timer", "Cancel timer", "-", "Open Serelux", "-", "Exit Serelux"] },
            { tag: "running a lock", mode: SystemContext.MonitorLock, to: "running", icon: "serelux_play.png",
              tooltip: countdown, entries: ["Pause timer", "Cancel timer", "-", "Open Serelux"] },
            { tag: "paused", mode: SystemContext.TenMinBreak, to: "paused", icon: "serelux_pause.png", tooltip: "Serelux",
              entries: ["Resume timer", "-", "Open Serelux", "-", "Exit Serelux"] },
            { tag: "final seconds", mode: SystemContext.TenMinBreak, to: "final", icon: "serelux_nor.png",
              tooltip: countdown, entries: ["Open Serelux"] },
            { tag: "forced break", mode: SystemContext.TenMinBreak, to: "rest", icon: "serelux_nor.png", tooltip: "Serelux",
              entries: ["Open Serelux"] },
            { tag: "lock", mode: SystemContext.MonitorLock, to: "rest", icon: "serelux_nor.png", tooltip: "Serelux",
              entries: ["Open Serelux"] },
            { tag: "break of a break reminder", mode: SystemContext.BreakReminder, to: "rest", icon: "serelux_nor.png",
              tooltip: "Serelux", entries: ["Open Serelux", "-", "Exit Serelux"] }
        ]
    }

    function test_followsTheTimer(data) {
        SystemContext.currentSereloMode = data.mode
        if (data.to !== "ready")
            SereloController.startSerelo()
        if (data.to === "paused")
            SereloController.pauseSerelo()
        // The last seconds and the break are reached through a whole countdown in the
        // timer's own tests; here only what the tray makes of them counts.
        if (data.to === "final")
            SereloController.status = SereloController.StatusFinalSec
        if (data.to === "rest")
            SereloController.status = SereloController.StatusRest
        verify(String(tray.icon.source).endsWith("/" + data.icon), tray.icon.source)
        verify(tray.tooltip.startsWith(data.tooltip), tray.tooltip)
        compare(shownEntries(), data.entries)
    }

    // The countdown set on the home screen becomes the start value before the tick begins.
    function test_startEntryStartsTheCountdown() {
        SystemContext.currentSereloMode = SystemContext.BreakReminder
        SereloController.countDownTime = 600000
        entry("startPause").triggered()
        compare(SereloController.status, SereloController.StatusStart)
        compare(SystemContext.startCountDownTime, 600000)
        compare(recorder.callsOf("sereloControl"),
                [[SereloDataCollection.TIMER_START, String(SystemContext.countDownLoopCount), "toolbar",
                  String(SystemContext.BreakReminder), "600"]])
        entry("cancel").triggered()
        compare(SereloController.status, SereloController.StatusReady, "a break reminder is cancelled at once")
    }

    name: "SystemTrayIcon"
    when: windowShown
    visible: true
    width: 10
    height: 10

    SereloSystemTrayIcon {
        id: tray
    }

    Recorder {
        id: recorder
    }
}
