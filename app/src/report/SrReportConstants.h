#pragma once

#include <QtGlobal>

#include <array>

// The timing and the shape of the usage report's data.
namespace SrReportConstants {

// Tick intervals in seconds, in the order of IntervalIndex.
inline constexpr std::array<int, 4> Intervals{900, 900, 300, 60};
enum IntervalIndex { ScreenInterval, LowBlueLightInterval, LightInterval, DistanceInterval };

// A tick may come this much later than its interval before the gap counts as a clock jump.
inline constexpr int ClockSlackSeconds = 5;
// Distance reads per burst, this far apart.
inline constexpr int DistanceBurstSize = 10;
inline constexpr int DistanceBurstSpacingSeconds = 1;
// Readings of nobody in front of the monitor in a row that make the hour a break.
inline constexpr int AwayReadingsForBreak = 20;
// The rollover runs this long after local midnight.
inline constexpr qint64 MidnightOffsetMs = 100;
// Low-blue-light levels 0 to 5, and the hours of a day.
inline constexpr int LevelCount = 6;
inline constexpr int HourCount = 24;
// Calendar and clock units the figures are kept and shown in.
inline constexpr int DaysPerWeek = 7;
inline constexpr double SecondsPerHour = 3600.0;
inline constexpr float MsPerSecond = 1000.0f;

} // namespace SrReportConstants
