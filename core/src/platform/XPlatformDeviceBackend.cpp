/*
 * Reads device facts from small system files below a root folder and derives a stable identifier
 * from the machine id. Missing, unreadable and empty files all read as empty bytes, which lets the
 * callers move on to the next candidate and finally return an empty result.
 */
#include "XPlatformDeviceBackend.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace {

constexpr qsizetype MachineIdLength = 16;

QByteArray readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).trimmed();
}

// Marks the 16 bytes as a random (version 4, RFC 4122 variant) UUID.
QString asUuidText(QByteArray bytes)
{
    // Only the top bits change: 0xab in byte 6 becomes 0x4b, and 0xf3 in byte 8 becomes 0xb3. The
    // caller must supply 16 bytes.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40);
    bytes[8] = char((bytes[8] & 0x3f) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

XLinuxDeviceFacts::XLinuxDeviceFacts(QString root)
    : m_root(std::move(root))
{
}

QString XLinuxDeviceFacts::hardwareUuid()
{
    const QByteArray id = machineId();
    if (id.isEmpty())
        return {};
    // The machine id is the HMAC key and ApplicationKey the message. The same two inputs give the
    // same identifier each time; swapping them would change it. Half of the 32-byte digest is
    // kept.
    const QByteArray digest = QMessageAuthenticationCode::hash(ApplicationKey.toRfc4122(), id,
                                                               QCryptographicHash::Sha256);
    return asUuidText(digest.left(MachineIdLength));
}

QString XLinuxDeviceFacts::model()
{
    return firstDmiValue({"product_name", "board_name"});
}

QString XLinuxDeviceFacts::manufacturer()
{
    return firstDmiValue({"sys_vendor", "board_vendor"});
}

QString XLinuxDeviceFacts::hostName()
{
    return QSysInfo::machineHostName();
}

// The 16 bytes of the machine id: 32 hexadecimal digits in /etc/machine-id, or in
// the D-Bus copy on systems that keep only that one. Anything else is no id.
QByteArray XLinuxDeviceFacts::machineId() const
{
    const QDir root(m_root);
    for (const char *path : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
        const QByteArray text = readTrimmed(root.filePath(QString::fromLatin1(path)));
        if (text.size() != 2 * MachineIdLength)
            continue;
        const QByteArray bytes = QByteArray::fromHex(text);
        // fromHex skips characters that are not hex digits, so 31 digits and one stray letter
        // still give 16 bytes. Converting back and comparing catches that, while upper-case digits
        // pass. An id of all zero bytes is refused.
        if (bytes.size() == MachineIdLength && bytes.toHex() == text.toLower() && bytes.count('\0') != MachineIdLength)
            return bytes;
    }
    return {};
}

QString XLinuxDeviceFacts::dmiValue(const char *name) const
{
    const QString path = QDir(m_root).filePath(QStringLiteral("sys/class/dmi/id/") + QString::fromLatin1(name));
    return QString::fromUtf8(readTrimmed(path));
}

QString XLinuxDeviceFacts::firstDmiValue(std::initializer_list<const char *> names) const
{
    // Order is preference: the board's value is used only when the first one is empty.
    for (const char *name : names) {
        const QString value = dmiValue(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}
