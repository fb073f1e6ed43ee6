// One Get VCP Feature and one Set VCP Feature against a simulated monitor that
// answers with the delays real monitors need, compared with the floor the
// protocol sets: the reply delay plus the quiet time held after the transfer.
// Prints wall time / floor for each. Also times the enumeration of four
// simulated displays.
#include "MacDDC.h"
#include "MonitorManager.h"
#include "RatioReport.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <chrono>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

// The floors: a read waits 50 ms for the reply and then holds the display
// 40 ms; a write holds it 50 ms.
constexpr std::chrono::duration<double> GetVcpFloor = 50ms + 40ms;
constexpr std::chrono::duration<double> SetVcpFloor = 50ms;

// Simulated monitors of every profile, with the default (real) reply delays.
std::shared_ptr<SimulatedDisplayPlatform> simulatedDisplays()
{
    static const auto platform = [] {
        auto displays = SimulatedDisplayPlatform::fromProfiles(SimulatedProfiles::names());
        DisplayPlatform::setCurrent(displays);
        return displays;
    }();
    return platform;
}

QSharedPointer<MonitorInfo> firstMonitor()
{
    const quint32 id = simulatedDisplays()->allDisplays().constFirst();
    return QSharedPointer<MonitorInfo>::create(nullptr, id, QStringLiteral("E27SX"), id, id);
}

void getVcp(benchmark::State &state)
{
    const auto monitor = firstMonitor();
    SereluxBench::timed(state, "get", [&] {
        DDCReadCommand command{0x10};
        benchmark::DoNotOptimize(MacDDC::read(monitor, &command));
    });
}

void setVcp(benchmark::State &state)
{
    const auto monitor = firstMonitor();
    SereluxBench::timed(state, "set", [&] {
        const DDCWriteCommand command{0x10, 0x00, 0x32};
        benchmark::DoNotOptimize(MacDDC::write(monitor, &command));
    });
}

void enumerateFourDisplays(benchmark::State &state)
{
    simulatedDisplays();
    MonitorManager manager;
    for (auto _ : state) {
        manager.updateMonitorModel();
        benchmark::DoNotOptimize(manager.getMonitorHandlers());
    }
}

} // namespace

BENCHMARK(getVcp)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(setVcp)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(enumerateFourDisplays)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The enumeration logs a line per display; the timing is what matters here.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[name, floor] : {std::pair{"get", GetVcpFloor}, std::pair{"set", SetVcpFloor}}) {
        const auto measured = SereluxBench::timings().find(name);
        if (measured != SereluxBench::timings().end())
            std::printf("ratio %s VCP wall/floor %5.2fx (target 1.10x)\n", name, measured->second / floor.count());
    }
    return 0;
}
