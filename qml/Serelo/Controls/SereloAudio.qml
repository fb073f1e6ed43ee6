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

    property alias volume: output.volume
    // Whether the host follows this sound's playing, as the sound page's stop button does.
    property bool checkPlayingAudioState: false
    readonly property bool playingAudioState: player.playbackState === MediaPlayer.PlayingState
                                              && checkPlayingAudioState
    readonly property alias status: player.mediaStatus
    readonly property alias playbackState: player.playbackState

    // Plays the sound from its start, cutting off the one playing.
    function playAudio(musicSource, checkPlaying = false) {
        checkPlayingAudioState = checkPlaying
        player.stop()
        // Without an output the media pipeline holds the interface for a second while
        // it tries to reach one, and then fails anyway.
        if (devices.audioOutputs.length === 0) {
            console.warn("Audio error: " + MediaPlayer.ResourceError + ", no audio output device")
            return
        }
        player.source = musicSource
        player.play()
    }

    function stop() {
        player.stop()
    }

    MediaDevices {
        id: devices

        // The next sound starts from its beginning on the new output.
        onDefaultAudioOutputChanged: {
            player.stop()
            player.position = 0
        }
    }

    MediaPlayer {
        id: player

        audioOutput: AudioOutput {
            id: output

            device: devices.defaultAudioOutput
        }
        onPlaybackStateChanged: {
            if (playbackState !== MediaPlayer.PlayingState)
                audio.checkPlayingAudioState = false
        }
        onErrorOccurred: (error, errorString) => console.warn("Audio error: " + error + ", " + errorString)
    }
}
