#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class XMatomoAnalyticsService;

// The program's usage events. The interface calls one invokable per area with an
// action number; the collection names the event, describes the current monitor
// and the action, adds what every event carries, and hands it to MovrelAnalytics.
//
// Nothing is sent without the user's consent, and nothing before the server-region
// lookup has told where the user is: events made until then wait and go out, in
// order, when a lookup finishes. It owns the analytics back end and switches it
// with the consent. Used on the GUI thread only.
class SereloDataCollection : public QObject
{
    Q_OBJECT

public:
    enum Category {
        A_APP_LAUNCH = 0,
        A_CONNECTION = 1,
        A_MINIMIZE = 2,
        A_GENERAL_SETTING = 3,
        A_TIMER = 4,
        A_NOTIFICATION = 5,
        A_MORE_INFO_SETTING = 6,
        A_UPDATE = 7,
        A_SERELO_REPORT = 8,
    };
    Q_ENUM(Category)

    enum Event {
        APP_LAUNCH_START = 0,
        APP_LAUNCH_END = 1,
        DETECTED_DEVICE = 2,
        DEVICE_NOT_FOUND = 3,
        CONNECTION_REFRESH = 4,
        DOESNOTSUPPORT_HDMI_NOTI = 5,
        DOESNOTSUPPORT_MULTIPLESCREENS_NOTI = 6,
        CONNECTION_START = 7,
        SELECT_DEVICE_BUTTON = 8,
        MINIMIZE = 9,
        CHECKOUT_SERELOSOLUTIONS = 10,
        COLOR_MODE = 11,
        LOW_BLUE_LIGHT = 12,
        LD = 13,
        LIGHT_REMINDER = 14,
        DISTANCE_REMINDER = 15,
        BRIGHTNESS = 16,
        VOLUME = 17,
        TIMER_START = 18,
        TIMER_PAUSE = 19,
        TIMER_RESUME = 20,
        TIMER_STOP = 21,
        FORCEBREAK_TIME_SETTING = 22,
        TIMER_STOP_SUBMIT_ANSWER = 23,
        BREAK = 24,
        FORCEBREAK_UNBLOCK = 25,
        NOTI_LIGHT_REMINDER = 26,
        NOTI_DISTANCE_REMINDER = 27,
        GENERAL_SOUNDNOTI = 28,
        GENERAL_THEME = 29,
        GENERAL_LANGUAGE = 30,
        SERELO_REPORT = 31,
        ADVANCE_AUTOSTART = 32,
        ADVANCE_KEEPRUNNINGAFTERCLOSE = 33,
        ADVANCE_MINIMIZEWHENTIMERISON = 34,
        ENABLE_FLOATINGTIMER = 35,
        HELP_SUPPORT = 36,
        HELP_CONSENT = 37,
        HELP_AUTOUPDATE = 38,
        CHECKFORUPDATES = 39,
        DOWNLOAD = 40,
        INSTALL_NOW = 41,
        STOP_DOWNLOAD = 42,
        STOP_DOWNLOAD_CONFIRM = 43,
        DOWNLOAD_FAIL = 44,
        INSUFFICIENT_DISK_SPACE = 45,
        SCREENTIME_CLICK = 46,
        BLUELIGHTPROCTION_CLICK = 47,
        ACHIEVEMENTRATOFBREAKS_CLICK = 48,
        STABILITYOFAMBIENTLIGHT_CLICK = 49,
        STABILITYOFSCREENDISTANCE_CLICK = 50,
        SCREENTIME_REPORT = 51,
        BLUELIGHTPROCTION_REPORT = 52,
        ACHIEVEMENTRATEOFBREAKS_REPORT = 53,
        STABILITYOFAMBIENTLIGHT_REPORT = 54,
        STABILITYOFSCREENDISTANCE_REPORT = 55,
        GOAL_SETTING = 56,
        LD_TRYNOW = 57,
        LIGHT_REMINDER_TRYNOW = 58,
        DISTANCE_REMINDER_TRYNOW = 59,
    };
    Q_ENUM(Event)

    // The callers' arguments.
    enum SereloLoopMode { LoopModeOff = 0, LoopMode1 = 1, LoopMode2 = 2, LoopModeContinuously = -1 };
    Q_ENUM(SereloLoopMode)
    enum SereloSound { SoundRemind = 0, SoundCoutDown = 1 };
    Q_ENUM(SereloSound)
    enum SereloTheme { ThemeTobble = 0, ThemeDark = 1 };
    Q_ENUM(SereloTheme)

    explicit SereloDataCollection(QObject *parent = nullptr);
    ~SereloDataCollection() override;

    static SereloDataCollection *instance();

    // The user's consent, which also starts and stops the uploads; events dropped
    // while it was off stay lost. Without it, events and hits not yet sent are removed.
    Q_INVOKABLE void setDataCollection(bool isOn);
    // Makes one event of the category and action. The start of a run is remembered
    // even without consent, so that its end can report the whole run.
    Q_INVOKABLE void fire(int category, int action, const QVariantMap &props = {});

    // One per area of the interface; each does nothing without consent.
    Q_INVOKABLE void connectMonitor(int action, const QString &name = {});
    Q_INVOKABLE void windowFunction(int action);
    Q_INVOKABLE void monitorFunction(int action, const QString &name = {}, int value = 0);
    Q_INVOKABLE void sereloControl(int action, const QString &name = {}, const QString &path = {},
                                   const QString &breakmode = {}, const QString &parameter = {});
    Q_INVOKABLE void reminder(int action);
    Q_INVOKABLE void systemSetting(int action, const QString &name = {}, const QString &parameter = {});
    Q_INVOKABLE void update(int action, const QString &name = {});
    Q_INVOKABLE void sereloReport(int action, const QString &name = {}, const QString &parameter = {});

private:
    struct PreparedEvent
    {
        int category;
        int action;
        QVariantMap props;
    };

    // Fires the event whose properties `build` makes, only with consent.
    template<typename Build>
    void collect(Category category, int action, Build build);
    // Sends the event with the location known now.
    void post(PreparedEvent event) const;
    // After each finished region lookup: takes its location and sends what waited for it.
    void takeLocation();
    void discardPendingEvents();
    QString clientIdentifier();

    const QString m_version;
    const QString m_platform;
    const QString m_deviceModel;
    XMatomoAnalyticsService *const m_backend;
    QString m_clientIdentifier;
    bool m_consent = false;
    qint64 m_launchTime = 0;
    QString m_city;
    QString m_countryCode;
    QString m_country;
    QList<PreparedEvent> m_deferred;
};
