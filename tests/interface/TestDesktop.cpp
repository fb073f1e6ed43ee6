#include "TestDesktop.h"

#include "SystemContext.h"

void TestDesktop::setMainWindow(QQuickWindow *window)
{
    SystemContext::getInstance()->setWindow(window);
}
