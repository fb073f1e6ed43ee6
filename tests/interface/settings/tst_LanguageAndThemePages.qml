import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."
import "../popups/PopupDriver.js" as PopupDriver

// The language page stores the chosen language on "Apply" and offers the restart; the
// theme page leaves storing the theme to the restart dialog it opens.
TestCase {
    id: test

    function settle() {
        TestClock.advance(400, 10)
    }

    function initTestCase() {
        TestProgram.useAsMainWindow(test.Window.window)
        Context.actions = actions
    }

    function cleanupTestCase() {
        SystemContext.setAppLanguage("devicelanguage")
        TestProgram.useAsMainWindow(null)
    }

    function init() {
        recorder.clear()
    }

    function cleanup() {
        settle()
        verify(!PopupDriver.anyLoaded(actions))
    }

    function makePage(component) {
        const page = createTemporaryObject(component, test)
        verify(page)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        return page
    }

    function languageRow(page, index) {
        const list = findChild(page, "languageList")
        list.positionViewAtIndex(index, ListView.Contain)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        return findChild(page, "languageRow" + index)
    }

    function test_languageIsStoredAndTheRestartOffered_data() {
        return [
            { tag: "German", stored: "devicelanguage", row: 2, id: "de", name: "German", key: "de" },
            { tag: "Italian", stored: "devicelanguage", row: 10, id: "it", name: "Italian", key: "it" },
            { tag: "back to the device's", stored: "ja", row: 0, id: "devicelanguage", name: "Device Language",
              key: undefined }
        ]
    }

    function test_languageIsStoredAndTheRestartOffered(data) {
        SystemContext.setAppLanguage(data.stored)
        const page = makePage(languagePage)
        const apply = findChild(page, "applyButton")
        verify(!apply.visible, "the stored language starts chosen")

        mouseClick(languageRow(page, data.row))
        verify(apply.visible)
        compare(page.selectLanguage, data.id)
        mouseClick(apply)

        compare(SystemContext.appLanguage(), data.id)
        compare(TestProgram.storedSetting("language"), data.key)
        verify(!apply.visible)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.GENERAL_LANGUAGE, data.name, ""]])
        settle()
        const popup = PopupDriver.shown(test, actions)
        compare(PopupDriver.texts(test, popup).title, "Language Change")
        grabImage(test).save(Screenshots.path("Settings-Language-restart-" + SystemContext.currentTheme))
        PopupDriver.click(test, popup, "centralButton")
        compare(recorder.names().slice(-1), ["SystemContext.restartApplication"])
    }

    function test_choosingTheCurrentLanguageAgainHidesApply() {
        SystemContext.setAppLanguage("devicelanguage")
        const page = makePage(languagePage)
        const apply = findChild(page, "applyButton")
        verify(languageRow(page, 0).checked)
        grabImage(page).save(Screenshots.path("Settings-Language-" + SystemContext.currentTheme))
        mouseClick(languageRow(page, 2))
        verify(apply.visible)
        mouseClick(languageRow(page, 0))
        verify(!apply.visible)
        compare(recorder.calls, [])
    }

    function test_themeRowOpensTheRestart_data() {
        return [
            { tag: "Tobble", row: 0, id: "Light" },
            { tag: "Dark Mode", row: 1, id: "Dark" }
        ]
    }

    function test_themeRowOpensTheRestart(data) {
        const page = makePage(themePage)
        const row = findChild(page, "themeRow" + data.row)
        compare(row.checked, SystemContext.currentTheme === data.id)
        grabImage(page).save(Screenshots.path("Settings-Theme-" + SystemContext.currentTheme))
        const current = SystemContext.currentTheme
        mouseClick(row)
        settle()
        if (current === data.id) {
            verify(!PopupDriver.anyLoaded(actions), "the current theme's row does nothing")
            return
        }
        const popup = PopupDriver.shown(test, actions)
        compare(PopupDriver.texts(test, popup).title, "Theme Change")
        compare(SystemContext.currentTheme, current, "nothing is stored before the restart is confirmed")
        PopupDriver.click(test, popup, "rightButton")
        compare(TestProgram.storedSetting("app/CurrentTheme"), data.id)
        compare(recorder.callsOf("systemSetting"), [[SereloDataCollection.GENERAL_THEME, String(data.row), ""]])
        compare(recorder.names().slice(-1), ["SystemContext.restartApplication"])
        SystemContext.currentTheme = current
    }

    width: Style.attachedAreaWidth
    height: Style.applicationHeight
    visible: true
    when: windowShown

    Component {
        id: languagePage

        LanguagePage {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: themePage

        ThemePage {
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
}
