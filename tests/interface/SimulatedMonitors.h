#pragma once

#include <QObject>

#include <memory>

class SimulatedMonitor;

// The simulated monitors behind the program's monitor models, as QML tests reach them,
// the singleton "SimulatedMonitors" of the module "SereluxTest" 1.0: what a register
// holds, a write the monitor refuses, a value changed with the monitor's own buttons.
//
//     compare(SimulatedMonitors.value(SystemContext.currentMonitorModel, 0x10), 80)
//
// A model that is no simulated monitor's reads -1 and takes no fault.
class SimulatedMonitors : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE int value(QObject *model, int code) const;
    // The next `count` transfers to the monitor are not acknowledged.
    Q_INVOKABLE void refuseNextTransfers(QObject *model, int count) const;
    Q_INVOKABLE void pressButtons(QObject *model, int code, int value) const;
    // Returns once the monitor has been quiet for a moment and the results of its
    // exchanges have reached the model.
    Q_INVOKABLE void settle(QObject *model) const;

private:
    static std::shared_ptr<SimulatedMonitor> monitorOf(QObject *model);
};
