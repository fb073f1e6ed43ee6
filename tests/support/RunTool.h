#pragma once

#include <QString>
#include <QStringList>

namespace SereluxTest {

// Runs a command-line tool to its end (a minute at the most). Empty when it ran and
// succeeded, else what went wrong, with what the tool wrote to its error output.
QString runTool(const QString &program, const QStringList &arguments, const QString &workingFolder = {});

} // namespace SereluxTest
