import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."

// Each switch of the Advanced tab stores its setting at once, reports the stored value,
// and making the tab changes nothing.
TestCase {
    id: test

    function init() {
        SystemContext.autoStart = false
        SystemContext.keepRunning = false
        SystemContext.timerStartMinimize = true
        SystemContext.floatingWindowEnable = false
        recorder.clear()
    }

    function makeTab() {
        const tab = createTemporaryObject(advancedTab, test)
        verify(tab)
        // The rows take their places when the tab is first laid out.
        Screenshots.requestFrame(tab)
        waitForRendering(tab)
        return tab
    }

    function row(tab, index) {
        return findChild(tab, "switchRow" + index)
    }

    function test_switchStoresItsSetting_data() {
        return [
            { tag: "automatic start", row: 0, property: "autoStart", key: "app/autoStart",
              event: SereloDataCollection.ADVANCE_AUTOSTART },
            { tag: "keep running", row: 1, property: "keepRunning", key: "app/KeepRunning",
              event: SereloDataCollection.ADVANCE_KEEPRUNNINGAFTERCLOSE },
            { tag: "minimise on timer start", row: 2, property: "timerStartMinimize", key: "app/TimerStartMinimize",
              event: SereloDataCollection.ADVANCE_MINIMIZEWHENTIMERISON, startsOn: true },
            { tag: "floating timer", row: 3, property: "floatingWindowEnable", key: "app/FloatingWindowEnable",
              event: SereloDataCollection.ENABLE_FLOATINGTIMER }
        ]
    }

    function test_switchStoresItsSetting(data) {
        const tab = makeTab()
        const switchRow = row(tab, data.row)
        const before = !!data.startsOn
        compare(switchRow.switchButton.checked, before)

        mouseClick(switchRow)
        compare(SystemContext[data.property], !before)
        compare(TestProgram.storedSetting(data.key), !before)
        compare(recorder.calls, [["systemSetting", data.event, before ? "off" : "on", ""]])

        mouseClick(switchRow.switchButton)
        compare(TestProgram.storedSetting(data.key), before)
        compare(recorder.callsOf("systemSetting")[1], [data.event, before ? "on" : "off", ""])
    }

    function test_automaticStartWritesTheAutostartEntry() {
        const tab = makeTab()
        verify(!TestProgram.hasAutostartEntry())
        mouseClick(row(tab, 0))
        verify(TestProgram.hasAutostartEntry())
        mouseClick(row(tab, 0))
        verify(!TestProgram.hasAutostartEntry())
    }

    function test_doubleClickIsOneClick() {
        const tab = makeTab()
        mouseDoubleClickSequence(row(tab, 1))
        compare(SystemContext.keepRunning, true)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.ADVANCE_KEEPRUNNINGAFTERCLOSE, "on", ""]])

        // The gesture is over: the next click on any row is a click of its own.
        mouseClick(row(tab, 1))
        compare(SystemContext.keepRunning, false)
        mouseClick(row(tab, 0))
        compare(SystemContext.autoStart, true)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.ADVANCE_KEEPRUNNINGAFTERCLOSE, "on", ""],
                                 ["systemSetting", SereloDataCollection.ADVANCE_KEEPRUNNINGAFTERCLOSE, "off", ""],
                                 ["systemSetting", SereloDataCollection.ADVANCE_AUTOSTART, "on", ""]])
    }

    function test_makingTheTabWritesNothing() {
        SystemContext.keepRunning = true
        recorder.clear()
        const tab = makeTab()
        verify(row(tab, 1).switchButton.checked)
        compare(recorder.calls, [])
        compare(SystemContext.keepRunning, true)
    }

    function test_floatingTimerRowFollowsMinimising() {
        SystemContext.timerStartMinimize = false
        SystemContext.floatingWindowEnable = true
        const tab = makeTab()
        verify(!row(tab, 3).visible)
        grabImage(test).save(Screenshots.path("Settings-Advanced-three-rows-" + SystemContext.currentTheme))

        mouseClick(row(tab, 2))
        verify(row(tab, 3).visible)
        verify(row(tab, 3).switchButton.checked, "the row shows the stored floating-timer value")
        Screenshots.requestFrame(tab)
        waitForRendering(tab)
        grabImage(test).save(Screenshots.path("Settings-Advanced-" + SystemContext.currentTheme))

        mouseClick(row(tab, 2))
        verify(!row(tab, 3).visible)
        compare(SystemContext.floatingWindowEnable, true, "hiding the row leaves the setting")
    }

    width: 500
    height: 440
    visible: true
    when: windowShown

    // The settings page's background, which the tab lies on in the window.
    Rectangle {
        anchors.fill: parent
        color: Theme.primaryColorVariant50
    }

    Component {
        id: advancedTab

        AdvancedSetting {
            width: test.width
            height: test.height
        }
    }

    Recorder {
        id: recorder
    }
}
