#include "TestProgram.h"

#include "SystemContext.h"

#include <QQmlEngine>
#include <QQuickWindow>

void TestProgram::watch(QQmlEngine *engine)
{
    connect(engine, &QQmlEngine::quit, this, [this] {
        ++m_quitRequests;
        Q_EMIT quitRequestsChanged();
    });
}

void TestProgram::useAsMainWindow(QQuickWindow *window)
{
    SystemContext::getInstance()->setWindow(window);
}
