/*
 * Leads from a monitor model handed over by QML to the simulated monitor with the same display ID,
 * then reads its registers, makes its transfers fail or presses its buttons. Each call looks the
 * monitor up anew through the current display platform, so nothing is cached here. Where the
 * lookup finds nothing, the calls return without effect.
 */
#include "SimulatedMonitors.h"

#include "MonitorInfo.h"
#include "SimulatedDisplayPlatform.h"
#include "SrMonitorModel.h"

#include <QTest>

namespace {

constexpr int QuietMs = 200;

} // namespace

std::shared_ptr<SimulatedMonitor> SimulatedMonitors::monitorOf(QObject *model)
{
    const auto *monitorModel = qobject_cast<SrMonitorModel *>(model);
    const auto platform = std::dynamic_pointer_cast<SimulatedDisplayPlatform>(DisplayPlatform::current());
    if (!monitorModel || !monitorModel->info() || !platform)
        return {};
    return platform->monitor(monitorModel->info()->displayID);
}

int SimulatedMonitors::value(QObject *model, int code) const
{
    const auto monitor = monitorOf(model);
    // Only the low eight bits of the code count, so 0x110 reads register 0x10. A missing feature
    // gives -1, as a missing monitor does.
    const auto feature = monitor ? monitor->feature(quint8(code)) : std::nullopt;
    return feature ? feature->current : -1;
}

void SimulatedMonitors::refuseNextTransfers(QObject *model, int count) const
{
    if (const auto monitor = monitorOf(model))
        monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, count);
}

void SimulatedMonitors::pressButtons(QObject *model, int code, int value) const
{
    if (const auto monitor = monitorOf(model))
        monitor->pressButtons(quint8(code), quint16(value));
}

void SimulatedMonitors::settle(QObject *model) const
{
    auto *monitorModel = qobject_cast<SrMonitorModel *>(model);
    const auto monitor = monitorOf(model);
    if (!monitorModel || !monitor)
        return;
    // Exchanges also come from the application context's queue, a moment after it was
    // asked: the monitor is settled once a pause passes without a transfer.
    qsizetype transfers = -1;
    // Starting from -1, which no count equals, forces at least one round. With counts of 5, 7 and
    // 7 the loop waits twice and ends at the third look.
    while (transfers != monitor->transfers().size()) {
        transfers = monitor->transfers().size();
        monitorModel->readyToQuit();
        QTest::qWait(QuietMs);
    }
}
