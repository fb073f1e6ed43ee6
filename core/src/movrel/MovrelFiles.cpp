/*
 * Turns URLs into local paths and hands them to Qt's file classes. Operations on a single file go
 * through PX::resolveLocalFile and treat an empty path as failure before the disk is touched.
 * Folder listings take local-file URLs directly and yield nothing for others, "qrc" included. No
 * state is kept between calls, and callers learn of a failure from the return value.
 */
#include "MovrelFiles.h"

#include "PX.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList listEntries(const QUrl &parent, const QStringList &nameFilters, QDir::Filters filters)
{
    QStringList entries;
    if (!parent.isLocalFile())
        return entries;
    // The filters lack QDir::Hidden, so hidden entries are left out.
    QDirIterator it(parent.toLocalFile(), nameFilters, filters);
    while (it.hasNext())
        entries.append(QUrl::fromLocalFile(it.next()).toString());
    return entries;
}

} // namespace

bool MovrelFiles::exists(const QUrl &url)
{
    const QString path = PX::resolveLocalFile(url);
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint64 MovrelFiles::size(const QUrl &url)
{
    const QString path = PX::resolveLocalFile(url);
    // The -1 keeps an unresolved URL apart from an empty or missing file, both of which give 0.
    return path.isEmpty() ? -1 : QFileInfo(path).size();
}

bool MovrelFiles::copy(const QUrl &from, const QUrl &to)
{
    const QString source = PX::resolveLocalFile(from);
    const QString target = PX::resolveLocalFile(to);
    return !source.isEmpty() && !target.isEmpty() && QFile::copy(source, target);
}

bool MovrelFiles::rename(const QUrl &from, const QUrl &to)
{
    const QString source = PX::resolveLocalFile(from);
    const QString target = PX::resolveLocalFile(to);
    return !source.isEmpty() && !target.isEmpty() && QFile::rename(source, target);
}

bool MovrelFiles::remove(const QUrl &url)
{
    const QString path = PX::resolveLocalFile(url);
    return !path.isEmpty() && QFile::remove(path);
}

QString MovrelFiles::content(const QUrl &url)
{
    const QString path = PX::resolveLocalFile(url);
    return path.isEmpty() ? QString() : QString::fromUtf8(PX::loadData(path));
}

QStringList MovrelFiles::listDirs(const QUrl &parent, const QStringList &nameFilters)
{
    return listEntries(parent, nameFilters, QDir::Dirs);
}

QStringList MovrelFiles::listFiles(const QUrl &parent, const QStringList &nameFilters)
{
    return listEntries(parent, nameFilters, QDir::Files);
}

QUrl MovrelFiles::lastModifiedFile(const QUrl &parent, const QStringList &nameFilters)
{
    if (!parent.isLocalFile())
        return {};
    QString latest;
    QDateTime latestTime;
    QDirIterator it(parent.toLocalFile(), nameFilters, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QDateTime modified = it.fileInfo().lastModified();
        // The strict comparison keeps the earlier entry on a tie: times 10:00, 10:05 and 10:05
        // give the second file. The empty check accepts the first file without comparing it to the
        // still invalid latestTime.
        if (latest.isEmpty() || modified > latestTime) {
            latest = path;
            latestTime = modified;
        }
    }
    return latest.isEmpty() ? QUrl() : QUrl::fromLocalFile(latest);
}
