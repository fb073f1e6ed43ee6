import QtQuick
import QtTest
import Corvane.Common.Gdpr 1.0
import PellixLottie 2.0
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."

// The licence, privacy, welcome and disclaimer pages, worked as the user works them, over
// a consent object whose settings the test holds.
TestCase {
    id: test

    property var store
    property bool storedDisclaimer
    property string storedLanguage
    property int quitRequests
    property var pageClosed: []

    function shoot(item, name) {
        Screenshots.requestFrame(item)
        waitForRendering(item)
        grabImage(item).save(Screenshots.path("Consent-" + name + "-" + SystemContext.currentTheme))
    }

    function show(component, properties) {
        const page = createTemporaryObject(component, stage, properties ?? {})
        verify(page)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        return page
    }

    function part(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    // The check box lies under the text: it is scrolled to, as the user does.
    function tick(page) {
        const scrollView = part(page, "scrollView")
        scrollView.contentY = scrollView.contentHeight - scrollView.height
        Screenshots.requestFrame(page)
        waitForRendering(page)
        mouseClick(part(page, "confirmBox").indicator)
    }

    // The test machine's language has no texts of its own; English shows each theme's own.
    function initTestCase() {
        storedLanguage = SystemContext.appLanguage()
        SystemContext.setAppLanguage("en")
        storedDisclaimer = SystemContext.isDisclaimer
        Context.actions = actions
    }

    function cleanupTestCase() {
        SystemContext.setAppLanguage(storedLanguage)
        SystemContext.isDisclaimer = storedDisclaimer
        Context.actions = null
        Context.appGdprContext = null
        Context.attachAreaIndex = Config.AttachArea.SettingsPage
    }

    function init() {
        store = storeComponent.createObject(test)
        Context.appGdprContext = consentComponent.createObject(test, { "coreContext": store })
        quitRequests = 0
        pageClosed = []
        recorder.clear()
    }

    // The accepting button waits for the check box, whose place is under the text, so it
    // is reached by scrolling however long the text is.
    function test_licenceAcceptedAfterTheCheckBox() {
        const page = show(eulaComponent)
        const next = part(page, "acceptButton")
        const box = part(page, "confirmBox")
        verify(!next.enabled)
        shoot(page, "Eula")
        const scrollView = part(page, "scrollView")
        verify(scrollView.contentHeight >= box.y + box.height, "the check box lies inside the scrolled area")
        tick(page)
        verify(box.checked)
        verify(next.enabled)
        shoot(page, "Eula-ticked")
        let gdprChecked = false
        Context.appGdprContext.checkGdprAction = () => gdprChecked = true
        mouseClick(next)
        compare(store.writes, [["eulaVersion", 1]])
        verify(gdprChecked, "the privacy check follows the licence")
        compare(quitRequests, 0)
    }

    function test_licenceClosedQuitsWithoutStoring() {
        const page = show(eulaComponent)
        mouseClick(part(page, "declineButton"))
        compare(quitRequests, 1)
        compare(store.writes, [])
    }

    function test_privacyAnswers_data() {
        return [
            { tag: "agree", tick: true, button: "acceptButton", agreed: true },
            { tag: "disagree", tick: false, button: "declineButton", agreed: false }
        ]
    }

    // Either answer is stored for this text, becomes the effective consent and lets the
    // main window go on.
    function test_privacyAnswers(data) {
        SystemContext.isDisclaimer = !data.agreed
        const page = show(gdprComponent, { "closeGdprPage": () => test.pageClosed.push(SystemContext.isDisclaimer) })
        const agree = part(page, "acceptButton")
        verify(!agree.enabled)
        verify(part(page, "declineButton").enabled)
        if (data.tick)
            tick(page)
        shoot(page, "Gdpr-" + data.tag)
        mouseClick(part(page, data.button))
        compare(store.writes, [["gdprAgreed", data.agreed], ["gdprVersion", 1]])
        compare(SystemContext.isDisclaimer, data.agreed)
        compare(pageClosed, [data.agreed], "closed once, after the consent was set")
    }

    function test_fallbackTextWithoutShippedText_data() {
        return [
            { tag: "licence", component: eulaComponent },
            { tag: "privacy", component: gdprComponent },
            { tag: "disclaimer", component: disclaimerComponent }
        ]
    }

    function test_fallbackTextWithoutShippedText(data) {
        Context.appGdprContext = null
        const page = show(data.component)
        const text = part(page, "contentText")
        verify(text.getText(0, text.length).startsWith("Corvane hopes to bring you the best user experience."))
    }

    // The answer can be changed only by one who has seen the whole text; it changes the
    // effective consent and leaves the first-run answer alone.
    function test_disclaimerAnswerAfterReadingToTheEnd() {
        SystemContext.isDisclaimer = false
        Context.appGdprContext = consentComponent.createObject(test, { "coreContext": SystemContext })
        const page = show(disclaimerComponent)
        const row = part(page, "answerRow")
        const scrollView = part(page, "scrollView")
        verify(part(page, "contentText").height > scrollView.height + 5, "the shipped text needs scrolling")
        verify(!row.visible)
        shoot(page, "Disclaimer-top")
        scrollView.contentY = scrollView.contentHeight - scrollView.height - 10
        Screenshots.requestFrame(page)
        waitForRendering(page)
        verify(!row.visible, "not yet at the end")
        scrollView.contentY = scrollView.contentHeight - scrollView.height
        tryVerify(() => row.visible)
        shoot(page, "Disclaimer-end")
        const agree = part(page, "agreeBox")
        const disagree = part(page, "disagreeBox")
        verify(disagree.checked && !agree.checked)
        mouseClick(agree.indicator)
        verify(SystemContext.isDisclaimer)
        verify(agree.checked && !disagree.checked)
        compare(recorder.callsOf("systemSetting"), [[SereloDataCollection.HELP_CONSENT, "", ""]])
        mouseClick(agree.indicator)
        verify(agree.checked, "a second click keeps the answer")
        recorder.clear()
        mouseClick(disagree.indicator)
        verify(!SystemContext.isDisclaimer)
        verify(disagree.checked && !agree.checked)
        compare(recorder.callsOf("systemSetting"), [], "only agreeing is reported")
        mouseClick(part(page, "backButton"))
        compare(Context.attachAreaIndex, Config.AttachArea.SettingsPage)
    }

    function test_disclaimerShortTextShowsTheAnswerAtOnce() {
        Context.appGdprContext = shortText
        const page = show(disclaimerComponent)
        verify(part(page, "contentText").height < part(page, "scrollView").height)
        verify(part(page, "answerRow").visible)
    }

    // Whether anything but the stage's colour is drawn in the item's box.
    function drawsIn(item) {
        const image = grabImage(stage)
        const box = item.mapToItem(stage, 0, 0)
        for (let y = Math.ceil(box.y); y < box.y + item.height; y += 2) {
            for (let x = Math.ceil(box.x); x < box.x + item.width; x += 2) {
                if (!Qt.colorEqual(image.pixel(x, y), Theme.primaryColorVariant150))
                    return true
            }
        }
        return false
    }

    // The welcome shows the program's animation playing 147 px from the top, centred,
    // and the greeting centred 20 px under it.
    function test_welcome() {
        const page = show(welcomeComponent)
        const animation = part(page, "animation")
        const welcome = part(page, "welcome")
        compare(welcome.text, "Welcome")
        compare(animation.source.toString().endsWith("serelux.json"), true)
        tryCompare(animation, "status", LottieAnimation.Ready)
        verify(animation.running)
        compare(Qt.rect(animation.x, animation.y, animation.width, animation.height),
                Qt.rect((page.width - 128) / 2, 147, 128, 128))
        compare(welcome.y, animation.y + animation.height + 20)
        fuzzyCompare(welcome.x + welcome.width / 2, page.width / 2, 1)
        verify(Qt.colorEqual(welcome.color, Theme.titleColor))
        verify(drawsIn(welcome), "the greeting is drawn")
        tryVerify(() => {
            Screenshots.requestFrame(page)
            return drawsIn(animation)
        }, 10000, "the animation draws its frames")
        shoot(page, "Welcome")
    }

    name: "ConsentPages"
    width: 820
    height: 550
    visible: true
    when: windowShown

    Rectangle {
        id: stage

        anchors.fill: parent
        color: Theme.primaryColorVariant150
    }

    Item {
        id: actions

        function quitNow() {
            test.quitRequests += 1
        }
    }

    Recorder {
        id: recorder
    }

    QtObject {
        id: shortText

        readonly property string gdprContents: "<p>Short.</p>"
    }

    Component {
        id: storeComponent

        StoreContext {}
    }

    Component {
        id: consentComponent

        CvGdprContext {}
    }

    Component {
        id: eulaComponent

        EulaPage {
            width: 320
            height: 516
        }
    }

    Component {
        id: gdprComponent

        GdprPage {
            width: 320
            height: 516
        }
    }

    Component {
        id: welcomeComponent

        WelcomePage {
            width: 320
            height: 550
        }
    }

    Component {
        id: disclaimerComponent

        DisclaimerPage {
            width: 499
            height: 516
        }
    }
}
