#pragma once

#include "DisplayPlatform.h"
#include "MonitorInfo.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <QSharedPointer>

#include <chrono>

namespace SereluxTest {

// Simulated monitors on a display platform that the monitor library talks to
// while the fixture lives. Header-only: only suites that link libMonitor use it.
class SimulatedDisplays
{
public:
    SimulatedDisplays()
        : platform(std::make_shared<SimulatedDisplayPlatform>())
    {
        DisplayPlatform::setCurrent(platform);
    }

    ~SimulatedDisplays() { DisplayPlatform::setCurrent(nullptr); }

    SimulatedDisplays(const SimulatedDisplays &) = delete;
    SimulatedDisplays &operator=(const SimulatedDisplays &) = delete;

    // Plugs in a monitor of the profile that answers without delay, and
    // returns its record under the model name the enumeration would give it.
    QSharedPointer<MonitorInfo> plug(const QString &profile, const QString &modelName)
    {
        auto monitor = std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(profile));
        monitor->setTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        const quint32 id = platform->addMonitor(monitor);
        return QSharedPointer<MonitorInfo>(new MonitorInfo(nullptr, id, modelName, id, id));
    }

    std::shared_ptr<SimulatedMonitor> monitor(const QSharedPointer<MonitorInfo> &info) const
    {
        return platform->monitor(info->displayID);
    }

    std::shared_ptr<SimulatedDisplayPlatform> platform;
};

} // namespace SereluxTest
