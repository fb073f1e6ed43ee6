#include "TestDesktop.h"

#include <QProcess>

bool TestDesktop::xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}
