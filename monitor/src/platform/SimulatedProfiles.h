#pragma once

#include "SimulatedMonitor.h"

#include <QStringList>

#include <optional>

// The monitors the simulator can stand in for:
//   "sensors"    ambient-light and distance sensors, speakers, a blue-light command, HDR
//   "lowblue"    low-blue-light levels as colour modes, no sensors
//   "eol"        a model that is no longer supported by updates
//   "othermaker" a monitor of another maker
namespace SimulatedProfiles {

MONITOR_EXPORT QStringList names();
MONITOR_EXPORT std::optional<SimulatedMonitorProfile> profile(const QString &name);

} // namespace SimulatedProfiles
