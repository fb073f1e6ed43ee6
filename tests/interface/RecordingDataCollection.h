/*
 * Puts a signal in front of each call the interface makes to the usage-event collection. Each
 * method emits its own "Called" signal and then passes the same arguments to the base class, so a
 * directly connected test handler runs before the collection has acted on the call. Nothing is
 * stored here: a test has to be connected before the call it wants to see.
 */
#pragma once

#include "SereloDataCollection.h"

// The usage-event collection with the interface's calls made visible to the tests. QML
// resolves a method by the object's own class first, so the documents reach these
// overrides through the registered singleton; each reports the call at once, on the GUI
// thread, and hands it on unchanged.
class RecordingDataCollection final : public SereloDataCollection
{
    Q_OBJECT

public:
    // The defaults are part of what QML sees: moc makes the shorter call forms from them, so a
    // document may leave out trailing arguments.
    Q_INVOKABLE void sereloControl(int action, const QString &name = {}, const QString &path = {},
                                   const QString &breakmode = {}, const QString &parameter = {})
    {
        Q_EMIT sereloControlCalled(action, name, path, breakmode, parameter);
        // The class name in front is needed; without it the method would call itself without end.
        SereloDataCollection::sereloControl(action, name, path, breakmode, parameter);
    }

    Q_INVOKABLE void fire(int category, int action, const QVariantMap &props = {})
    {
        // The properties stay out of the signal: a test sees category and action, while the base
        // class still gets all three.
        Q_EMIT fireCalled(category, action);
        SereloDataCollection::fire(category, action, props);
    }

    Q_INVOKABLE void connectMonitor(int action, const QString &name = {})
    {
        Q_EMIT connectMonitorCalled(action, name);
        SereloDataCollection::connectMonitor(action, name);
    }

    Q_INVOKABLE void monitorFunction(int action, const QString &name = {}, int value = 0)
    {
        // A value left out is reported as 0, so monitorFunction(3) and monitorFunction(3, "", 0)
        // look alike to a test.
        Q_EMIT monitorFunctionCalled(action, name, value);
        SereloDataCollection::monitorFunction(action, name, value);
    }

    Q_INVOKABLE void reminder(int action)
    {
        Q_EMIT reminderCalled(action);
        SereloDataCollection::reminder(action);
    }

    Q_INVOKABLE void systemSetting(int action, const QString &name = {}, const QString &parameter = {})
    {
        Q_EMIT systemSettingCalled(action, name, parameter);
        SereloDataCollection::systemSetting(action, name, parameter);
    }

    Q_INVOKABLE void update(int action, const QString &name = {})
    {
        Q_EMIT updateCalled(action, name);
        SereloDataCollection::update(action, name);
    }

    Q_INVOKABLE void sereloReport(int action, const QString &name = {}, const QString &parameter = {})
    {
        Q_EMIT sereloReportCalled(action, name, parameter);
        SereloDataCollection::sereloReport(action, name, parameter);
    }

Q_SIGNALS:
    // The signals need names of their own, because a signal is a member function too and would
    // clash with a method of the same name and parameters.
    void sereloControlCalled(int action, const QString &name, const QString &path, const QString &breakmode,
                             const QString &parameter);
    void fireCalled(int category, int action);
    void connectMonitorCalled(int action, const QString &name);
    void monitorFunctionCalled(int action, const QString &name, int value);
    void reminderCalled(int action);
    void systemSettingCalled(int action, const QString &name, const QString &parameter);
    void updateCalled(int action, const QString &name);
    void sereloReportCalled(int action, const QString &name, const QString &parameter);
};
