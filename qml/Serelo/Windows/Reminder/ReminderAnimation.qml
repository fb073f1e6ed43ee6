import QtQuick
import Serelo.Theme 1.0

// How a reminder comes and goes: it rises into place as it fades in, shows for its
// time and fades out. A reminder with a coloured band (the low-light one) first waits a
// moment and then turns its band to the theme's colour and swaps its icon, as if a light
// were switched on.
SequentialAnimation {
    id: sequence

    // The item that rises and fades; it keeps this distance to the bottom at rest.
    property Item animationTarget
    property int showTime: 0
    property Item labelBackground: null
    property Image labelImage: null
    property url labelImagePath
    readonly property int restingMargin: 100
    readonly property bool switchesLight: labelBackground !== null

    running: true

    ParallelAnimation {
        NumberAnimation {
            target: sequence.animationTarget
            property: "anchors.bottomMargin"
            from: sequence.restingMargin - 20
            to: sequence.restingMargin
            duration: 500
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: sequence.animationTarget
            property: "opacity"
            from: 0
            to: 1
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }
    PauseAnimation {
        duration: sequence.switchesLight ? 1000 : 0
    }
    ParallelAnimation {
        ColorAnimation {
            target: sequence.labelBackground
            property: "color"
            to: Theme.primaryColorVariant500
            duration: sequence.switchesLight ? 500 : 0
        }
        SequentialAnimation {
            PauseAnimation {
                duration: sequence.switchesLight ? 250 : 0
            }
            PropertyAction {
                target: sequence.labelImage
                property: "source"
                value: sequence.labelImagePath
            }
        }
    }
    PauseAnimation {
        duration: sequence.showTime
    }
    NumberAnimation {
        target: sequence.animationTarget
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        easing.type: Easing.InOutQuad
    }
}
