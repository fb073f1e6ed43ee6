#pragma once

#include <QByteArray>
#include <QString>

namespace SereluxTest {

// The detached signature of a file as update packages are signed (RSA over SHA-256),
// made with a private key in PEM form; empty when the key or the file is unusable.
QByteArray signFile(const QString &path, const QByteArray &privateKeyPem);

} // namespace SereluxTest
