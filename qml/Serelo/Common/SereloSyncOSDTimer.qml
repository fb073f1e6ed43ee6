pragma Singleton
import QtQml
import SystemContext 1.0

// Re-reads the current monitor's settings while the window shows, so that changes
// made with the monitor's own buttons reach the interface. The main window and the
// device-selection screen start and stop it.
Timer {
    interval: Config.syncOSDSettingInterval
    repeat: true
    running: false
    onTriggered: SystemContext.syncOSDSettings()
}
