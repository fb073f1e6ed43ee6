.pragma library

// The maker's simulated monitor with both sensors.
const sensorMonitor = "E27SX"

// The simulated monitor of that name; the list is built once, on the queue of the
// application context. `test` is the TestCase, `system` the application context.
function named(test, system, name) {
    if (system.monitorModelList.length === 0) {
        system.updateMonitorModelList()
        test.tryVerify(() => !system.monitorModelListIsBusy && system.monitorModelList.length === 2, 20000,
                       "the simulated monitors are listed")
    }
    return system.monitorModelList.find(model => model.modelName === name)
}
