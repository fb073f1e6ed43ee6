import QtQml

// The user's answers to the licence and the privacy question, held against the versions
// of the texts this build ships. An answer counts for the version it was given to and
// every older one, so a newer text asks again and an older build (a downgrade) does not.
QtObject {
    id: gdpr

    // The application context: settings, resource texts and their theme and language variants.
    required property QtObject coreContext
    property bool checkEulaOnInited: false
    property bool checkGdprOnInited: false
    readonly property int eulaVersion: shippedVersion("qrc:/eula/eula.version")
    property bool eulaAgreed: false
    readonly property url eulaUrl: coreContext.urlSelect("qrc:/eula/eula.html")
    property string eulaContents: coreContext.urlFileContent(eulaUrl)
    readonly property int gdprVersion: shippedVersion("qrc:/gdpr/gdpr.version")
    // The first-run answer; read once, then changed only by the answers below (and by
    // the main window before it asks again).
    property bool gdprAgreed: coreContext.setting("gdprAgreed", false) === true
    property bool gdprFristShow: false
    readonly property url gdprUrl: coreContext.urlSelect("qrc:/gdpr/gdpr.html")
    readonly property string gdprContents: coreContext.urlFileContent(gdprUrl)
    property var doBeforeAgreeEula: function () {}
    property var doBeforeAgreeGdpr: function () {}
    property var doBeforeDisagreeGdpr: function () {}
    property var checkEulaAction: function (agreed) {}
    property var checkGdprAction: function (agreed) {}

    // A version file that does not hold a number still stands for a text the user must
    // answer once: it counts as the first version instead of asking on every start.
    function shippedVersion(url) {
        const version = parseInt(coreContext.urlFileContent(url), 10)
        return Number.isNaN(version) ? 1 : version
    }

    function isAnswered(key, shipped) {
        const stored = Number(coreContext.setting(key, 0))
        return !Number.isNaN(stored) && stored >= shipped
    }

    function checkEula() {
        eulaAgreed = isAnswered("eulaVersion", eulaVersion)
        checkEulaAction(eulaAgreed)
    }

    function checkGdpr() {
        gdprFristShow = isAnswered("gdprVersion", gdprVersion)
        checkGdprAction(gdprFristShow)
    }

    function agreeEula() {
        doBeforeAgreeEula()
        eulaAgreed = true
        coreContext.setSetting("eulaVersion", eulaVersion)
    }

    function agreeGdpr() {
        doBeforeAgreeGdpr()
        gdprAgreed = true
        coreContext.setSetting("gdprAgreed", true)
        coreContext.setSetting("gdprVersion", gdprVersion)
    }

    // A refusal answers this version too: the question is not put again until a newer text.
    function disagreeGdpr() {
        doBeforeDisagreeGdpr()
        gdprAgreed = false
        coreContext.setSetting("gdprAgreed", false)
        coreContext.setSetting("gdprVersion", gdprVersion)
    }

    Component.onCompleted: {
        if (checkEulaOnInited)
            checkEula()
        if (checkGdprOnInited)
            checkGdpr()
    }
}
