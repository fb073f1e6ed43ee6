#include "TestDesktop.h"

#include "SystemContext.h"

#include <QProcess>

void TestDesktop::setMainWindow(QQuickWindow *window)
{
    SystemContext::getInstance()->setWindow(window);
}

bool TestDesktop::xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}
