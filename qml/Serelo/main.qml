import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Corvane.Common.Gdpr 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import Serelo.Windows 1.0
import SereloAppUpdate 1.0
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SrServerLocation 1.0
import SrWindowShape 1.0
import SystemContext 1.0

// The program's one window: the consent pages, then the home or device page on the left
// and, opened beside it, the settings and report pages. It runs the start-up after the
// consent, the sensor reminders, the reactions to display changes and the update check,
// and hands the windows the timer asks for.
ApplicationWindow {
    id: window

    // The update check waits for both the start-up step and the region decision.
    readonly property bool updateCheckDue: Context.appInitiliazed && SrServerLocation.initialChecked
    readonly property int openWidth: Style.applcationWidth + Style.attachedAreaWidth
    readonly property int wantedWidth: Context.attachAreaOpen ? openWidth : Style.applcationWidth
    // The start-up step waits at least this long after the consent, to show the welcome.
    property bool welcomeShown: false
    readonly property bool onReportPage: Context.attachAreaOpen
                                         && Context.attachAreaIndex >= Config.AttachArea.SereloReportPage
                                         && Context.attachAreaIndex <= Config.AttachArea.ScreenDistancePage
    readonly property string currentModelName: SystemContext.currentMonitorModel
                                               ? SystemContext.currentMonitorModel.modelName : ""
    // Exposed for the tests of the reminder loops.
    readonly property alias sensorReminders: sensorReminders

    function initialApp() {
        SystemContext.updateMonitorModelList()
        SystemContext.postLater(window, "initialSettings", 3000, () => {
            window.welcomeShown = true
            window.initialSettings()
        })
        SystemContext.setWindowExcludePeek(SereloWindow, true)
    }

    // Runs once, at the later of the welcome's end and the monitor list being ready.
    function initialSettings() {
        if (!welcomeShown || SystemContext.monitorModelListIsBusy || Context.appInitiliazed)
            return
        SystemContext.initialDevieceSelect()
        // Before the update check, which needs the current monitor's model name.
        Context.appInitiliazed = true
        SystemContext.resetWindow()
        // Usage is recorded only from here on, after the consent pages.
        SereloReportControl.updateScreenTime()
        if (!SystemContext.currentMonitorModel) {
            Context.mainAreaIndex = Config.MainArea.DeviceSelectPage
            return
        }
        Context.mainAreaIndex = Config.MainArea.HomePage
        if (Context.isModelSupported) {
            SystemContext.getDisplayAllSettings()
            SereloSyncOSDTimer.start()
        }
    }

    // Keeps the window inside its screen where the window system does not (macOS).
    function updateWindowPosition() {
        if (Qt.platform.os !== "osx")
            return
        const screen = SystemContext.window.screen
        if (x < screen.virtualX)
            x = screen.virtualX
        if (y < screen.virtualY)
            y = screen.virtualY
        if (x + width > screen.virtualX + screen.width)
            x = screen.virtualX + screen.width - width
        if (y + height > screen.virtualY + screen.height)
            y = screen.virtualY + screen.height - height
    }

    function bringToFront() {
        flags = flags | Qt.WindowStaysOnTopHint
        show()
        flags = flags & ~Qt.WindowStaysOnTopHint
    }

    // Out of the way, with the countdown badge in its place. Hidden only where the tray
    // can bring it back; on a desktop without a tray it is minimised instead.
    function putAway() {
        if (trayIcon.available)
            hide()
        else
            showMinimized()
        FloatingWindow.open()
    }

    function minimize() {
        SereloDataCollection.windowFunction(SereloDataCollection.MINIMIZE)
        showMinimized()
        FloatingWindow.open()
    }

    function closeWindow() {
        if (SystemContext.keepRunning) {
            SereloDataCollection.windowFunction(SereloDataCollection.MINIMIZE)
            putAway()
        } else {
            Context.actions.quitNow()
        }
        Context.attachAreaOpen = false
    }

    // Pages are named by their documents, which the engine reads only when the page is
    // first shown: the first frame waits for none of the pages it does not show.
    function mainPage(index) {
        switch (index) {
        case Config.MainArea.WelComePage:
            return "WelcomePage.qml"
        case Config.MainArea.DeviceSelectPage:
            return "DeviceSelectPage.qml"
        case Config.MainArea.EulaPage:
            return "EulaPage.qml"
        case Config.MainArea.GdprPage:
            return "GdprPage.qml"
        default:
            return "HomePage.qml"
        }
    }

    // The attached pages' documents in the order of Config.AttachArea.
    readonly property list<string> attachedPages: [
        "SettingPage.qml",
        "LanguagePage.qml",
        "DisclaimerPage.qml",
        "ThemePage.qml",
        "SoundPage.qml",
        "Report/SereloReportPage.qml",
        "Report/ScreenTimePage.qml",
        "Report/BlueLightProtectionPage.qml",
        "Report/AchievementBreaksPage.qml",
        "Report/AmbientLightPage.qml",
        "Report/ScreenDistancePage.qml"
    ]

    function attachedPage(index) {
        return attachedPages[index] ?? attachedPages[Config.AttachArea.SettingsPage]
    }

    // Either answer on the privacy page leads to the welcome and the start-up step.
    function closeGdprPage() {
        Context.mainAreaIndex = Config.MainArea.WelComePage
        initialApp()
    }

    function updateReportTime() {
        if (onReportPage)
            SereloReportControl.updateBlueLightTime()
    }

    width: Style.applcationWidth
    height: Style.applicationHeight
    minimumWidth: Style.applcationWidth
    minimumHeight: Style.applicationHeight
    maximumHeight: Style.applicationHeight
    // Set by the attached area's opening and closing, in the order that lets the width follow.
    maximumWidth: Style.applcationWidth
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    title: "Serelux"
    visible: true

    // The size is the window's own: any other change is undone.
    onWidthChanged: {
        if (width !== wantedWidth)
            width = wantedWidth
        SystemContext.postUniqueLater(window, "forceupdateGUI", 10, () => window.contentItem.update())
    }
    onHeightChanged: {
        if (height !== Style.applicationHeight)
            height = Style.applicationHeight
    }
    onVisibilityChanged: {
        const windowed = window.visibility === Window.Windowed
        if (Context.isModelSupported) {
            if (window.visibility === Window.Hidden || window.visibility === Window.Minimized) {
                SereloSyncOSDTimer.stop()
                updateWindowPosition()
            } else if (windowed) {
                SereloSyncOSDTimer.start()
            }
        }
        if (windowed && FloatingWindow.visible)
            FloatingWindow.close()
    }
    onUpdateCheckDueChanged: {
        if (updateCheckDue && SystemContext.autoCheckUpdate && !SystemContext.isEolMonitor(currentModelName)) {
            appUpdate.startCheckUpdate()
            appUpdate.latestUpdate = new Date()
        }
    }
    Component.onCompleted: {
        Context.actions = actions
        Context.appUpdate = appUpdate
        Context.appAudio = audio
        Context.appGdprContext = gdpr
        SereloDataCollection.fire(SereloDataCollection.A_APP_LAUNCH, SereloDataCollection.APP_LAUNCH_START)
    }

    // Without a compositing manager the window is cut to the background's rounded outline;
    // the fill under it takes the place of the desktop behind the anti-aliased edge.
    SrWindowShape {
        id: shape

        window: window
        outline: [background]
    }

    Rectangle {
        anchors.fill: parent
        visible: shape.active
        color: Theme.primaryColorVariant150
    }

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        radius: 30
        color: Theme.primaryColorVariant150
        // Cut to its outline, the window shows the fill of its own colour under the edge:
        // smoothing it would blend the colour with itself. Unsmoothed it is opaque, which
        // spares a blended pass over the whole window in every frame.
        antialiasing: !shape.active

        // A click on nothing in particular takes the focus from an edit field.
        MouseArea {
            anchors.fill: parent
            onClicked: background.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TitleBar {
                id: titleBar

                objectName: "titleBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                visible: Context.mainAreaIndex !== Config.MainArea.WelComePage
                window: window
                onMinimized: window.minimize()
                onExit: window.closeWindow()
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 1

                Loader {
                    id: mainArea

                    objectName: "mainArea"
                    Layout.preferredWidth: Style.applcationWidth
                    Layout.fillHeight: true
                    source: window.mainPage(Context.mainAreaIndex)
                    onLoaded: {
                        if (Context.mainAreaIndex === Config.MainArea.GdprPage)
                            item.closeGdprPage = window.closeGdprPage
                    }
                }

                Loader {
                    id: attachArea

                    objectName: "attachArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: Context.attachAreaOpen
                    visible: Context.attachAreaOpen
                    source: window.attachedPage(Context.attachAreaIndex)
                }
            }
        }

        // Between the two areas, from the top: it splits the title bar too.
        Rectangle {
            x: Style.applcationWidth
            width: 1
            height: parent.height
            visible: Context.attachAreaOpen
            color: Theme.primaryColorVariant300
        }
    }

    // While the monitor list is rebuilt, no page takes input.
    MouseArea {
        objectName: "busyGuard"
        anchors.fill: parent
        enabled: SystemContext.monitorModelListIsBusy
        hoverEnabled: enabled
        acceptedButtons: Qt.AllButtons
        cursorShape: enabled ? Qt.WaitCursor : Qt.ArrowCursor
        onWheel: wheel => wheel.accepted = true
    }

    AppAction {
        id: actions
    }

    SereloAppUpdate {
        id: appUpdate

        onStatusChanged: {
            const offered = status === SereloAppUpdate.StatusNewVersionAvailable
                          || status === SereloAppUpdate.StatusNewVersionDownloaded
            if (offered && Context.appInitiliazed) {
                Context.attachAreaIndex = Config.AttachArea.SettingsPage
                Context.currentSettingIndex = Config.Settings.Help
                Context.attachAreaOpen = true
            }
        }
        onDownloadCompleted: {
            console.info("update image download complete")
            Context.actions.closeOta()
        }
        onDownloadFailed: (err, reason) => {
            console.info("download fail error:" + err + " reason:" + reason)
            // -904: not enough free space for the image.
            if (err === -904)
                Context.actions.openOtaStorageFull(background)
            else
                Context.actions.openOtaDownloadFail(background)
        }
    }

    SereloAudio {
        id: audio
    }

    CvGdprContext {
        id: gdpr

        coreContext: SystemContext
        checkEulaOnInited: true
        checkGdprOnInited: false
        checkEulaAction: agreed => {
            if (agreed)
                gdpr.checkGdpr()
            else
                Context.mainAreaIndex = Config.MainArea.EulaPage
        }
        checkGdprAction: () => {
            if (gdpr.gdprFristShow) {
                Context.mainAreaIndex = Config.MainArea.WelComePage
                window.initialApp()
            } else {
                gdpr.gdprAgreed = false
                Context.mainAreaIndex = Config.MainArea.GdprPage
            }
        }
    }

    SereloSystemTrayIcon {
        id: trayIcon

        objectName: "trayIcon"
    }

    SensorReminders {
        id: sensorReminders

        target: background
    }

    Connections {
        target: Context

        function onAttachAreaOpenChanged() {
            if (Context.attachAreaOpen) {
                window.maximumWidth = window.openWidth
                window.width = window.openWidth
            } else {
                window.width = Style.applcationWidth
                window.maximumWidth = Style.applcationWidth
                Context.attachAreaIndex = Config.AttachArea.SettingsPage
                Context.currentSettingIndex = Config.Settings.General
            }
            window.updateReportTime()
        }

        function onAttachAreaIndexChanged() {
            window.updateReportTime()
        }

        function onOpenSereloWindow(state) {
            SereloWindow.open(state)
            if (FloatingWindow.visible)
                FloatingWindow.close()
        }

        function onCloseSereloWindow() {
            SereloWindow.dismiss()
        }

        // Over the break's window only in its last seconds; otherwise it waits for that
        // window to close, so that the overlay does not get its black background.
        function onOpenReminderWindow(state) {
            if (!SereloWindow.visible) {
                ReminderWindow.open(state)
            } else if (SereloController.status === SereloController.StatusFinalSec) {
                SystemContext.postLater(window, "openReminderWindow", 100, () => ReminderWindow.open(state))
            }
        }

        function onOpenSelectWindow(index) {
            SelectWindow.open(index)
        }

        function onHideSelectWindow() {
            SelectWindow.hide()
        }

        function onCloseSelectWindow() {
            SelectWindow.close()
        }
    }

    Connections {
        target: SereloController

        function onStatusChanged() {
            if (SereloController.isRunning && SystemContext.timerStartMinimize) {
                Context.attachAreaOpen = false
                window.putAway()
            }
        }
    }

    Connections {
        target: SystemContext

        function onMonitorModelListIsBusyChanged() {
            window.initialSettings()
        }

        function onMonitorReconnectSuccess() {
            SystemContext.resetWindow()
        }

        function onMultipleMonitorUsed() {
            Context.actions.openMultipleMonitorUnsupport(background)
        }

        // The reports show the features of the monitor they were opened for.
        function onCurrentMonitorModelChanged() {
            if (window.onReportPage)
                Context.attachAreaIndex = Config.AttachArea.SettingsPage
        }

        function onDisplayResolutionChanged() {
            console.info("[UI] Received WM_DISPLAYCHANGE !!")
            SereloSyncOSDTimer.stop()
            Context.actions.closeColormodeSelect()
            // Shown later at the old size otherwise.
            Context.hideSelectWindow()
            Context.attachAreaOpen = false
            window.updateWindowPosition()
            window.bringToFront()
            // A monitor dialog that waits for the list rebuilds it itself.
            if (Context.waitingUpdateMonitorList)
                return
            if (Context.mainAreaIndex !== Config.MainArea.DeviceSelectPage) {
                Context.actions.openDeviceNotFound(background)
                SereloController.cancelSerelo()
                SereloWindow.dismiss()
                ReminderWindow.dismiss()
                return
            }
            SystemContext.monitorModelListIsBusy = true
            SystemContext.postUniqueLater(window, "HandleMonitorChanged", 2000,
                                          () => SystemContext.updateMonitorModelList())
        }
    }
}
