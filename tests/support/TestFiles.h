#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace SereluxTest {

// Writes the whole file, making its folders first; false when anything failed.
bool writeFile(const QString &path, const QByteArray &content);
// The same, and the file then carries the modification time given.
bool writeFile(const QString &path, const QByteArray &content, const QDateTime &modified);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// The MD5 of the bytes as lower-case hexadecimal text, as catalogues and downloads write it.
QString md5Hex(const QByteArray &bytes);

} // namespace SereluxTest
