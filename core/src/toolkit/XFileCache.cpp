/*
 * Stores blobs as files whose names carry both key and expiry, so the folder is the lasting record
 * and the index in memory is rebuilt from it by a scan. Inserting writes the file first and
 * indexes it after; reading looks up the path, checks the expiry in its name and deletes the entry
 * if that has passed. The scan and the lookup share one name parser, so they agree on what an
 * entry is.
 */
#include "XFileCache.h"

#include "PX.h"
#include "XEnvironment.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <optional>

namespace {

constexpr QChar kSeparator = u'_';
// Leaves room for the separator and the expiry within a 255-byte file name.
constexpr qsizetype kLongestKey = 200;

struct EntryName
{
    QString key;
    qint64 expiry = 0;
};

// The key and expiry of a file the cache wrote itself; nothing for any other name.
std::optional<EntryName> parseEntryName(const QString &fileName)
{
    const qsizetype separator = fileName.indexOf(kSeparator);
    if (separator < 0)
        return std::nullopt;
    const QString key = fileName.left(separator);
    const QStringView stamp = QStringView(fileName).mid(separator + 1);
    // The number conversion alone would also take a sign, as in "+5". Digits too large for 64 bits
    // leave ok false and are refused as well.
    const bool digitsOnly = !stamp.isEmpty()
        && std::all_of(stamp.begin(), stamp.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const qint64 expiry = digitsOnly ? stamp.toLongLong(&ok) : 0;
    if (!ok || !XFileCache::isValidKey(key))
        return std::nullopt;
    return EntryName{key, expiry};
}

QString defaultCacheDirPath()
{
    return XEnvironment::homeDirPath() + QLatin1String("/cache/file");
}

} // namespace

class XFileCachePrivate
{
public:
    QDir folder;
    QMap<QString, QString> index;
};

XFileCache *XFileCache::shared()
{
    static XFileCache instance;
    return &instance;
}

XFileCache::XFileCache()
    : d(std::make_unique<XFileCachePrivate>())
{
    d->folder.setPath(QString());
    setCacheDirPath(defaultCacheDirPath(), false);
}

XFileCache::~XFileCache() = default;

QString XFileCache::cacheDirPath() const
{
    return d->folder.path();
}

void XFileCache::setCacheDirPath(const QString &path, bool force)
{
    if (!force && QDir(path).path() == d->folder.path())
        return;
    // The index must be empty before init() runs, because the scan deletes the file of any key
    // already indexed; leftovers from the old folder would cost the new one its entries.
    d->index.clear();
    d->folder.setPath(path);
    PX::makePath(d->folder.absolutePath());
    init();
}

void XFileCache::init()
{
    // Hidden files are listed because a key may start with a dot. Text order matches expiry order
    // only between stamps of equal length, such as present-day times with 13 digits.
    const QFileInfoList files = d->folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QFileInfo &file : files) {
        const std::optional<EntryName> entry = parseEntryName(file.fileName());
        if (!entry)
            continue;
        // Names sort descending, so of several files of one key the latest expiry is kept.
        if (entry->expiry < now || d->index.contains(entry->key))
            QFile::remove(file.absoluteFilePath());
        else
            d->index.insert(entry->key, file.absoluteFilePath());
    }
}

bool XFileCache::insert(const QString &key, const QByteArray &data, qint64 msecs)
{
    return insert(key, data, QDateTime::currentDateTime().addMSecs(msecs));
}

bool XFileCache::insert(const QString &key, const QByteArray &data, const QDateTime &expiry)
{
    // A time before 1970 would put a minus sign in the name, which parseEntryName() does not
    // accept.
    if (!isValidKey(key) || !expiry.isValid() || expiry.toMSecsSinceEpoch() < 0) {
        qWarning() << "[FAIL] invalid file cache entry:" << key << expiry;
        return false;
    }
    // A new expiry means a new file name, so the old file would stay beside the new one. If the
    // save then fails, the key has no entry at all.
    remove(key);
    const QString path = d->folder.absoluteFilePath(key + kSeparator + QString::number(expiry.toMSecsSinceEpoch()));
    if (!PX::saveData(path, data))
        return false;
    d->index.insert(key, path);
    return true;
}

bool XFileCache::remove(const QString &key)
{
    const auto it = d->index.constFind(key);
    if (it == d->index.constEnd())
        return false;
    QFile::remove(it.value());
    d->index.erase(it);
    return true;
}

QString XFileCache::getPath(const QString &key)
{
    const auto it = d->index.constFind(key);
    if (it == d->index.constEnd())
        return {};
    const std::optional<EntryName> entry = parseEntryName(QFileInfo(it.value()).fileName());
    if (!entry)
        return {};
    if (entry->expiry < QDateTime::currentMSecsSinceEpoch()) {
        remove(key);
        return {};
    }
    return it.value();
}

QByteArray XFileCache::loadData(const QString &key)
{
    const QString path = getPath(key);
    return path.isEmpty() ? QByteArray() : PX::loadData(path);
}

bool XFileCache::isValidKey(const QString &key)
{
    // The length is counted in UTF-8 bytes, as file systems do: 200 for the key, 1 for the
    // separator and at most 19 digits make 220.
    if (key.isEmpty() || key == QLatin1String(".") || key == QLatin1String("..") || key.toUtf8().size() > kLongestKey)
        return false;
    return std::none_of(key.begin(), key.end(), [](QChar c) {
        return c == kSeparator || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    });
}
