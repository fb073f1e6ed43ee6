import QtQuick
import Serelo.Common 1.0
import "HomePageComponent"

// The main area while a monitor is chosen: the monitor and its protection at the top,
// its quick settings (or, for a monitor the program cannot drive, a banner) in the
// middle, and the timer below.
Item {
    id: page

    width: 320

    DeviceSelectSection {
        id: deviceSection

        objectName: "deviceSelectSection"
        y: 10
        z: 1
        width: parent.width
    }

    // Swapped whenever the current monitor's support changes.
    Loader {
        id: quickSettings

        objectName: "quickSettings"
        anchors.top: deviceSection.bottom
        anchors.topMargin: -20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 212
        sourceComponent: Context.isModelSupported ? supportedSection : unsupportedSection
    }

    TimeCounterSection {
        objectName: "timeCounterSection"
        anchors.top: quickSettings.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Component {
        id: supportedSection

        DeviceSupportedSection {
        }
    }

    Component {
        id: unsupportedSection

        DeviceUnsupportedSection {
        }
    }
}
