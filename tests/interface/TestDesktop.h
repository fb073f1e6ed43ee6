#pragma once

#include <QObject>

// The desktop as the windows' tests arrange it, the singleton "TestDesktop" of the module
// "SereluxTest" 1.0: real input through the X server, which reaches whichever window the
// server finds at that point or has the keyboard, as a user's would. The program's main
// window is handed over with TestProgram.useAsMainWindow.
class TestDesktop : public QObject
{
    Q_OBJECT

public:
    // Runs xdotool with the arguments, e.g. ["mousemove", 10, 20, "click", 1] or
    // ["type", "42"]; false when it did not run or failed.
    Q_INVOKABLE bool xdotool(const QStringList &arguments);
};
