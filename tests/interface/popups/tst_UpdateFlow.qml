import QtQuick
import QtTest
import Serelo.Common 1.0
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "PopupDriver.js" as PopupDriver

// The update dialog follows a real update object that asks the test's update service
// and downloads from it: progress while downloading, a retry after a failure, the
// storage warning when the package cannot fit, and the stop and its confirmation.
TestCase {
    id: test

    function settle() {
        TestClock.advance(400, 10)
    }

    function shoot(name) {
        Screenshots.requestFrame(test)
        waitForRendering(test)
        grabImage(test).save(Screenshots.path("Popup-" + name + "-" + SystemContext.currentTheme))
    }

    function initTestCase() {
        verify(UpdateService.start())
        Context.actions = actions
        Context.appUpdate = update
    }

    function init() {
        recorder.clear()
    }

    function cleanup() {
        update.stopDownload()
        compare(PopupDriver.releaseAll(actions), 0, "every dialog is released after it closed")
    }

    // The check finds the version, and the download starts with the dialog open.
    function startDownloading(version, delivery) {
        UpdateService.offer(version, delivery)
        update.checkUpdate()
        tryCompare(update, "state", SereloAppUpdate.StateChecked, 10000)
        actions.openOtaDownloading(test)
        update.startDownload()
        settle()
        return PopupDriver.shown(test, actions)
    }

    function test_downloadShowsProgressAndCanBeStoppedAndContinued() {
        const popup = startDownloading("1.3.1", UpdateService.Stalls)
        compare(PopupDriver.texts(test, popup), { "title": "Download",
                    "text": "Downloading updates now. It may take a few minutes.", "left": "", "right": "",
                    "central": "Stop downloading" })
        compare(findChild(popup.contentItem, "currentVersion").text, "Current version: v" + SystemContext.version)
        compare(findChild(popup.contentItem, "latestVersion").text, "Latest version: v1.3.1")
        tryCompare(popup, "progressValue", UpdateService.partSize() / UpdateService.packageSize(), 10000)
        settle()
        shoot("ota-downloading")

        PopupDriver.click(test, popup, "centralButton")
        settle()
        compare(popup.state, "downloadCanceled")
        compare(update.state, SereloAppUpdate.StateUnknown, "the download stopped")
        compare(PopupDriver.texts(test, popup), { "title": "Download",
                    "text": "Are you sure you want to cancel the download of the new version?", "left": "Cancel",
                    "right": "Continue", "central": "" })
        shoot("ota-downloadCanceled")

        PopupDriver.click(test, popup, "rightButton")
        settle()
        compare(popup.state, "downloading")
        compare(update.state, SereloAppUpdate.StateDownloading, "the download started again")
        compare(recorder.calls, [["update", SereloDataCollection.STOP_DOWNLOAD, ""],
                                 ["update", SereloDataCollection.STOP_DOWNLOAD_CONFIRM, "continue"]])
    }

    function test_failedDownloadCanBeTriedAgainOrLeft() {
        const popup = startDownloading("1.3.2", UpdateService.Breaks)
        tryCompare(popup, "state", "downloadFailed", 10000)
        settle()
        compare(PopupDriver.texts(test, popup), { "title": "Download",
                    "text": "Software download failed. Do you want to try again?", "left": "Cancel",
                    "right": "Try again", "central": "" })
        shoot("ota-downloadFailed")

        PopupDriver.click(test, popup, "rightButton")
        compare(popup.state, "downloading")
        compare(update.state, SereloAppUpdate.StateDownloading)
        tryCompare(popup, "state", "downloadFailed", 10000)
        settle()
        PopupDriver.click(test, popup, "leftButton")
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        compare(recorder.calls, [["update", SereloDataCollection.DOWNLOAD_FAIL, "tryagain"],
                                 ["update", SereloDataCollection.DOWNLOAD_FAIL, "cancel"]])
    }

    function test_packageLargerThanTheDiskWarnsOfStorage() {
        const popup = startDownloading("1.3.3", UpdateService.Oversized)
        tryCompare(popup, "state", "storageIsFull", 10000)
        settle()
        compare(PopupDriver.texts(test, popup), { "title": "Warning",
                    "text": "Insufficient disk space to download update file.", "left": "", "right": "", "central": "OK" })
        verify(!findChild(popup.contentItem, "currentVersion").visible)
        shoot("ota-storageIsFull")
        PopupDriver.click(test, popup, "centralButton")
        settle()
        verify(!PopupDriver.anyLoaded(actions))
        compare(recorder.calls, [["update", SereloDataCollection.INSUFFICIENT_DISK_SPACE, ""]])
    }

    // Installing needs the package: before it is downloaded "Continue" does nothing.
    function test_endOfLifeWarningWaitsForThePackage() {
        update.reset()
        actions.openOtaWarningEol(test)
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(PopupDriver.texts(test, popup), { "title": "Upgrade Notification",
                    "text": "Please confirm the upgrade or cancel to continue using the current version.",
                    "left": "Cancel", "right": "Continue", "central": "" })
        compare(findChild(popup.contentItem, "eolModels").text, SystemContext.unSupportUpdateList.join(" / "))
        shoot("ota-warningEol")
        PopupDriver.click(test, popup, "rightButton")
        settle()
        verify(popup.visible, "nothing to install yet")
        compare(recorder.calls, [])
        PopupDriver.click(test, popup, "leftButton")
        settle()
        verify(!PopupDriver.anyLoaded(actions))
    }

    name: "UpdateFlow"
    width: 500
    height: 600
    visible: true
    when: windowShown

    AppAction {
        id: actions
    }

    Recorder {
        id: recorder
    }

    SereloAppUpdate {
        id: update
    }

    // What the main window does with the download's end.
    Connections {
        function onDownloadFailed(err) {
            if (err === -904)
                actions.openOtaStorageFull(test)
            else
                actions.openOtaDownloadFail(test)
        }

        function onDownloadCompleted() {
            actions.closeOta()
        }

        target: update
    }
}
