#include "XSealedSettings.h"

#include "XQml.h"
#include "XSealReader.h"
#include "XSealWriter.h"
#include "XSettingsPassword_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString Extension = QStringLiteral("xsettings");

QString settingsPassword()
{
    return QString::fromLatin1(MovrelSettingsPassword);
}

QString previousPath(const QString &path)
{
    return path + QStringLiteral(".previous");
}

// The settings file behind a device QSettings hands over; empty for any other device.
QString settingsPath(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

// A full disk fails every write until space is freed, and QSettings tries again with
// each change: one warning for a run of failures of a file, and a new run starts once
// a write of that file succeeds.
void noteWriteResult(const QString &path, bool written, const QString &reason = QString())
{
    static QMutex mutex;
    static QSet<QString> failing;
    const QMutexLocker lock(&mutex);
    if (written) {
        failing.remove(path);
    } else if (!failing.contains(path)) {
        failing.insert(path);
        qWarning() << "[FAIL] can't write settings file, its changes wait for the next write:" << path << reason;
    }
}

// Moves an unreadable settings file out of the way, so the store starts again
// without the next write replacing what the file held.
void keepAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (QFile::rename(path, aside) || QFile::copy(path, aside))
        qWarning() << "[FAIL] settings file is damaged, kept aside as:" << aside;
    else
        qWarning() << "[FAIL] settings file is damaged and cannot be kept aside:" << path;
}

// Keys are written by this program: non-empty, well-formed text of assigned characters,
// without control or private-use ones. A block of noise inside a key rarely passes.
bool isPlausibleKey(const QString &key)
{
    if (key.isEmpty() || !QStringView(key).isValidUtf16())
        return false;
    const QList<uint> codePoints = key.toUcs4();
    return std::none_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        switch (QChar::category(char32_t(codePoint))) {
        case QChar::Other_Control:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
        case QChar::Other_Surrogate:
            return true;
        default:
            return QChar::isNonCharacter(char32_t(codePoint));
        }
    });
}

// The container has no message authentication: its padding only vouches for the last
// block. A damaged block elsewhere decrypts to noise, so the entries are held to
// exactly what the writer produces (well-formed keys in strictly ascending order,
// values that decode, nothing after the last one) and anything else counts as damage.
std::optional<QSettings::SettingsMap> readEntries(QIODevice &payload)
{
    QDataStream in(&payload);
    in.setVersion(XSealedSettings::StreamVersion);
    quint32 count = 0;
    in >> count;
    QSettings::SettingsMap map;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QVariant value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok || !isPlausibleKey(key) || (!map.isEmpty() && !(map.lastKey() < key)))
            return std::nullopt;
        map.insert(map.cend(), key, value);
    }
    char leftover = 0;
    if (in.status() != QDataStream::Ok || payload.read(&leftover, 1) > 0)
        return std::nullopt;
    return map;
}

// Nothing when the container or its entries are damaged; `unsealed` tells whether the
// container itself opened.
std::optional<QSettings::SettingsMap> readSealed(QIODevice &device, const QString &token, bool *unsealed = nullptr)
{
    XSealReader reader(&device, token);
    if (unsealed)
        *unsealed = reader.isValid();
    if (!reader.isValid())
        return std::nullopt;
    std::optional<QSettings::SettingsMap> map = readEntries(reader);
    if (reader.isDamaged())
        return std::nullopt;
    return map;
}

std::optional<QSettings::SettingsMap> readSealedFile(const QString &path, const QString &token)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readSealed(file, token);
}

// Puts the copy of the last good file in place of a damaged one, so the store starts
// from it (and still does at the next start when nothing changes before then).
std::optional<QSettings::SettingsMap> restorePrevious(const QString &path, const QString &token)
{
    const QString previous = previousPath(path);
    std::optional<QSettings::SettingsMap> map = readSealedFile(previous, token);
    if (!map)
        return std::nullopt;
    if (!QFile::exists(path) && !QFile::copy(previous, path))
        qWarning() << "[FAIL] can't put back the previous settings file:" << previous;
    qWarning() << "[FAIL] settings file was damaged, started from its previous version:" << previous;
    return map;
}

