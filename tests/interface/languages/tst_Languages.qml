import QtQuick
import QtTest
import Corvane.Common.Gdpr 1.0
import SystemContext 1.0
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Report 1.0
import SereloReportControl 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0
import "../home"
import "../SimulatedMonitors.js" as SimulatedMonitors
import "../popups/PopupDriver.js" as PopupDriver
import "../TextFit.js" as TextFit

// The interface in the language stored for this run (one run per language and theme):
// the texts show translated, and every text fits where it is shown. Each page's picture
// is kept per language and theme, for people to read.
TestCase {
    id: test

    name: "Languages"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property string language: run.language

    // A few texts of each page as each language shows them.
    readonly property var samples: [
        { page: "home", en: "Timer", de: "Timer", es: "Temporizador", fr: "Minuteur", it: "Timer", ja: "タイマー",
          ko: "타이머", ru: "Таймер", zh: "计时器", zh_TW: "計時器" },
        { page: "home", en: "Color Mode:", de: "Farbmodus:", es: "Modo de color:", fr: "Mode couleur\u00a0:",
          it: "Modalità colore:", ja: "カラーモード：", ko: "색상 모드:", ru: "Цветовой режим:", zh: "色彩模式：",
          zh_TW: "色彩模式：" },
        { page: "deviceSelect", en: "All features are supported.", de: "Alle Funktionen werden unterstützt.",
          es: "Todas las funciones son compatibles.", fr: "Toutes les fonctions sont prises en charge.",
          it: "Tutte le funzioni sono supportate.", ja: "すべての機能に対応しています。", ko: "모든 기능이 지원됩니다.",
          ru: "Поддерживаются все функции.", zh: "支持所有功能。", zh_TW: "支援所有功能。" },
        { page: "settingsGeneral", en: "Settings", de: "Einstellungen", es: "Ajustes", fr: "Paramètres",
          it: "Impostazioni", ja: "設定", ko: "설정", ru: "Настройки", zh: "设置", zh_TW: "設定" },
        { page: "settingsGeneral", en: "Sound Notification", de: "Tonsignale", es: "Avisos sonoros",
          fr: "Notifications sonores", it: "Notifiche sonore", ja: "通知音", ko: "알림음", ru: "Звуковые сигналы",
          zh: "提示音", zh_TW: "提示音" },
        { page: "settingsAdvanced", en: "Enable Floating Timer", de: "Schwebenden Timer anzeigen",
          es: "Activar temporizador flotante", fr: "Activer le minuteur flottant", it: "Attiva timer flottante",
          ja: "フローティングタイマーを有効化", ko: "플로팅 타이머 사용", ru: "Плавающий таймер", zh: "启用悬浮计时器",
          zh_TW: "啟用浮動計時器" },
        { page: "settingsHelp", en: "Terms of Use", de: "Nutzungsbedingungen", es: "Condiciones de uso",
          fr: "Conditions d'utilisation", it: "Condizioni d'uso", ja: "利用規約", ko: "이용 약관",
          ru: "Условия использования", zh: "使用条款", zh_TW: "使用條款" },
        // The language names themselves stay as they are.
        { page: "language", en: "Device Language", de: "Gerätesprache", es: "Idioma del dispositivo",
          fr: "Langue de l'appareil", it: "Lingua del dispositivo", ja: "デバイスの言語", ko: "장치 언어",
          ru: "Язык устройства", zh: "设备语言", zh_TW: "裝置語言" },
        { page: "language", en: "日本語", de: "日本語", es: "日本語", fr: "日本語", it: "日本語", ja: "日本語", ko: "日本語",
          ru: "日本語", zh: "日本語", zh_TW: "日本語" },
        { page: "report", en: "Screen Time", de: "Bildschirmzeit", es: "Tiempo de pantalla", fr: "Temps d'écran",
          it: "Tempo schermo", ja: "画面使用時間", ko: "화면 사용 시간", ru: "Экранное время", zh: "屏幕使用时间",
          zh_TW: "螢幕使用時間" },
        { page: "screenTime", en: "Goal Setting", de: "Ziel festlegen", es: "Objetivo", fr: "Objectif",
          it: "Obiettivo", ja: "目標設定", ko: "목표 설정", ru: "Цель", zh: "目标设置", zh_TW: "目標設定" },
        { page: "screenTime", en: "Avg", de: "Schnitt", es: "Media", fr: "Moy.",
          it: "Media", ja: "平均", ko: "평균", ru: "Сред.", zh: "平均", zh_TW: "平均" },
        { page: "eula", en: "Next", de: "Weiter", es: "Siguiente", fr: "Suivant", it: "Avanti", ja: "次へ",
          ko: "다음", ru: "Далее", zh: "下一步", zh_TW: "下一步" },
        { page: "gdpr", en: "Privacy Policy", de: "Datenschutzerklärung", es: "Política de privacidad",
          fr: "Politique de confidentialité", it: "Informativa sulla privacy", ja: "プライバシーポリシー",
          ko: "개인정보 처리방침", ru: "Политика конфиденциальности", zh: "隐私政策", zh_TW: "隱私權政策" },
        { page: "welcome", en: "Welcome", de: "Willkommen", es: "Bienvenido", fr: "Bienvenue", it: "Benvenuto",
          ja: "ようこそ", ko: "환영합니다", ru: "Добро пожаловать", zh: "欢迎", zh_TW: "歡迎" },
        { page: "suggestion", en: "Try now", de: "Jetzt testen", es: "Probar ahora", fr: "Essayer",
          it: "Prova ora", ja: "試してみる", ko: "지금 사용", ru: "Попробовать", zh: "立即试用", zh_TW: "立即試用" }
    ]

    // The pages by name; a settings page opens on the tab given.
    readonly property var pages: ({
        home: { component: homePage },
        deviceSelect: { component: deviceSelectPage },
        settingsGeneral: { component: settingPage, tab: Config.Settings.General },
        settingsAdvanced: { component: settingPage, tab: Config.Settings.Advanced },
        settingsHelp: { component: settingPage, tab: Config.Settings.Help },
        language: { component: languagePage },
        theme: { component: themePage },
        sound: { component: soundPage },
        report: { component: reportPage },
        reportScreenTime: { component: screenTimePage },
        reportBlueLight: { component: blueLightPage },
        reportBreaks: { component: breaksPage },
        reportAmbientLight: { component: ambientLightPage },
        reportScreenDistance: { component: screenDistancePage },
        eula: { component: eulaPage },
        gdpr: { component: gdprPage },
        welcome: { component: welcomePage },
        disclaimer: { component: disclaimerPage },
        spinBox: spinBox,
        screenTime: screenTime,
        suggestion: suggestion,
        timeLabel: timeLabel,
        frequencyLabel: frequencyLabel
    })

    // The home and device-selection screens on the main window's background, under its
    // title bar.
    Component {
        id: homePage

        Rectangle {
            width: Style.applcationWidth
            height: 516
            color: Theme.primaryColorVariant150

            HomePage {
                anchors.fill: parent
            }
        }
    }

    Component {
        id: deviceSelectPage

        Rectangle {
            width: Style.applcationWidth
            height: 516
            color: Theme.primaryColorVariant150

            DeviceSelectPage {
                anchors.fill: parent
            }
        }
    }

    HomeWorld {
        id: world

        testCase: test
        monitorCount: 2
    }

    // The settings and report pages at the size of the window's attached area.
    Component {
        id: settingPage

        SettingPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: languagePage

        LanguagePage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: themePage

        ThemePage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: soundPage

        SoundPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: reportPage

        SereloReportPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: screenTimePage

        ScreenTimePage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: blueLightPage

        BlueLightProtectionPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: breaksPage

        AchievementBreaksPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: ambientLightPage

        AmbientLightPage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: screenDistancePage

        ScreenDistancePage {
            width: Style.attachedAreaWidth
            height: Style.applicationHeight
        }
    }

    // The consent pages: the first-run ones in the main area, the privacy text again in
    // the attached area.
    Component {
        id: eulaPage

        EulaPage {
            width: Style.applcationWidth
            height: 516
        }
    }

    Component {
        id: gdprPage

        GdprPage {
            width: Style.applcationWidth
            height: 516
        }
    }

    Component {
        id: welcomePage

        WelcomePage {
            width: Style.applcationWidth
            height: Style.applicationHeight
        }
    }

    Component {
        id: disclaimerPage

        DisclaimerPage {
            width: Style.attachedAreaWidth
            height: 516
        }
    }

    // The consent texts of the run's language and theme.
    CvGdprContext {
        id: consent

        coreContext: SystemContext
        checkEulaOnInited: false
    }

    LanguageRun {
        id: run

        testCase: test
    }

    Component {
        id: spinBox

        SereloTimerSpinBox {}
    }

    Component {
        id: screenTime

        ScreenTimeInfo {
            settingGoalValue: 4
            screenTimes: [3, 5, 2, 6, 4, 1, 2]
            todayScreenTime: 12300
        }
    }

    Component {
        id: suggestion

        SuggestionInfo {
            width: 460
            // The longest texts of the module, in the language of the run.
            titleText: Context.sensorComments(Config.AttachArea.ScreenDistancePage, 7)
            infoText: Context.intervalComments(Config.AttachArea.BlueLightProtectionPage, 9000, 0, Config.ReportPreiod.Month)
        }
    }

    Component {
        id: timeLabel

        ReportTimeLabel {
            seconds: 45000
        }
    }

    Component {
        id: frequencyLabel

        ReportFrequencyLabel {
            times: 12
        }
    }

    // The dialogs of the action hub, opened as the pages open them.
    readonly property var dialogs: ({
        quit: () => actions.quit(dialogArea),
        deviceNotFound: () => actions.openDeviceNotFound(dialogArea),
        multipleMonitors: () => actions.openMultipleMonitorUnsupport(dialogArea),
        themeChange: () => actions.openChangeTheme(dialogArea, { "theme": "Dark", "index": 1 }),
        languageChange: () => actions.openChangeLanguage(dialogArea),
        breakTime: () => actions.openForceBreakTimeSetting(dialogArea),
        goal: () => actions.openGoalSetting(dialogArea),
        updateDownloading: () => actions.openOtaDownloading(dialogArea),
        updateFailed: () => actions.openOtaDownloadFail(dialogArea),
        updateCancel: () => actions.openOtaDownloadCancel(dialogArea),
        diskFull: () => actions.openOtaStorageFull(dialogArea)
    })

    // The main window's area, over which the dialogs open.
    Rectangle {
        id: dialogArea

        width: Style.applcationWidth
        height: Style.applicationHeight
    }

    AppAction {
        id: actions
    }

    function initTestCase() {
        Context.actions = actions
        Context.appGdprContext = consent
        // The maker's monitor with sensors, so that every report card and the report
        // button show; the floating-timer row shows with minimising on.
        world.use(SimulatedMonitors.sensorMonitor)
        SystemContext.timerStartMinimize = true
    }

    function cleanupTestCase() {
        SystemContext.timerStartMinimize = false
        SystemContext.currentMonitorModel = null
        Context.appGdprContext = null
    }

    function show(name) {
        const entry = pages[name]
        if (entry.tab !== undefined)
            Context.currentSettingIndex = entry.tab
        const page = createTemporaryObject(entry.component ?? entry, test)
        verify(page, name)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        return page
    }

    function test_languageStored() {
        verify(["de", "en", "es", "fr", "it", "ja", "ko", "ru", "zh", "zh_TW"].includes(language), language)
    }

    function test_textsTranslated_data() {
        return samples.map(sample => ({ tag: sample.page + ": " + sample.en, page: sample.page, sample: sample }))
    }

    function test_textsTranslated(data) {
        run.verifyShown(show(data.page), data.sample[language])
    }

    // The counted word after a number takes the form the number asks for.
    readonly property var countWords: ({
        en: { 1: "time", 2: "times", 5: "times", 21: "times", 2.5: "times" },
        de: { 1: "Mal", 2: "Mal", 5: "Mal", 21: "Mal", 2.5: "Mal" },
        es: { 1: "vez", 2: "veces", 5: "veces", 21: "veces", 2.5: "veces" },
        fr: { 1: "fois", 2: "fois", 5: "fois", 21: "fois", 2.5: "fois" },
        it: { 1: "volta", 2: "volte", 5: "volte", 21: "volte", 2.5: "volte" },
        ja: { 1: "回", 2: "回", 5: "回", 21: "回", 2.5: "回" },
        ko: { 1: "회", 2: "회", 5: "회", 21: "회", 2.5: "회" },
        ru: { 1: "раз", 2: "раза", 5: "раз", 21: "раз", 2.5: "раза" },
        zh: { 1: "次", 2: "次", 5: "次", 21: "次", 2.5: "次" },
        zh_TW: { 1: "次", 2: "次", 5: "次", 21: "次", 2.5: "次" }
    })

    function test_countsInPlural_data() {
        return [1, 2, 5, 21, 2.5].map(count => ({ tag: String(count), count: count }))
    }

    function test_countsInPlural(data) {
        const label = createTemporaryObject(frequencyLabel, test, { times: data.count })
        compare(findChild(label, "unit").text, countWords[language][data.count])
    }

    // The unit after the daily goal's hours, in the form the number asks for.
    readonly property var hourWords: ({
        en: { 1: "hr", 5: "hrs" }, de: { 1: "Std.", 5: "Std." }, es: { 1: "h", 5: "h" }, fr: { 1: "h", 5: "h" },
        it: { 1: "ora", 5: "ore" }, ja: { 1: "時間", 5: "時間" }, ko: { 1: "시간", 5: "시간" },
        ru: { 1: "ч", 5: "ч" }, zh: { 1: "小时", 5: "小时" }, zh_TW: { 1: "小時", 5: "小時" }
    })

    function test_goalHoursInPlural_data() {
        return [1, 5].map(hours => ({ tag: String(hours), hours: hours }))
    }

    function test_goalHoursInPlural(data) {
        const stored = SystemContext.screenGoalTime
        SystemContext.screenGoalTime = data.hours
        dialogs.goal()
        const popup = PopupDriver.shown(test, actions)
        const unit = findChild(popup.contentItem, "goalUnit").text
        for (const loader of PopupDriver.loaders(actions))
            loader.close()
        TestClock.advance(400, 10)
        SystemContext.screenGoalTime = stored
        compare(unit, hourWords[language][data.hours])
    }

    // Today's date as the language writes a day of a month, the month in the form a
    // date takes.
    readonly property var reportDays: ({
        en: "December 06", de: "6. Dezember", es: "6 de diciembre", fr: "6 décembre", it: "6 dicembre",
        ja: "12月6日", ko: "12월 6일", ru: "6 декабря", zh: "12月6日", zh_TW: "12月6日"
    })

    function test_reportDay() {
        compare(Context.reportDayText("December", "06"), reportDays[language])
        verify(Context.todayInfo.endsWith(Context.reportDayText(SereloReportControl.thisMonth, SereloReportControl.currentDate)),
               Context.todayInfo)
    }

    function test_textsFit_data() {
        return Object.keys(pages).map(name => ({ tag: name, page: name }))
    }

    function test_textsFit(data) {
        run.verifyFits(show(data.page), data.page)
    }

    // The confirm buttons of the device-selection screen and the device-not-found dialog
    // read "OK" in every language.
    function test_deviceScreensKeepTheirOk() {
        const page = show("deviceSelect")
        const confirm = findChild(page, "confirmButton")
        tryVerify(() => confirm.enabled, 10000, "the current monitor's row is checked")
        compare(confirm.text, "OK")

        actions.openDeviceNotFound(dialogArea)
        const popup = PopupDriver.shown(test, actions)
        compare(PopupDriver.button(test, popup, "rightButton").text, "OK")
        for (const loader of PopupDriver.loaders(actions))
            loader.close()
        TestClock.advance(400, 10)
    }

    function test_dialogTextsFit_data() {
        return Object.keys(dialogs).map(name => ({ tag: name, open: dialogs[name] }))
    }

    function test_dialogTextsFit(data) {
        data.open()
        const popup = PopupDriver.shown(test, actions)
        TestClock.advance(400, 10)
        run.shoot(dialogArea, "dialog-" + data.tag)
        const overflowing = TextFit.overflowing(popup.contentItem)
        for (const loader of PopupDriver.loaders(actions))
            loader.close()
        TestClock.advance(400, 10)
        verify(overflowing.length === 0, overflowing.join("; "))
    }
}
