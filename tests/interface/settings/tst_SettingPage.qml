import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../SimulatedMonitors.js" as SimulatedMonitors

// The settings page shows the tab the navigation hub holds, and the General tab leads
// to the report and the sub-pages.
TestCase {
    id: test

    readonly property var tabDocuments: ["GeneralSetting", "AdvancedSetting", "HelpSetting"]

    function cleanup() {
        SystemContext.currentMonitorModel = null
    }

    function init() {
        Context.currentSettingIndex = Config.Settings.General
        Context.attachAreaIndex = Config.AttachArea.SettingsPage
        recorder.clear()
    }

    function makePage() {
        const page = createTemporaryObject(settingPage, test)
        verify(page)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        return page
    }

    function shownTab(page) {
        return String(findChild(page, "tabLoader").source).split("/").pop().replace(".qml", "")
    }

    function test_clickedTabIsShown_data() {
        return [
            { tag: "General", index: Config.Settings.General },
            { tag: "Advanced", index: Config.Settings.Advanced },
            { tag: "Help", index: Config.Settings.Help }
        ]
    }

    function test_clickedTabIsShown(data) {
        Context.currentSettingIndex = (data.index + 1) % 3
        const page = makePage()
        const tab = findChild(page, "tab" + data.index)
        mouseClick(tab)
        compare(Context.currentSettingIndex, data.index)
        verify(tab.checked)
        compare(shownTab(page), tabDocuments[data.index])
        Screenshots.requestFrame(page)
        waitForRendering(page)
        grabImage(page).save(Screenshots.path("Settings-tab-" + data.tag + "-" + SystemContext.currentTheme))
    }

    function test_unknownTabShowsGeneral() {
        Context.currentSettingIndex = 7
        compare(shownTab(makePage()), "GeneralSetting")
    }

    function test_generalRowsOpenTheirPages_data() {
        return [
            { tag: "theme", row: "pageRow0", page: Config.AttachArea.ThemePage },
            { tag: "language", row: "pageRow1", page: Config.AttachArea.LanguagePage },
            { tag: "sound", row: "pageRow2", page: Config.AttachArea.SoundPage }
        ]
    }

    function test_generalRowsOpenTheirPages(data) {
        const page = makePage()
        mouseClick(findChild(page, data.row))
        compare(Context.attachAreaIndex, data.page)
        compare(recorder.calls, [])
    }

    // The row names the theme the program runs in, as the theme list calls it; only the
    // theme row shows a value.
    function test_themeRowNamesTheTheme() {
        const page = makePage()
        const expected = { "Light": "Tobble", "Dark": "Dark Theme" }[SystemContext.currentTheme]
        verify(expected, "a theme the suite knows")
        const value = findChild(findChild(page, "pageRow0"), "value")
        compare(value.text, expected)
        verify(value.visible && value.width > 0, "the name is laid out in the row")
        compare(findChild(findChild(page, "pageRow1"), "value").text, "")
        compare(findChild(findChild(page, "pageRow2"), "value").text, "")
    }

    // A double click opens the row's page once, and the next click, however much later,
    // still works.
    function test_clickAfterDoubleClickOpensThePage() {
        const page = makePage()
        mouseDoubleClickSequence(findChild(page, "pageRow1"))
        compare(Context.attachAreaIndex, Config.AttachArea.LanguagePage)
        Context.attachAreaIndex = Config.AttachArea.SettingsPage
        mouseClick(findChild(page, "pageRow1"))
        compare(Context.attachAreaIndex, Config.AttachArea.LanguagePage)
    }

    function test_reportButtonOnlyForTheMakersMonitor() {
        const page = makePage()
        verify(!findChild(page, "reportButton").visible, "no monitor")
        SystemContext.currentMonitorModel = SimulatedMonitors.named(test, SystemContext, "Device 1")
        verify(!findChild(page, "reportButton").visible, "another maker's monitor")
    }

    function test_reportButtonOpensTheReport() {
        SystemContext.currentMonitorModel = SimulatedMonitors.named(test, SystemContext, SimulatedMonitors.sensorMonitor)
        const page = makePage()
        const button = findChild(page, "reportButton")
        verify(button.visible)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        grabImage(page).save(Screenshots.path("Settings-General-with-report-" + SystemContext.currentTheme))
        mouseClick(button)
        compare(Context.attachAreaIndex, Config.AttachArea.SereloReportPage)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.SERELO_REPORT, "", ""]])
    }

    width: Style.attachedAreaWidth
    height: Style.applicationHeight
    visible: true
    when: windowShown

    Component {
        id: settingPage

        SettingPage {
            width: test.width
            height: test.height
        }
    }

    Recorder {
        id: recorder
    }
}
