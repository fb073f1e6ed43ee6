#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class XFileCachePrivate;

// Byte blobs under string keys, kept as files named "<key>_<expiry ms>" in one
// folder, so the cache survives restarts and drops stale entries by itself.
// For one thread at a time.
//
// A key is a plain file name: not empty, no path separator, no "_" (it separates
// the expiry), no control character, not "." or ".."; other keys are refused. The
// scan of the folder only ever deletes files named like the cache's own entries.
class MOVREL_EXPORT XFileCache
{
public:
    // The process-wide cache in the framework's home folder.
    static XFileCache *shared();

    XFileCache();
    ~XFileCache();

    XFileCache(const XFileCache &) = delete;
    XFileCache &operator=(const XFileCache &) = delete;

    QString cacheDirPath() const;
    // Switches to the folder (creating it) and scans it; the same folder again is
    // rescanned only when forced.
    void setCacheDirPath(const QString &path, bool force = false);
    // Indexes the folder's live entries and deletes expired and duplicate ones.
    void init();

    bool insert(const QString &key, const QByteArray &data, qint64 msecs);
    bool insert(const QString &key, const QByteArray &data, const QDateTime &expiry);
    bool remove(const QString &key);
    // The entry's file, or empty when there is none or it has expired (it is then deleted).
    QString getPath(const QString &key);
    QByteArray loadData(const QString &key);

    static bool isValidKey(const QString &key);

private:
    std::unique_ptr<XFileCachePrivate> d;
};
