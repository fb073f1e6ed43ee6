#include "PX.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int MakePathAttempts = 3;
constexpr int MakePathPauseMs = 500;
constexpr int RenameAttempts = 4;
constexpr qint64 CopyPieceSize = 4096;

// Writes a whole file through a save file: the target is replaced only after all
// data was written, and never written to directly, so a failure at any point
// leaves its previous content in place.
bool saveWhole(const QString &path, const std::function<bool(QSaveFile &)> &fill)
{
    PX::makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly)) {
        if (!fill(file))
            return false; // the save file discards what was written
        if (file.commit())
            return true;
    }
    qWarning() << "[FAIL] can't write to file:" << path << "error:" << file.errorString();
    return false;
}

// Copies up to size bytes (everything for a negative size) in small pieces.
bool copyPieces(QIODevice *from, QIODevice *to, qint64 size)
{
    char piece[CopyPieceSize];
    qint64 copied = 0;
    while (size != 0 && !from->atEnd() && (size < 0 || copied < size)) {
        const qint64 wanted = size < 0 ? CopyPieceSize : qMin(CopyPieceSize, size - copied);
        const qint64 got = from->read(piece, wanted);
        if (got < 0 || to->write(piece, got) != got)
            return false;
        if (got == 0)
            break; // nothing more to come, even if the device does not say so
        copied += got;
    }
    return size < 0 || copied == size;
}

// A name beside `to` for when `to` itself cannot be used: "data-48312.zip".
QString alternativeName(const QString &to, int attempt)
{
    const QString name = QFileInfo(to).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.sliced(dot);
    return QStringLiteral("%1-%2%3%4").arg(to.chopped(suffix.size()),
                                           QString::number(QDateTime::currentMSecsSinceEpoch() % 10000),
                                           QString::number(attempt), suffix);
}

// Moves an existing file at a path out of the way and puts it back unless the new
// file took its place, so that a failed move never costs the file that was there.
class DisplacedTarget
{
public:
    explicit DisplacedTarget(const QString &path)
        : m_path(path)
    {
        const QFileInfo existing(path);
        if (!existing.exists())
            return;
        const QString aside = QStringLiteral("%1.replaced-%2").arg(path, PX::makeUniqueName());
        if (existing.isFile() && QFile::rename(path, aside))
            m_aside = aside;
        else
            m_blocked = true;
    }

    ~DisplacedTarget()
    {
        if (m_aside.isEmpty())
            return;
        if (m_replaced) {
            if (!QFile::remove(m_aside))
                qWarning() << "[FAIL] can't remove replaced file" << m_aside;
            return;
        }
        // rename(2) within one folder: atomic, and it also clears what a failed
        // copying move may have left at the path.
        if (std::rename(QFile::encodeName(m_aside).constData(), QFile::encodeName(m_path).constData()) != 0)
            qWarning() << "[FAIL] can't restore file" << m_aside << "->" << m_path;
    }

    DisplacedTarget(const DisplacedTarget &) = delete;
    DisplacedTarget &operator=(const DisplacedTarget &) = delete;

    // A file is there that could not be moved aside.
    bool isBlocked() const { return m_blocked; }
    void markReplaced() { m_replaced = true; }

private:
    QString m_path;
    QString m_aside;
    bool m_blocked = false;
    bool m_replaced = false;
};

} // namespace

QByteArray PX::loadData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool PX::saveData(const QString &path, const QByteArray &data)
{
    return saveWhole(path, [&data](QSaveFile &file) {
        file.write(data); // a short write makes the commit fail
        return true;
    });
}

QByteArray PX::loadStream(QIODevice *device, qint64 size)
{
    return size < 0 ? device->readAll() : device->read(size);
}

bool PX::saveStream(const QString &path, QIODevice *device, qint64 size)
{
    return saveWhole(path, [&](QSaveFile &file) {
        if (copyPieces(device, &file, size))
            return true;
        qWarning() << "[FAIL] can't copy stream:" << path << "error:" << device->errorString() << "->"
                   << file.errorString();
        return false;
    });
}

bool PX::copyStream(QIODevice *from, QIODevice *to, qint64 size)
{
    return copyPieces(from, to, size);
}

QJsonValue PX::loadJsonValue(const QString &path)
{
    const QByteArray data = loadData(path);
    if (data.isEmpty())
        return QJsonValue(QJsonValue::Null);
    return toJsonValue(data);
}

bool PX::saveJsonValue(const QString &path, const QJsonValue &value)
{
    return saveData(path, formatJsonValue(value, true));
}

bool PX::makePath(const QString &path)
{
    // QDir() is the current folder: a relative path is made where the process
    // runs, as mkdir -p would, never from the root of the file system.
    for (int attempt = 1; !path.isEmpty(); ++attempt) {
        if (QDir().mkpath(path))
            return true;
        if (attempt == MakePathAttempts)
            break;
        QThread::msleep(MakePathPauseMs);
    }
    qWarning() << "[FAIL] can't make path:" << path;
    return false;
}

QString PX::renamePath(const QString &from, const QString &to)
{
    if (from == to)
        return to;

    DisplacedTarget existing(to);
    bool blocked = existing.isBlocked();
    for (int attempt = 1; attempt <= RenameAttempts; ++attempt) {
        const QString target = blocked ? alternativeName(to, attempt) : to;
        if (QFile::rename(from, target)) {
            if (target == to)
                existing.markReplaced();
            return target;
        }
        blocked = true;
    }
    qWarning() << "[FAIL] can't rename file" << from << "->" << to;
    return {};
}

bool PX::isPlainFileName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name.contains(u".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    });
}
