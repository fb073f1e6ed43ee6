import QtQuick
import QtTest
import SystemContext 1.0
import Serelo.Common 1.0
import SereluxTest 1.0

// QML Timers and the context's deferred calls run on the test clock: minutes pass in one
// call, tick by tick.
TestCase {
    id: clockTest

    name: "TestClock"

    Timer {
        id: countdown
        property int remaining: 1800000
        interval: 1000
        repeat: true
        onTriggered: {
            remaining -= interval
            if (remaining === 0)
                stop()
        }
    }

    SignalSpy {
        id: syncs
        target: SereloSyncOSDTimer
        signalName: "triggered"
    }

    function test_thirtyMinuteCountdown() {
        countdown.start()
        TestClock.advance(1800000 - 1000, 1000)
        compare(countdown.remaining, 1000)
        verify(countdown.running)
        TestClock.advance(1000)
        compare(countdown.remaining, 0)
        verify(!countdown.running)
    }

    function test_timeStandsStillUntilMoved() {
        countdown.remaining = 5000
        countdown.start()
        wait(1100)
        compare(countdown.remaining, 5000)
        TestClock.advance(999)
        compare(countdown.remaining, 5000)
        TestClock.advance(1)
        compare(countdown.remaining, 4000)
        countdown.stop()
    }

    // A deferred call falls due with the clock, not with the time that really passes;
    // a replacing one keeps only the last call, at its own time.
    function test_deferredCallsWaitForTheClock() {
        const ran = []
        SystemContext.postLater(clockTest, 300, () => ran.push("later"))
        SystemContext.postUniqueLater(clockTest, "debounced", 100, () => ran.push("replaced"))
        SystemContext.postUniqueLater(clockTest, "debounced", 200, () => ran.push("debounced"))
        wait(400)
        compare(ran, [])
        TestClock.advance(199)
        compare(ran, [])
        TestClock.advance(1)
        compare(ran, ["debounced"])
        TestClock.advance(100)
        compare(ran, ["debounced", "later"])
    }

    function test_monitorSettingsSyncEveryTwoSeconds() {
        compare(SereloSyncOSDTimer.running, false)
        SereloSyncOSDTimer.start()
        TestClock.advance(6500)
        compare(syncs.count, 3)
        SereloSyncOSDTimer.stop()
        TestClock.advance(4000)
        compare(syncs.count, 3)
    }
}
