import QtQuick
import QtTest
import Serelo 1.0
import Serelo.Common 1.0
import SereloDataCollection 1.0
import SereluxTest 1.0
import SystemContext 1.0
import ".."

// The sound page plays each sample with a stop button while it plays, and each switch
// stores its sound setting.
TestCase {
    id: test

    property Item page

    function init() {
        SystemContext.reminderSound = false
        SystemContext.countdownSound = true
        Context.appAudio = player
        player.stop()
        player.playedSource = ""
        page = createTemporaryObject(soundPage, test)
        Screenshots.requestFrame(page)
        waitForRendering(page)
        recorder.clear()
    }

    function cleanup() {
        Context.appAudio = null
    }

    function row(index) {
        return findChild(page, "soundRow" + index)
    }

    function playButton(index) {
        return findChild(row(index), "playButton")
    }

    function test_switchStoresItsSetting_data() {
        return [
            { tag: "reminder", row: 0, property: "reminderSound", key: "app/ReminderSound", before: false },
            { tag: "countdown", row: 1, property: "countdownSound", key: "app/CountdownSound", before: true }
        ]
    }

    function test_switchStoresItsSetting(data) {
        compare(row(data.row).switchButton.checked, data.before)
        mouseClick(row(data.row).switchButton)
        compare(SystemContext[data.property], !data.before)
        compare(TestProgram.storedSetting(data.key), !data.before)
        compare(recorder.calls, [["systemSetting", SereloDataCollection.GENERAL_SOUNDNOTI, data.before ? "off" : "on",
                                  String(data.row)]])
    }

    function test_sampleOfEachRowPlaysAndStops_data() {
        return [
            { tag: "reminder", row: 0, other: 1, sample: "qrc:/audio/sounds_remind.mp3" },
            { tag: "countdown", row: 1, other: 0, sample: "qrc:/audio/sounds_timer_countdown.mp3" }
        ]
    }

    function test_sampleOfEachRowPlaysAndStops(data) {
        mouseClick(playButton(data.row))
        compare(player.playedSource, data.sample)
        verify(player.playingAudioState, "the page asks to follow the playing state")
        compare(page.playindex, data.row)
        compare(String(playButton(data.row).stateSource.source), "qrc:/image/svg/btn_sound_stop.svg")
        verify(!playButton(data.other).enabled, "the other sample waits")
        Screenshots.requestFrame(page)
        waitForRendering(page)
        grabImage(page).save(Screenshots.path("Settings-Sound-playing-" + data.tag + "-" + SystemContext.currentTheme))

        mouseClick(playButton(data.row))
        verify(!player.playingAudioState)
        verify(playButton(data.other).enabled)
        compare(String(playButton(data.row).stateSource.source), "qrc:/image/svg/btn_sound_play.svg")
        compare(recorder.calls, [["systemSetting", SereloDataCollection.GENERAL_SOUNDNOTI, "play", String(data.row)],
                                 ["systemSetting", SereloDataCollection.GENERAL_SOUNDNOTI, "stop", String(data.row)]])
    }

    function test_sampleEndingFreesBothButtons() {
        mouseClick(playButton(0))
        player.playingAudioState = false
        verify(playButton(0).enabled && playButton(1).enabled)
        grabImage(page).save(Screenshots.path("Settings-Sound-" + SystemContext.currentTheme))
    }

    width: Style.attachedAreaWidth
    height: Style.applicationHeight
    visible: true
    when: windowShown

    Component {
        id: soundPage

        SoundPage {
            width: test.width
            height: test.height
        }
    }

    // The sound player as the page sees it; the tests have no sound device.
    Item {
        id: player

        property bool playingAudioState
        property string playedSource

        function playAudio(source, checkPlaying) {
            playedSource = source
            playingAudioState = checkPlaying
        }

        function stop() {
            playingAudioState = false
        }
    }

    Recorder {
        id: recorder
    }
}
