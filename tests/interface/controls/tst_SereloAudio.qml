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

    // A sound player whose playing is a state change, like the media player's.
    Component {
        id: playerWithoutDevice

        SereloAudio {
            id: followedAudio

            property url playedSource

            hasAudioOutput: true
            playerComponent: QtObject {
                property url source
                onSourceChanged: followedAudio.playedSource = source
                property int playbackState: SereloAudio.StoppedState
                property int mediaStatus: SereloAudio.NoMedia
                property real position

                function play() {
                    playbackState = SereloAudio.PlayingState
                }

                function stop() {
                    playbackState = SereloAudio.StoppedState
                }
            }
        }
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

    // A preview started while another sound plays cuts that sound off and keeps the stop
    // button: the playing state of the preview is followed, and stop ends it.
    function test_previewDuringASoundIsFollowed_data() {
        return [
            { tag: "during a chime", firstTracked: false },
            { tag: "during another preview", firstTracked: true }
        ]
    }

    function test_previewDuringASoundIsFollowed(data) {
        const followed = createTemporaryObject(playerWithoutDevice, test)
        followed.playAudio("qrc:/audio/sounds_remind.mp3", data.firstTracked)
        compare(followed.playbackState, SereloAudio.PlayingState)
        compare(followed.playingAudioState, data.firstTracked)

        followed.playAudio("qrc:/audio/sounds_timer_countdown.mp3", true)
        compare(followed.playbackState, SereloAudio.PlayingState)
        compare(String(followed.playedSource), "qrc:/audio/sounds_timer_countdown.mp3")
        verify(followed.playingAudioState, "the preview shows its stop button")

        followed.stop()
        compare(followed.playbackState, SereloAudio.StoppedState)
        verify(!followed.playingAudioState)
    }

    function test_chimeDuringAPreviewIsNotFollowed() {
        const followed = createTemporaryObject(playerWithoutDevice, test)
        followed.playAudio("qrc:/audio/sounds_timer_countdown.mp3", true)
        followed.playAudio("qrc:/audio/sounds_remind.mp3")
        compare(followed.playbackState, SereloAudio.PlayingState)
        verify(!followed.playingAudioState, "the chime has no stop button")
    }

    function test_stopWhileIdle() {
        audio.stop()
        compare(audio.playbackState, SereloAudio.StoppedState)
        verify(!audio.playingAudioState)
    }
}
