import QtQuick
import QtMultimedia

// The interface's one sound player, on the system's default output. Callers decide
// whether the user wants a sound. A sound that cannot play (no output, no decoder, no
// file) is logged and stays silent; nothing waits for it.
Item {
    id: audio

    enum Status {
        NoMedia = 0,
        Loading = 1,
        Loaded = 2,
        Stalled = 3,
        Buffering = 4,
        Buffered = 5,
        EndOfMedia = 6,
        InvalidMedia = 7
    }

    enum PlaybackState {
        StoppedState = 0,
        PlayingState = 1,
        PausedState = 2
    }

    property real volume: 1.0
    // Whether the system offers a sound output to play on.
    property bool hasAudioOutput: devices.audioOutputs.length > 0
    // What plays the sounds: the media player below; tests give one that needs no sound device.
    property Component playerComponent: mediaPlayer
    // Whether the host follows this sound's playing, as the sound page's stop button does.
    property bool checkPlayingAudioState: false
    readonly property bool playingAudioState: playbackState === SereloAudio.PlayingState && checkPlayingAudioState
    readonly property int status: player.item ? player.item.mediaStatus : SereloAudio.NoMedia
    readonly property int playbackState: player.item ? player.item.playbackState : SereloAudio.StoppedState

    // Plays the sound from its start, cutting off the one playing.
    function playAudio(musicSource, checkPlaying = false) {
        // Stopping the sound that plays clears the tracking of that sound, so the new
        // sound's tracking is set after it.
        stop()
        checkPlayingAudioState = checkPlaying
        // Without an output the media pipeline holds the interface for a second while
        // it tries to reach one, and then fails anyway.
        if (!hasAudioOutput) {
            console.warn("Audio error: " + MediaPlayer.ResourceError + ", no audio output device")
            return
        }
        player.active = true
        player.item.source = musicSource
        player.item.play()
    }

    function stop() {
        if (player.item)
            player.item.stop()
    }

    MediaDevices {
        id: devices

        // The next sound starts from its beginning on the new output.
        onDefaultAudioOutputChanged: {
            if (!player.item)
                return
            player.item.stop()
            player.item.position = 0
        }
    }

    // The media framework takes megabytes and its own start-up time: it is started with
    // the first sound, not with the interface, and most runs play none.
    Loader {
        id: player

        active: false
        sourceComponent: audio.playerComponent
    }

    Connections {
        target: player.item

        function onPlaybackStateChanged() {
            if (player.item.playbackState !== MediaPlayer.PlayingState)
                audio.checkPlayingAudioState = false
        }
    }

    Component {
        id: mediaPlayer

        MediaPlayer {
            audioOutput: AudioOutput {
                device: devices.defaultAudioOutput
                volume: audio.volume
            }
            onErrorOccurred: (error, errorString) => console.warn("Audio error: " + error + ", " + errorString)
        }
    }
}
