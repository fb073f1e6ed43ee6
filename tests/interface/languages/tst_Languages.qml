import QtQuick
import QtTest
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import SereluxTest 1.0
import "../TextFit.js" as TextFit

// The interface in the language stored for this run (one run per language): the
// texts show translated, and every text fits where it is shown. Each page's picture
// is kept per language, for people to read.
TestCase {
    id: test

    name: "Languages"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property string language: SystemContext.appLanguage()

    // A few texts of each page as each language shows them.
    readonly property var samples: [
        { page: "screenTime", en: "Goal Setting", de: "Ziel festlegen", es: "Objetivo", fr: "Objectif",
          it: "Obiettivo", ja: "目標設定", ko: "목표 설정", ru: "Цель", zh: "目标设置", zh_TW: "目標設定" },
        { page: "screenTime", en: "Avg", de: "Schnitt", es: "Media", fr: "Moy.",
          it: "Media", ja: "平均", ko: "평균", ru: "Сред.", zh: "平均", zh_TW: "平均" },
        { page: "suggestion", en: "Try now", de: "Jetzt testen", es: "Probar ahora", fr: "Essayer",
          it: "Prova ora", ja: "試してみる", ko: "지금 사용", ru: "Попробовать", zh: "立即试用", zh_TW: "立即試用" }
    ]

    readonly property var pages: ({
        spinBox: spinBox,
        screenTime: screenTime,
        suggestion: suggestion,
        timeLabel: timeLabel,
        frequencyLabel: frequencyLabel
    })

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

    function show(name) {
        const page = createTemporaryObject(pages[name], test)
        verify(page, name)
        waitForRendering(page)
        return page
    }

    function findText(item, text) {
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function test_languageStored() {
        verify(["de", "en", "es", "fr", "it", "ja", "ko", "ru", "zh", "zh_TW"].includes(language), language)
    }

    function test_textsTranslated_data() {
        return samples.map(sample => ({ tag: sample.page + ": " + sample.en, page: sample.page, sample: sample }))
    }

    function test_textsTranslated(data) {
        const shown = data.sample[language]
        verify(findText(show(data.page), shown), "\"" + shown + "\" is not shown")
    }

    function test_textsFit_data() {
        return Object.keys(pages).map(name => ({ tag: name, page: name }))
    }

    function test_textsFit(data) {
        const page = show(data.page)
        grabImage(page).save(Screenshots.path("languages/" + language + "/" + data.page))
        const overflowing = TextFit.overflowing(page)
        verify(overflowing.length === 0, overflowing.join("; "))
    }
}
