// How long the GUI thread is kept from its event loop while the program builds its
// monitor list: with 1, 4 and 8 simulated monitors answering at the pace of the
// protocol, and with one monitor that never answers. A 10 ms timer ticks on the GUI
// thread from before the context is made until the list is ready; the largest gap
// between two ticks, less the interval, is the longest block.
//   bench/bench_guiblock          (offscreen unless QT_QPA_PLATFORM says otherwise)
// Each figure is printed against its target with the ratio measured/target.
#include "IsolatedHome.h"
#include "SimulatedDisplays.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 TickMs = 10;
constexpr double BlockTargetMs = 50;
constexpr int GiveUpAfterMs = 180000;

struct Case
{
    const char *label;
    int monitors;
    bool answers;
};

// The largest gap between ticks of a timer on the calling thread's event loop.
class GapProbe : public QObject
{
public:
    GapProbe()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(int(TickMs));
        connect(&m_ticks, &QTimer::timeout, this, [this] { tick(); });
        m_clock.start();
        m_last = 0;
        m_ticks.start();
    }

    qint64 longestBlockMs()
    {
        tick();
        return std::max<qint64>(m_longestGap - TickMs, 0);
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longestGap = std::max(m_longestGap, now - m_last);
        m_last = now;
    }

    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestGap = 0;
};

// Builds the list once on fresh simulated monitors; the longest block, or -1 when the
// list was not ready in time.
qint64 measure(const Case &c)
{
    SereluxTest::SimulatedDisplays displays;
    for (int i = 0; i < c.monitors; ++i) {
        SimulatedMonitorProfile profile = *SimulatedProfiles::profile(QStringLiteral("sensors"));
        profile.serial = QStringLiteral("BENCH%1").arg(i);
        auto monitor = std::make_shared<SimulatedMonitor>(profile);
        if (!c.answers)
            monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, INT_MAX);
        displays.platform->addMonitor(monitor);
    }

    GapProbe probe;
    std::unique_ptr<SystemContext> context;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        context = std::make_unique<SystemContext>();
        QObject::connect(context.get(), &SystemContext::monitorModelListIsBusyChanged, &loop, [&] {
            if (!context->monitorModelListIsBusy())
                loop.exit(0);
        });
        context->updateMonitorModelList();
    });
    QTimer::singleShot(GiveUpAfterMs, &loop, [&] { loop.exit(1); });
    const bool ready = loop.exec() == 0;
    const qint64 block = probe.longestBlockMs();
    return ready ? block : -1;
}

} // namespace

int main(int argc, char **argv)
{
    // The settings go to a folder of this run, never the user's.
    SereluxTest::IsolatedHome home;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    XEnvironment::initialize(QStringLiteral("bench_guiblock"), QStringLiteral("bench_guiblock"),
                             QStringLiteral("1.0"));
    QGuiApplication app(argc, argv);
    // The figures, not the monitors' log lines.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const Case cases[] = {{"1 monitor", 1, true},
                          {"4 monitors", 4, true},
                          {"8 monitors", 8, true},
                          {"1 monitor that never answers", 1, false}};
    int failures = 0;
    for (const Case &c : cases) {
        const qint64 block = measure(c);
        char label[80];
        std::snprintf(label, sizeof label, "longest GUI block, %s", c.label);
        if (block < 0) {
            std::printf("%-48s list not ready within %d s\n", label, GiveUpAfterMs / 1000);
            ++failures;
            continue;
        }
        std::printf("%-48s %6lld ms (target %.0f ms) %6.2fx\n", label, static_cast<long long>(block), BlockTargetMs,
                    double(block) / BlockTargetMs);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
