import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Windows 1.0
import SereluxTest 1.0
import SystemContext 1.0

// The program's window as the program loads it, in the language and theme of this run:
// a first start through the licence and privacy pages to the welcome and the home page,
// then the attached area on the settings and on the privacy text again. Every page's
// words fit in the window.
TestCase {
    id: test

    property var window
    property bool storedDisclaimer

    name: "LanguageMainWindow"
    when: windowShown
    visible: true
    width: 10
    height: 10

    LanguageRun {
        id: run

        testCase: test
    }

    function page() {
        const found = findChild(window.contentItem, "mainArea")
        verify(found)
        return found.item
    }

    // The check box lies under the text: it is scrolled to, as the user does, and the
    // page is checked again there.
    function scrollTickAndAccept(check, name) {
        const shown = page()
        const scrollView = findChild(shown, "scrollView")
        scrollView.contentY = scrollView.contentHeight - scrollView.height
        mouseClick(findChild(shown, "confirmBox").indicator)
        check(name + "-end")
        mouseClick(findChild(shown, "acceptButton"))
    }

    function initTestCase() {
        storedDisclaimer = SystemContext.isDisclaimer
    }

    function cleanupTestCase() {
        SystemContext.isDisclaimer = storedDisclaimer
    }

    function cleanup() {
        TestProgram.useAsMainWindow(null)
        if (window)
            window.destroy()
        window = null
        wait(0)
        Context.attachAreaOpen = false
        Context.appInitiliazed = false
        Context.mainAreaIndex = Config.MainArea.WelComePage
    }

    function test_firstStartTextsFit() {
        SystemContext.removeSetting("eulaVersion")
        SystemContext.removeSetting("gdprVersion")
        const component = Qt.createComponent("qrc:/qml/Serelo/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        TestProgram.useAsMainWindow(window)
        // Each page is pictured and checked as it comes; the failure lists them all.
        const overflowing = []
        const check = name => overflowing.push(...run.overflowing(window.contentItem, "program-" + name))
        compare(Context.mainAreaIndex, Config.MainArea.EulaPage)
        check("licence")
        scrollTickAndAccept(check, "licence")
        compare(Context.mainAreaIndex, Config.MainArea.GdprPage)
        check("privacy")
        scrollTickAndAccept(check, "privacy")
        compare(Context.mainAreaIndex, Config.MainArea.WelComePage)
        check("welcome")
        // The start-up step is due 3000 ms after the welcome, or once the monitor list is ready.
        TestClock.advance(3000, 100)
        tryVerify(() => Context.appInitiliazed, 10000, "the start-up step ran")
        compare(Context.mainAreaIndex, Config.MainArea.HomePage)
        check("home")
        Context.attachAreaOpen = true
        // The window grows once the X server has resized it; until then the attached area
        // has no width, and its texts no room.
        tryVerify(() => window.contentItem.width === window.openWidth, 10000, "the window shows the attached area")
        check("settings")
        Context.currentSettingIndex = Config.Settings.Help
        check("settings-help")
        Context.attachAreaIndex = Config.AttachArea.DisclaimerPage
        check("privacy-again")
        // The answer shows once the text has been read to its end.
        const disclaimer = findChild(window.contentItem, "attachArea").item
        const scrollView = findChild(disclaimer, "scrollView")
        scrollView.contentY = scrollView.contentHeight - scrollView.height
        tryVerify(() => findChild(disclaimer, "answerRow").visible, 2000, "the answer shows at the end")
        check("privacy-again-end")
        verify(overflowing.length === 0, overflowing.join("; "))
    }
}
