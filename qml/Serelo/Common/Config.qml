pragma Singleton
import QtQml
import SystemContext 1.0

// The interface's enumerations and fixed numbers.
QtObject {
    enum SereloQuickSetting {
        Lumidapt = 0,
        LowLightReminder = 1,
        Brightness = 2,
        Volume = 3,
        DistanceReminder = 4
    }

    enum MainArea {
        WelComePage = 0,
        HomePage = 1,
        DeviceSelectPage = 2,
        EulaPage = 3,
        GdprPage = 4
    }

    enum AttachArea {
        SettingsPage = 0,
        LanguagePage = 1,
        DisclaimerPage = 2,
        ThemePage = 3,
        SoundPage = 4,
        SereloReportPage = 5,
        ScreenTimePage = 6,
        BlueLightProtectionPage = 7,
        AchievementBreaksPage = 8,
        AmbientLightPage = 9,
        ScreenDistancePage = 10
    }

    enum Settings {
        General = 0,
        Advanced = 1,
        Help = 2
    }

    enum ReportPreiod {
        Week = 0,
        Month = 1
    }

    // Bounds of the countdown, in milliseconds.
    readonly property int maximumTimer: 7200000
    readonly property int minimunTimer: 300000
    readonly property int syncOSDSettingInterval: 2000
    // The main window's sensor reminders.
    readonly property int lowLightReminderInterval: 300000
    readonly property int distanceReminderInterval: 60000
    readonly property int distanceDetectTimes: 10
    readonly property int distanceDetectFrequency: 1000
    // Replay period of the home screen's mascot.
    readonly property int ipAnimationInterval: 1200000
    // The family for the stored interface language. A language change restarts the
    // program, so it is read once; the system language ("devicelanguage") gets the
    // generic family whatever it is.
    readonly property string sereluxFont: {
        switch (SystemContext.appLanguage()) {
        case "en":
            return "Noto Sans"
        case "ja":
            return "Noto Sans CJK JP"
        case "zh_TW":
            return "Noto Sans CJK TC"
        case "zh":
            return "Noto Sans CJK SC"
        default:
            return "sans-serif"
        }
    }
}
