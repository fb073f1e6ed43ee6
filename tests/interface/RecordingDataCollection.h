#pragma once

#include "SereloDataCollection.h"

// The usage-event collection with the timer's calls made visible to the tests. QML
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

Q_SIGNALS:
    void sereloControlCalled(int action, const QString &name, const QString &path, const QString &breakmode,
                             const QString &parameter);
};
