import QtQuick
import QtTest
import SystemContext 1.0
import Serelo.Common 1.0
import SereluxTest 1.0

// QML Timers run on the test clock: minutes pass in one call, tick by tick.
TestCase {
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
