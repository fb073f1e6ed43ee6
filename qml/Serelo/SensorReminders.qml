import QtQuick
import Serelo.Common 1.0
import SystemContext 1.0

// The low-light and viewing-distance reminders of a monitor with sensors. The light
// sensor is read some time after each reading, whoever asked for it; the distance sensor
// in short bursts, each ending early when the user is too close.
Item {
    id: reminders

    // The item the reminders open over.
    required property Item target
    property int distanceDetectCounter: 0
    readonly property SrMonitorModel monitor: SystemContext.currentMonitorModel
    readonly property bool lightReadable: monitor !== null && monitor.lightEnable
    readonly property bool distanceReadable: monitor !== null && monitor.distanceEnable
    // Exposed for the tests of the loops.
    readonly property alias lightTimer: lightReminderTimer
    readonly property alias distanceTimer: distanceReminderTimer
    readonly property alias distanceCheck: distanceCheckTimer

    function stopDistanceLoop() {
        distanceReminderTimer.stop()
        distanceCheckTimer.stop()
        distanceDetectCounter = 0
    }

    Timer {
        id: lightReminderTimer

        interval: Config.lowLightReminderInterval
        // Without the sensor the loop ends here.
        onTriggered: {
            if (reminders.lightReadable)
                reminders.monitor.syncAmbientLightSensorValue()
        }
    }

    Timer {
        id: distanceReminderTimer

        interval: Config.distanceReminderInterval
        repeat: true
        onTriggered: distanceCheckTimer.start()
    }

    // One burst: a reading a second, at most Config.distanceDetectTimes of them.
    Timer {
        id: distanceCheckTimer

        interval: Config.distanceDetectFrequency
        repeat: true
        onTriggered: {
            if (reminders.distanceDetectCounter < Config.distanceDetectTimes) {
                reminders.distanceDetectCounter += 1
                if (reminders.distanceReadable)
                    reminders.monitor.syncAmbientDistanceSensorValue()
            } else {
                stop()
                reminders.distanceDetectCounter = 0
            }
        }
    }

    Connections {
        target: SystemContext

        function onLowLightReminderChanged() {
            if (SystemContext.lowLightReminder && reminders.lightReadable) {
                SystemContext.postLater(reminders, 2000, () => {
                    if (reminders.lightReadable)
                        reminders.monitor.syncAmbientLightSensorValue()
                })
            } else {
                lightReminderTimer.stop()
            }
        }

        function onDistanceReminderChanged() {
            if (SystemContext.distanceReminder && reminders.distanceReadable) {
                SystemContext.postLater(reminders, 2000, () => distanceCheckTimer.start())
                distanceReminderTimer.start()
            } else {
                distanceReminderTimer.stop()
            }
        }

        function onStopLowLightReminderTimer() {
            lightReminderTimer.stop()
        }

        function onStopDistanceReminderTimer() {
            reminders.stopDistanceLoop()
        }
    }

    Connections {
        target: reminders.monitor

        function onLightSensorValueChanged(value) {
            if (!SystemContext.lowLightReminder || !reminders.lightReadable)
                return
            const threshold = reminders.monitor.lightReminderThreshold
            console.info("[Action] read Light sensor value:", value, "Light reminder threshold:", threshold)
            if (value < threshold)
                Context.actions.openLowLightReminder(reminders.target)
            lightReminderTimer.start()
        }

        function onDistanceSensorValueChanged(value) {
            if (!SystemContext.distanceReminder || !reminders.distanceReadable) {
                SystemContext.stopDistanceReminderTimer()
                return
            }
            // 1: the sensor sees the user too close.
            if (value === 1) {
                Context.actions.openDistanceReminder(reminders.target)
                distanceCheckTimer.stop()
                reminders.distanceDetectCounter = 0
            }
        }
    }
}
