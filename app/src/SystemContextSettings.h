#pragma once

#include <QLatin1String>

// The keys of the application settings that SystemContext keeps.
namespace SystemContextSettings {

inline constexpr QLatin1String RecordVersion("ota/recordVersion");
inline constexpr QLatin1String AutoCheckUpdate("ota/AutoCheckUpdate");
inline constexpr QLatin1String AutoStart("app/autoStart");
inline constexpr QLatin1String KeepRunning("app/KeepRunning");
inline constexpr QLatin1String TimerStartMinimize("app/TimerStartMinimize");
inline constexpr QLatin1String FloatingWindowEnable("app/FloatingWindowEnable");
inline constexpr QLatin1String Disclaimer("app/Disclaimer");
inline constexpr QLatin1String ReminderSound("app/ReminderSound");
inline constexpr QLatin1String CountdownSound("app/CountdownSound");
inline constexpr QLatin1String StartCountDownTime("timerControl/StartCountDownTime");
inline constexpr QLatin1String BreakTime("timerControl/BreakTime");
inline constexpr QLatin1String CountDownLoopCount("timerControl/CountDownLoopCount");
inline constexpr QLatin1String CurrentSereloMode("app/CurrentSereloMode");
inline constexpr QLatin1String CurrentTheme("app/CurrentTheme");
inline constexpr QLatin1String SingedGdpr("app/singedGDPR");
inline constexpr QLatin1String LowLightReminder("app/lowLightReminder");
inline constexpr QLatin1String DistanceReminder("app/distanceReminder");
inline constexpr QLatin1String ScreenGoalTime("app/ScreenGoalTime");
inline constexpr QLatin1String RecordMonitor("app/recordMonitor");
inline constexpr QLatin1String UnSupportUpdateList("app/unSupportUpdateList");
inline constexpr QLatin1String LastMonitor("app/LastMonitor");
inline constexpr QLatin1String LastMonitorSerialNumber("app/LastMonitorSerialNumber");

// What a stored monitor setting holds before any monitor was selected.
inline constexpr QLatin1String UnknownMonitor("Unknown");
// Written as the last monitor after an unsupported one was selected; stored
// files carry this spelling, so it stays.
inline constexpr QLatin1String UnknownMonitorWritten("Unknow");

} // namespace SystemContextSettings
