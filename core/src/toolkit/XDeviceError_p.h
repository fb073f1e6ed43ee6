#pragma once

// Not exported: shared by the writers that report their device's failures.

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>

// The device's error text, or an empty string when it reports no error. QIODevice
// answers "Unknown error" when nothing went wrong, which must not read as a failure;
// a device that never failed gives that text in the user's language, and keeps Qt's
// own text out of the library's translations.
inline QString reportedDeviceError(const QIODevice *device)
{
    if (!device)
        return {};
    if (const auto *file = qobject_cast<const QFileDevice *>(device))
        return file->error() == QFileDevice::NoError ? QString() : file->errorString();
    const QString text = device->errorString();
    return text == QBuffer().errorString() ? QString() : text;
}
