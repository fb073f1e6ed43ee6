#pragma once

#include <QVariantMap>

#include <memory>

class QApplication;
class QQmlApplicationEngine;
class QQuickWindow;
class SrInstanceLock;

// The program's start-up, step by step up to a shown main window, shared by the program
// and the start-up benchmark so that both run exactly the same steps. It owns what the
// start-up creates and releases it in reverse order: the engine with its root objects,
// the launch options, the application object and, last, the instance lock.
class SrApplicationStartup
{
public:
    // argc must outlive this object: the application object keeps a reference to it.
    SrApplicationStartup(int &argc, char **argv);
    ~SrApplicationStartup();

    SrApplicationStartup(const SrApplicationStartup &) = delete;
    SrApplicationStartup &operator=(const SrApplicationStartup &) = delete;

    // Returns 0 once the main window is handed to the application context and the event
    // loop may run, else the exit code: another instance holds the lock, or the main
    // window cannot be loaded. Call once.
    int start();

    // The main window, once start() has returned 0.
    QQuickWindow *mainWindow() const;

    // Before the application object: where Mesa rasterises OpenGL in software, each frame
    // is drawn on its window's render thread alone, unless the user chose otherwise.
    static void drawSoftwareFramesOnRenderThread();

private:
    void startFramework();
    void createEngineAndContext();

    int &m_argc;
    char **m_argv;
    // Declared in the order of their creation, so that they go in the reverse one.
    std::unique_ptr<SrInstanceLock> m_instanceLock;
    std::unique_ptr<QApplication> m_application;
    // Stays empty: the platform layer takes it at both of its start-up steps.
    QVariantMap m_launchOptions;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
