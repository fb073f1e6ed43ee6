import QtQuick
import QtTest
import Serelo.Controls 1.0

// The sound player never takes the interface down: without a sound server (as in
// every test run) it logs the error and stays silent.
TestCase {
    id: test

    name: "SereloAudio"

    SereloAudio {
        id: audio
    }

    function cleanup() {
        audio.stop()
    }

    function test_withoutOutputLogsAndStaysSilent_data() {
        return [
            { tag: "chime", sound: "qrc:/audio/sounds_remind.mp3", tracked: false },
            { tag: "preview", sound: "qrc:/audio/sounds_timer_countdown.mp3", tracked: true },
            { tag: "missing file", sound: "qrc:/audio/no-such-sound.mp3", tracked: true }
        ]
    }

    function test_withoutOutputLogsAndStaysSilent(data) {
        ignoreWarning(new RegExp("^Audio error: \\d+, no audio output device$"))
        audio.playAudio(data.sound, data.tracked)
        compare(audio.playbackState, SereloAudio.StoppedState)
        verify(!audio.playingAudioState)
    }

    function test_stopWhileIdle() {
        audio.stop()
        compare(audio.playbackState, SereloAudio.StoppedState)
        verify(!audio.playingAudioState)
    }
}
