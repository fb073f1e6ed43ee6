#pragma once

#include <QSettings>
#include <QVariant>

// The application settings that SystemContext keeps, and access to them
// through a settings object of the application's default format made for
// each call, so that every change reaches the store at once.
namespace SystemContextSettings {

inline constexpr char RecordVersion[] = "ota/recordVersion";
inline constexpr char AutoCheckUpdate[] = "ota/AutoCheckUpdate";
inline constexpr char AutoStart[] = "app/autoStart";
inline constexpr char KeepRunning[] = "app/KeepRunning";
inline constexpr char TimerStartMinimize[] = "app/TimerStartMinimize";
inline constexpr char FloatingWindowEnable[] = "app/FloatingWindowEnable";
inline constexpr char Disclaimer[] = "app/Disclaimer";
inline constexpr char ReminderSound[] = "app/ReminderSound";
inline constexpr char CountdownSound[] = "app/CountdownSound";
inline constexpr char StartCountDownTime[] = "timerControl/StartCountDownTime";
inline constexpr char BreakTime[] = "timerControl/BreakTime";
inline constexpr char CountDownLoopCount[] = "timerControl/CountDownLoopCount";
inline constexpr char CurrentSereloMode[] = "app/CurrentSereloMode";
inline constexpr char CurrentTheme[] = "app/CurrentTheme";
inline constexpr char SingedGdpr[] = "app/singedGDPR";
inline constexpr char LowLightReminder[] = "app/lowLightReminder";
inline constexpr char DistanceReminder[] = "app/distanceReminder";
inline constexpr char ScreenGoalTime[] = "app/ScreenGoalTime";
inline constexpr char RecordMonitor[] = "app/recordMonitor";
inline constexpr char UnSupportUpdateList[] = "app/unSupportUpdateList";
inline constexpr char LastMonitor[] = "app/LastMonitor";
inline constexpr char LastMonitorSerialNumber[] = "app/LastMonitorSerialNumber";

// What a stored monitor setting holds before any monitor was selected.
inline constexpr char UnknownMonitor[] = "Unknown";
// Written as the last monitor after an unsupported one was selected; stored
// files carry this spelling, so it stays.
inline constexpr char UnknownMonitorWritten[] = "Unknow";

inline QVariant value(const char *key, const QVariant &defaultValue)
{
    return QSettings().value(QLatin1String(key), defaultValue);
}

inline void setValue(const char *key, const QVariant &value)
{
    QSettings().setValue(QLatin1String(key), value);
}

} // namespace SystemContextSettings
