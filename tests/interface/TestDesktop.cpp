#include "TestDesktop.h"

#include "SystemContext.h"

#include <QProcess>

void TestDesktop::setMainWindow(QQuickWindow *window)
{
    SystemContext::getInstance()->setWindow(window);
}

bool TestDesktop::click(int x, int y)
{
    const QStringList arguments{QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                QStringLiteral("click"), QStringLiteral("1")};
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}
