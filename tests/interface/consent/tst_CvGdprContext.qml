import QtQuick
import QtTest
import Corvane.Common.Gdpr 1.0
import SystemContext 1.0

// The consent object compares the stored answers with the shipped text versions and
// stores each answer for the version it was given to.
TestCase {
    id: test

    function makeConsent(stored, eulaFile, gdprFile) {
        const store = storeComponent.createObject(test, {
            "settings": Object.assign({}, stored),
            "eulaVersionFile": eulaFile ?? "1",
            "gdprVersionFile": gdprFile ?? "1"
        })
        const consent = consentComponent.createObject(test, { "coreContext": store })
        return { "store": store, "consent": consent }
    }

    // A stored answer holds for its own and every older version; a file without a number
    // stands for the first version.
    function test_versionCheck_data() {
        return [
            { tag: "nothing stored", stored: {}, file: "1", shipped: 1, answered: false },
            { tag: "current", stored: { "eulaVersion": 1, "gdprVersion": 1 }, file: "1", shipped: 1, answered: true },
            { tag: "newer text shipped", stored: { "eulaVersion": 1, "gdprVersion": 1 }, file: "2\n", shipped: 2, answered: false },
            { tag: "downgrade", stored: { "eulaVersion": 3, "gdprVersion": 3 }, file: "2", shipped: 2, answered: true },
            { tag: "unreadable file, answered before", stored: { "eulaVersion": 1, "gdprVersion": 1 }, file: "", shipped: 1, answered: true },
            { tag: "garbled file, never answered", stored: {}, file: "v?", shipped: 1, answered: false }
        ]
    }

    function test_versionCheck(data) {
        const made = makeConsent(data.stored, data.file, data.file)
        const consent = made.consent
        compare(consent.eulaVersion, data.shipped)
        compare(consent.gdprVersion, data.shipped)
        const answers = []
        consent.checkEulaAction = agreed => answers.push(["eula", agreed])
        consent.checkGdprAction = agreed => answers.push(["gdpr", agreed])
        consent.checkEula()
        consent.checkGdpr()
        compare(answers, [["eula", data.answered], ["gdpr", data.answered]])
        compare(consent.eulaAgreed, data.answered)
        compare(consent.gdprFristShow, data.answered)
        compare(made.store.writes, [], "checking stores nothing")
    }

    function test_answersAreStoredForTheShippedVersion_data() {
        return [
            { tag: "licence", answer: "agreeEula", hook: "doBeforeAgreeEula",
              writes: [["eulaVersion", 2]], eulaAgreed: true, gdprAgreed: true },
            { tag: "privacy agreed", answer: "agreeGdpr", hook: "doBeforeAgreeGdpr",
              writes: [["gdprAgreed", true], ["gdprVersion", 2]], eulaAgreed: false, gdprAgreed: true },
            { tag: "privacy refused", answer: "disagreeGdpr", hook: "doBeforeDisagreeGdpr",
              writes: [["gdprAgreed", false], ["gdprVersion", 2]], eulaAgreed: false, gdprAgreed: false }
        ]
    }

    function test_answersAreStoredForTheShippedVersion(data) {
        const made = makeConsent({ "gdprAgreed": true }, "2", "2")
        let writesWhenHookRan
        made.consent[data.hook] = () => writesWhenHookRan = made.store.writes.length
        made.consent[data.answer]()
        compare(writesWhenHookRan, 0, "the hook runs before anything is stored")
        compare(made.store.writes, data.writes)
        compare(made.consent.eulaAgreed, data.eulaAgreed)
        compare(made.consent.gdprAgreed, data.gdprAgreed)
    }

    // The first-run answer comes from the store once; the checks run on completion as asked.
    function test_startsFromTheStore() {
        const made = makeConsent({ "gdprAgreed": true, "eulaVersion": 1 })
        verify(made.consent.gdprAgreed)
        const checked = []
        const store = storeComponent.createObject(test)
        consentComponent.createObject(test, {
            "coreContext": store,
            "checkEulaOnInited": true,
            "checkGdprOnInited": true,
            "checkEulaAction": agreed => checked.push("eula"),
            "checkGdprAction": agreed => checked.push("gdpr")
        })
        compare(checked, ["eula", "gdpr"])
    }

    // With the program's context: the shipped files, and the texts of the user's theme
    // and language; a language without texts of its own gets the theme's text, as the
    // root text is drawn for the light theme only.
    function test_shippedTextsAndVersions_data() {
        return [
            { tag: "German", language: "de", folder: "+" + SystemContext.currentTheme + "/+de/" },
            { tag: "Portuguese", language: "pt", folder: "+" + SystemContext.currentTheme + "/" }
        ]
    }

    function test_shippedTextsAndVersions(data) {
        const storedLanguage = SystemContext.appLanguage()
        SystemContext.setAppLanguage(data.language)
        const consent = consentComponent.createObject(test, { "coreContext": SystemContext })
        SystemContext.setAppLanguage(storedLanguage)
        compare(consent.eulaVersion, 1)
        // Raised when the privacy text came to name everything a usage event carries.
        compare(consent.gdprVersion, 2)
        compare(String(consent.eulaUrl), "qrc:/eula/" + data.folder + "eula.html")
        compare(String(consent.gdprUrl), "qrc:/gdpr/" + data.folder + "gdpr.html")
        verify(consent.eulaContents.includes("</"), "the licence is rich text")
        verify(consent.gdprContents.includes("</"), "the privacy text is rich text")
    }

    name: "CvGdprContext"

    Component {
        id: storeComponent

        StoreContext {}
    }

    Component {
        id: consentComponent

        CvGdprContext {}
    }
}
