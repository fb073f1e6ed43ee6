#pragma once

#include "XPlatformBackends.h"

#include <QByteArray>
#include <QStringList>

// Runs a system tool with an argument list, never through a shell, in the C
// locale so that its answers read the same in every language. The answer is
// what the tool wrote to its standard output, or why it did not succeed.
MOVREL_EXPORT XBackendAnswer<QByteArray> runSystemTool(const QString &program, const QStringList &arguments);