// Replaces the copy of the last good file by the file about to be overwritten, in
// one step, so a damaged file never costs more than the last change.
void keepPrevious(const QString &path, const QString &token)
{
    QFile current(path);
    if (!current.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = current.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!readSealed(buffer, token))
        return;
    QSaveFile copy(previousPath(path));
    const bool kept = copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
    noteWriteResult(copy.fileName(), kept, copy.errorString());
}

} // namespace

void XSealedSettings::checkWrittenLater()
{
    // Changes of one event-loop turn are checked once.
    thread_local bool scheduled = false;
    if (std::exchange(scheduled, true))
        return;
    QTimer::singleShot(0, [] {
        scheduled = false;
        writePending();
    });
}

void XSealedSettings::writePending()
{
    // A settings object of its own: the status of a long-lived one keeps its first error.
    QSettings settings;
    settings.sync();
    const QString path = settings.fileName();
    if (settings.status() == QSettings::NoError) {
        noteWriteResult(path, true);
        return;
    }
    // QSettings gives no system error; the folder tells the likely one.
    const QString folder = QFileInfo(path).absolutePath();
    const QString reason = QStorageInfo(folder).bytesAvailable() == 0 ? QStringLiteral("no space left on the disk")
        : !QFileInfo(folder).isWritable()                          ? QStringLiteral("the folder is not writable")
                                                                    : QStringLiteral("the file or its lock can't be written");
    noteWriteResult(path, false, reason);
}

bool XSealedSettings::read(QIODevice &device, QSettings::SettingsMap &map, const QString &token)
{
    bool unsealed = false;
    std::optional<QSettings::SettingsMap> entries = readSealed(device, token, &unsealed);
    const QString path = settingsPath(device);
    if (!entries && !path.isEmpty()) {
        keepAside(path);
        entries = restorePrevious(path, token);
    }
    map = entries.value_or(QSettings::SettingsMap());
    // A container that opened counts as read even when its entries were damaged: the
    // store then starts empty like a new one, rather than in an error state.
    return entries.has_value() || unsealed;
}

bool XSealedSettings::write(QIODevice &device, const QSettings::SettingsMap &map, const QString &token)
{
    const QString path = settingsPath(device);
    if (!path.isEmpty())
        keepPrevious(path, token);
    XSealWriter writer(&device, token);
    if (!writer.isValid())
        return false;
    QDataStream out(&writer);
    out.setVersion(StreamVersion);
    out << qint32(map.size());
    // QMap keeps its keys in ascending, case-sensitive order.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out << it.key() << it.value();
    writer.close();
    // A failed write must not be committed over the previous file. Written bytes may
    // still wait in the file's buffer, where a full disk shows only when they leave it.
    auto *file = qobject_cast<QFileDevice *>(&device);
    const bool written = out.status() == QDataStream::Ok && writer.isValid() && (!file || file->flush());
    if (!path.isEmpty())
        noteWriteResult(path, written, file ? file->errorString() : device.errorString());
    return written;
}

QSettings::Format XSealedSettings::install(const QString &homeDirPath)
{
    const QSettings::Format format =
        QSettings::registerFormat(Extension, readSealedSettings, writeSealedSettings, Qt::CaseSensitive);
    QSettings::setDefaultFormat(format);
    QSettings::setPath(format, QSettings::UserScope, homeDirPath);
    migratePlainSettings(homeDirPath);
    return format;
}

void XSealedSettings::migratePlainSettings(const QString &homeDirPath)
{
    const QString plainPath = homeDirPath + QLatin1Char('/') + QCoreApplication::organizationName()
        + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".ini");
    if (!QFile::exists(plainPath))
        return;
    QSettings store;
    // Once the sealed store exists it is newer than any plain file left behind (one
    // that could not be deleted last time): copying again would undo later changes.
    if (QFile::exists(store.fileName()))
        return;

    const QSettings plain(plainPath, QSettings::IniFormat);
    for (const QString &key : plain.allKeys())
        store.setValue(key, XQml::unwrapValue(plain.value(key)));
    store.sync();
    if (store.status() == QSettings::NoError && !QFile::remove(plainPath))
        qWarning() << "[FAIL] can't remove migrated settings file:" << plainPath;
}

bool readSealedSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    return XSealedSettings::read(device, map, settingsPassword());
}

bool writeSealedSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    return XSealedSettings::write(device, map, settingsPassword());
}
