#pragma once

#include <QObject>

class QQuickWindow;

// The desktop as the windows' tests arrange it, the singleton "TestDesktop" of the module
// "SereluxTest" 1.0: which window the program takes for its main window (the one whose
// screen the floating countdown goes to).
class TestDesktop : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setMainWindow(QQuickWindow *window);
};
