/*
 * Checks the archive name, has the injected takeLog write the zip into the data folder, and moves
 * it to the chosen folder from the completion callback.
 */
#include "MovrelLogExport.h"

#include "PX.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

void MovrelLogExport::run(const QString &name, const QString &folder, const QString &dataDir, const TakeLog &takeLog)
{
    // The name comes from the caller and ends up in two paths.
    if (!PX::isPlainFileName(name)) {
        qWarning() << "[FAIL] invalid log file name:" << name;
        return;
    }
    const QString archive = QFileInfo(QStringLiteral("%1/%2.zip").arg(dataDir, name)).absoluteFilePath();
    takeLog(archive, [archive, name, folder](bool succeeded) {
        if (!succeeded) {
            qWarning() << "[FAIL] fail to dump log file to" << archive;
            QFile::remove(archive);
            return;
        }
        PX::makePath(folder);
        const QString target = QStringLiteral("%1/%2.zip").arg(folder, name);
        // QFile::rename does not overwrite, so an existing target makes it fail and the new
        // archive is dropped.
        if (!QFile::rename(archive, target)) {
            qWarning() << "[FAIL] fail to rename log file to" << target;
            QFile::remove(archive);
        }
    });
}
