#pragma once

#include <QObject>

class QQmlEngine;
class QQuickWindow;

// The program around the document under test, the singleton "TestProgram" of the module
// "SereluxTest" 1.0: it counts the requests to quit (Qt.quit()) and hands a window to the
// application context as the main window, over which dialogs open by default. A test
// that hands over its window takes it back (null) before the window goes.
class TestProgram : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int quitRequests READ quitRequests NOTIFY quitRequestsChanged)

public:
    void watch(QQmlEngine *engine);

    int quitRequests() const { return m_quitRequests; }

    Q_INVOKABLE void useAsMainWindow(QQuickWindow *window);

Q_SIGNALS:
    void quitRequestsChanged();

private:
    int m_quitRequests = 0;
};
