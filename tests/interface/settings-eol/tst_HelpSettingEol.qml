import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../popups/PopupDriver.js" as PopupDriver

// On a machine that has seen a monitor past its end of life, a downloaded update is
// installed only after the user confirmed the warning that lists the monitor.
TestCase {
    id: test

    function initTestCase() {
        TestProgram.useAsMainWindow(test.Window.window)
        Context.actions = actions
        Context.appUpdate = update
        SystemContext.updateMonitorModelList()
        tryVerify(() => !SystemContext.monitorModelListIsBusy && SystemContext.monitorModelList.length === 1, 20000)
        verify(SystemContext.unSupportUpdateList.length > 0, "the monitor is recorded as past its end of life")
    }

    function cleanupTestCase() {
        update.stopDownload()
        actions.closeOta()
        TestProgram.useAsMainWindow(null)
    }

    function test_installAsksFirst() {
        const tab = createTemporaryObject(helpTab, test)
        const button = findChild(tab, "updateButton")
        verify(UpdateService.start())
        UpdateService.offer("1.3.2", UpdateService.Whole)
        mouseClick(button)
        tryCompare(update, "status", SereloAppUpdate.StatusNewVersionAvailable, 10000)
        mouseClick(button)
        tryCompare(update, "status", SereloAppUpdate.StatusNewVersionDownloaded, 10000)
        actions.closeOta()
        TestClock.advance(400, 10)
        recorder.clear()

        compare(button.text, "INSTALL NOW")
        mouseClick(button)
        TestClock.advance(400, 10)
        compare(PopupDriver.shown(test, actions).state, "warningEol")
        compare(recorder.calls, [], "nothing is installed before the user confirms")
        compare(update.status, SereloAppUpdate.StatusNewVersionDownloaded)
        grabImage(test).save(Screenshots.path("Settings-Help-end-of-life-" + SystemContext.currentTheme))
    }

    width: 500
    height: 440
    visible: true
    when: windowShown

    Component {
        id: helpTab

        HelpSetting {
            width: test.width
            height: test.height
        }
    }

    AppAction {
        id: actions
    }

    Recorder {
        id: recorder
    }

    SereloAppUpdate {
        id: update
    }
}
