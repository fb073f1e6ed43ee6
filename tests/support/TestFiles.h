#pragma once

#include <QByteArray>
#include <QString>

namespace SereluxTest {

// Writes the whole file, making its folders first; false when anything failed.
bool writeFile(const QString &path, const QByteArray &content);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);

} // namespace SereluxTest
