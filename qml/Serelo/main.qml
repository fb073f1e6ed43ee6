import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SystemContext 1.0

// Until the product's interface arrives: the attached monitors and the current
// monitor's brightness, to show that the monitor layers work.
ApplicationWindow {
    id: window

    readonly property var monitor: SystemContext.currentMonitorModel

    width: 480
    height: 360
    visible: true
    title: "Serelux"

    // The monitor list is asked for as the first frame goes out; the enumeration and
    // the models' start-up reads then run on their own queues.
    Connections {
        id: firstFrame
        target: window
        function onAfterAnimating() {
            firstFrame.enabled = false
            SystemContext.updateMonitorModelList()
        }
    }

    Connections {
        target: SystemContext
        function onMonitorModelListChanged() {
            if (!SystemContext.currentMonitorModel)
                SystemContext.initialDevieceSelect()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: qsTr("Monitors")
            font.bold: true
        }

        ListView {
            objectName: "monitorList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: SystemContext.monitorModelList
            delegate: Label {
                required property var modelData
                text: modelData.modelName + " - "
                      + (modelData.isModelSupported ? qsTr("supported") : qsTr("not supported"))
                font.bold: modelData === window.monitor
            }
        }

        Label {
            text: window.monitor ? qsTr("Brightness of %1").arg(window.monitor.modelName)
                                 : qsTr("No monitor selected")
        }

        Slider {
            objectName: "brightnessSlider"
            Layout.fillWidth: true
            enabled: window.monitor !== null && window.monitor.isModelSupported
            from: 0
            to: 100
            stepSize: 1
            value: window.monitor ? window.monitor.displayBrightness : 0
            onMoved: {
                if (window.monitor && !window.monitor.displayBrightnessIsBusy)
                    window.monitor.displayBrightness = value
            }
        }
    }
}
