import QtQuick
import SereloDataCollection 1.0
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import "Settings"

// The sound notifications: each sound can be heard here and switched on or off.
AttachedPage {
    id: page

    enum SoundIndex {
        Reminder = 0,
        Countdown = 1
    }

    // The row whose sample was played last.
    property int playindex: SoundPage.Reminder
    readonly property bool playing: Context.appAudio !== null && Context.appAudio.playingAudioState
    readonly property var sounds: [
        //: Name of the sound played with a break reminder
        { "text": QT_TR_NOOP("Reminder"), "sample": "qrc:/audio/sounds_remind.mp3", "property": "reminderSound" },
        //: Name of the sound played while the last seconds before a break count down
        { "text": QT_TR_NOOP("Countdown"), "sample": "qrc:/audio/sounds_timer_countdown.mp3",
          "property": "countdownSound" }
    ]

    function switchFunction(row, state) {
        const property = sounds[row].property
        if (SystemContext[property] === state)
            return
        SystemContext[property] = state
        SereloDataCollection.systemSetting(SereloDataCollection.GENERAL_SOUNDNOTI, state ? "on" : "off", String(row))
    }

    function playButtonFunction(row) {
        if (playing) {
            SereloDataCollection.systemSetting(SereloDataCollection.GENERAL_SOUNDNOTI, "stop", String(playindex))
            Context.appAudio.stop()
            return
        }
        playindex = row
        Context.appAudio.playAudio(sounds[row].sample, true)
        SereloDataCollection.systemSetting(SereloDataCollection.GENERAL_SOUNDNOTI, "play", String(row))
    }

    title: qsTr("Sound Notification")

    Column {
        x: 20
        anchors.top: page.header.bottom
        anchors.topMargin: 10

        Repeater {
            model: page.sounds

            SwitchRow {
                id: row

                required property var modelData
                required property int index
                readonly property bool playingHere: page.playing && page.playindex === index

                objectName: "soundRow" + index
                leadingWidth: 30
                text: qsTr(modelData.text)
                initialState: SystemContext[modelData.property]
                onSwitched: state => page.switchFunction(index, state)

                GeneralButton {
                    objectName: "playButton"
                    parent: row.contentItem
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    enabled: !page.playing || row.playingHere
                    color: StateColor {
                        enabled: "transparent"
                    }
                    stateSource: StateSource {
                        source: row.playingHere ? "qrc:/image/svg/btn_sound_stop.svg" : "qrc:/image/svg/btn_sound_play.svg"
                        sourceDisable: "qrc:/image/svg/btn_sound_dis.svg"
                    }
                    onClicked: page.playButtonFunction(row.index)
                }
            }
        }
    }
}
