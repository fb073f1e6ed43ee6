#pragma once

#include "SystemContext.h"

// The application context with the calls that would end the test program reported
// instead: winding the monitors down and starting a new copy of the program.
class RecordingSystemContext final : public SystemContext
{
    Q_OBJECT

public:
    Q_INVOKABLE void readyToQuit() { Q_EMIT readyToQuitCalled(); }
    Q_INVOKABLE void restartApplication() { Q_EMIT restartRequested(); }

Q_SIGNALS:
    void readyToQuitCalled();
    void restartRequested();
};
