#pragma once

#include "SereloDataCollection.h"

// The usage-event collection with the timer's, the quick settings' and the monitor
// choice's calls made visible to the tests. QML
// resolves a method by the object's own class first, so the documents reach this
// override through the registered singleton; it reports the call at once, on the GUI
// thread, and hands it on unchanged.
class RecordingDataCollection final : public SereloDataCollection
{
    Q_OBJECT

public:
    Q_INVOKABLE void sereloControl(int action, const QString &name = {}, const QString &path = {},
                                   const QString &breakmode = {}, const QString &parameter = {})
    {
        Q_EMIT sereloControlCalled(action, name, path, breakmode, parameter);
        SereloDataCollection::sereloControl(action, name, path, breakmode, parameter);
    }

    Q_INVOKABLE void monitorFunction(int action, const QString &name = {}, int value = 0)
    {
        Q_EMIT monitorFunctionCalled(action, name, value);
        SereloDataCollection::monitorFunction(action, name, value);
    }

    Q_INVOKABLE void connectMonitor(int action, const QString &name = {})
    {
        Q_EMIT connectMonitorCalled(action, name);
        SereloDataCollection::connectMonitor(action, name);
    }

Q_SIGNALS:
    void sereloControlCalled(int action, const QString &name, const QString &path, const QString &breakmode,
                             const QString &parameter);
    void monitorFunctionCalled(int action, const QString &name, int value);
    void connectMonitorCalled(int action, const QString &name);
};
