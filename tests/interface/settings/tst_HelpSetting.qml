import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Theme 1.0
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../popups/PopupDriver.js" as PopupDriver

// The Help tab's update block follows a real update object that asks the test's update
// service: each status shows its button and line, and the button does what the status
// calls for.
TestCase {
    id: test

    property Item tab
    property SereloAppUpdate update

    function settle() {
        TestClock.advance(400, 10)
    }

    function initTestCase() {
        TestProgram.useAsMainWindow(test.Window.window)
        Context.actions = actions
    }

    function cleanupTestCase() {
        TestProgram.useAsMainWindow(null)
    }

    // A new update object each time: what one check leaves behind must not reach the next.
    function init() {
        verify(UpdateService.start())
        update = createTemporaryObject(updateObject, test)
        Context.appUpdate = update
        tab = createTemporaryObject(helpTab, test)
        Screenshots.requestFrame(tab)
        waitForRendering(tab)
        recorder.clear()
    }

    function cleanup() {
        update.stopDownload()
        actions.closeOta()
        settle()
    }

    function button() {
        return findChild(tab, "updateButton")
    }

    function shown() {
        return [button().text, findChild(tab, "statusLine").text]
    }

    function clickUpdate() {
        verify(button().enabled)
        mouseClick(button())
    }

    // The service answers the next check as `script` says; the check runs to its end.
    function check(script) {
        verify(UpdateService.start())
        script()
        clickUpdate()
        verify(!button().enabled, "no second check while one runs")
        tryCompare(update, "checking", false, 10000)
    }

    function shoot(name) {
        Screenshots.requestFrame(tab)
        waitForRendering(tab)
        grabImage(test).save(Screenshots.path("Settings-Help-" + name + "-" + SystemContext.currentTheme))
    }

    function test_statusShowsItsButtonAndLine_data() {
        return [
            { tag: "up to date", script: () => UpdateService.answer(1), status: SereloAppUpdate.StatusUpToDate,
              shown: ["CHECK FOR UPDATES", "This is the latest version."] },
            { tag: "new version", script: () => UpdateService.offer("1.3.1", UpdateService.Stalls),
              status: SereloAppUpdate.StatusNewVersionAvailable, shown: ["DOWNLOAD", "Update is available. V1.3.1"] },
            { tag: "not connected", script: () => UpdateService.refuse(), status: SereloAppUpdate.StatusNetworkError,
              shown: ["TRY AGAIN",
                      "Not connected to the Internet. Please make sure the Internet is connected and try again."] },
            { tag: "service error", script: () => UpdateService.answer(9901), status: SereloAppUpdate.StatusOtherError,
              shown: ["TRY AGAIN", "TRY AGAIN"] }
        ]
    }

    function test_statusShowsItsButtonAndLine(data) {
        compare(shown(), ["CHECK FOR UPDATES", ""])
        check(data.script)
        compare(update.status, data.status)
        compare(shown(), data.shown)
        shoot(data.tag.replace(/ /g, "-"))
    }

    // Every status that offers a check starts one and stamps the check time.
    function test_checkAgainStampsTheTime_data() {
        return [
            { tag: "after up to date", script: () => UpdateService.answer(1),
              events: [["update", SereloDataCollection.CHECKFORUPDATES, "this_is_the_latest_version"]] },
            { tag: "after no connection", script: () => UpdateService.refuse(), events: [] },
            { tag: "after a service error", script: () => UpdateService.answer(9901), events: [] }
        ]
    }

    function test_checkAgainStampsTheTime(data) {
        check(data.script)
        update.latestUpdate = new Date(2020, 0, 2)
        compare(findChild(tab, "latestCheck").text, "Latest check time: 2020/01/02")
        recorder.clear()

        check(() => UpdateService.answer(1))
        compare(recorder.calls, data.events)
        compare(findChild(tab, "latestCheck").text, "Latest check time: " + Qt.formatDate(new Date(), "yyyy/MM/dd"))
        compare(update.status, SereloAppUpdate.StatusUpToDate)
    }

    function test_downloadOpensTheDownloadDialog() {
        check(() => UpdateService.offer("1.3.1", UpdateService.Stalls))
        clickUpdate()
        compare(recorder.calls, [["update", SereloDataCollection.DOWNLOAD, ""]])
        compare(update.state, SereloAppUpdate.StateDownloading)
        settle()
        compare(PopupDriver.shown(test, actions).state, "downloading")
    }

    function test_downloadedPackageOffersTheInstallation() {
        // Out of the way of the other tests: a package there would answer their checks
        // when the service is out of reach.
        update.downloadFolder = String(update.downloadFolder) + "/downloaded-package"
        check(() => UpdateService.offer("1.3.2", UpdateService.Whole))
        clickUpdate()
        tryCompare(update, "status", SereloAppUpdate.StatusNewVersionDownloaded, 10000)
        actions.closeOta()
        settle()
        compare(shown(), ["INSTALL NOW", "Update is available. V1.3.2"])
        shoot("downloaded")
    }

    function test_autoUpdateBoxInvertsTheSetting() {
        const box = findChild(tab, "autoUpdate")
        const before = SystemContext.autoCheckUpdate
        compare(box.checked, before)
        mouseClick(box)
        compare(SystemContext.autoCheckUpdate, !before)
        compare(TestProgram.storedSetting("ota/AutoCheckUpdate"), !before)
        compare(box.checked, !before)
        compare(recorder.calls, [["update", SereloDataCollection.HELP_AUTOUPDATE, before ? "off" : "on"]])
        mouseClick(box)
        compare(SystemContext.autoCheckUpdate, before)
    }

    function test_versionAndTermsOfUse() {
        compare(findChild(tab, "applicationName").text, "Serelux")
        compare(findChild(tab, "version").text, "V1.2.13.0")
        Context.attachAreaIndex = Config.AttachArea.SettingsPage
        mouseClick(findChild(tab, "termsRow"))
        compare(Context.attachAreaIndex, Config.AttachArea.DisclaimerPage)
        compare(recorder.calls, [])
    }

    // The support row opens the maker's support page for this product: a secure page of
    // the maker's site whose path names the program, not the site's front page.
    function test_supportOpensTheSupportPage() {
        const opened = TestProgram.openedUrls.length
        mouseClick(findChild(tab, "supportRow"))
        compare(TestProgram.openedUrls.length, opened + 1)
        const page = TestProgram.openedUrls[opened].toString()
        const [scheme, , host, ...path] = page.split("/")
        compare(scheme, "https:")
        verify(host === "corvane.com" || host.endsWith(".corvane.com"), "the maker's site: " + page)
        verify(path.join("/").toLowerCase().includes(Qt.application.name.toLowerCase()), "the program's page: " + page)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.HELP_SUPPORT, "", ""]])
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

    Component {
        id: updateObject

        SereloAppUpdate {}
    }
}
