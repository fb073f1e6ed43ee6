import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import Serelo.Report 1.0
import Serelo.Theme 1.0
import SereluxTest 1.0
import SystemContext 1.0

// Every page of the attached area keeps the window's outline: its bottom-right corner is
// rounded like the window's (radius 30), the bottom-left one, which meets the main area,
// stays square.
TestCase {
    id: test

    // What lies behind the window's corner, a colour no page uses.
    readonly property color behind: "#ff00ff"

    function test_bottomRightCornerIsRound_data() {
        return [
            { tag: "settings", page: settingPage },
            { tag: "theme", page: themePage },
            { tag: "language", page: languagePage },
            { tag: "sound", page: soundPage },
            { tag: "report", page: reportPage }
        ]
    }

    function test_bottomRightCornerIsRound(data) {
        const page = createTemporaryObject(data.page, host)
        verify(page)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        const image = grabImage(host)
        image.save(Screenshots.path("Corner-" + data.tag + "-" + SystemContext.currentTheme))
        const right = host.width - 1
        const bottom = host.height - 1
        verify(Qt.colorEqual(image.pixel(right - 2, bottom - 2), behind), "the corner shows what lies behind the window")
        verify(Qt.colorEqual(image.pixel(right - 2, bottom - 40), Theme.primaryColorVariant50),
               "the page reaches the right edge above the corner")
        verify(Qt.colorEqual(image.pixel(2, bottom - 2), Theme.primaryColorVariant50), "the bottom-left corner is square")
    }

    width: Style.attachedAreaWidth
    height: Style.applicationHeight
    visible: true
    when: windowShown

    Rectangle {
        id: host

        anchors.fill: parent
        color: test.behind
    }

    Component {
        id: settingPage

        SettingPage {
            anchors.fill: parent
        }
    }

    Component {
        id: themePage

        ThemePage {
            anchors.fill: parent
        }
    }

    Component {
        id: languagePage

        LanguagePage {
            anchors.fill: parent
        }
    }

    Component {
        id: soundPage

        SoundPage {
            anchors.fill: parent
        }
    }

    Component {
        id: reportPage

        SereloReportPage {
            anchors.fill: parent
        }
    }
}
