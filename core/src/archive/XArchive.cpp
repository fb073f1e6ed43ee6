/*
 * Keeps a sorted map of asset records for one folder and answers where an asset's bytes are.
 * Records enter through assetRef(), which scan(), merge() and update() share; update() then brings
 * URL, size, MD5 and, when deep, picture size up to date. Lookups go through get(), which also
 * resolves a name with a selector in braces to one variant. The content hash is cached, so
 * update(), merge(), remove() and setSelectors() empty it on a change and contentHash() builds it
 * again when next asked.
 */
#include "XArchive.h"

#include "PX.h"
#include "XEnvironment.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QtEndian>

namespace {

bool isPreviewFile(const QString &path)
{
    static const QStringList names{QStringLiteral("preview.png"), QStringLiteral("preview_s.png")};
    for (const QString &name : names) {
        // The slash ties the match to a whole file name: "a/preview.png" is a preview,
        // "a/mypreview.png" is not.
        if (path == name || path.endsWith(u'/' + name))
            return true;
    }
    return false;
}

// Names the walk leaves out: hidden files, the catalogue files and QML documents,
// which an asset folder may carry but which are never assets.
bool isWalkedAsset(const QString &name)
{
    return !name.startsWith(u'.') && name != XArchive::CatalogFileName && name != XArchive::SealedCatalogFileName
        && !name.endsWith(QLatin1String(".qml")) && !name.endsWith(QLatin1String(".qmlc"))
        && !name.contains(QLatin1String(".qml."));
}

// Runs of blanks count as one and outer blanks yield nothing: " a  b " gives "a" and "b". An unset
// value gives an empty list.
QStringList blankSeparated(const QVariant &value)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return value.toString().split(blanks, Qt::SkipEmptyParts);
}

// The fixed byte order gives the same digest on big-endian and little-endian machines.
void addLittleEndian(QCryptographicHash &hash, qint64 value)
{
    const qint64 stored = qToLittleEndian(value);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&stored), sizeof stored));
}

} // namespace

XArchive::XArchive(XPolicy *policy, const QDir &folder, const QString &path)
    : m_policy(policy)
    , m_rootDir(path.isEmpty() ? folder : QDir(folder.absoluteFilePath(path)))
    , m_catalogDir(folder)
    , m_rootPath(path)
{
}

XArchive::~XArchive() = default;

// A missing or empty folder also gives true: the walk just finds nothing.
bool XArchive::scan(bool deep)
{
    const QString root = m_rootDir.absolutePath();
    // No QDir::Hidden: hidden files are not listed and hidden folders not entered; no
    // FollowSymlinks and NoSymLinks: links are neither listed nor followed.
    QDirIterator files(root, QDir::Files | QDir::Readable | QDir::NoSymLinks, QDirIterator::Subdirectories);
    QMimeDatabase mimeTypes;
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        if (!isWalkedAsset(info.fileName()))
            continue;
        const QString path = m_rootDir.relativeFilePath(info.absoluteFilePath());
        // A type already on record is kept; only files new to the map go through MIME detection,
        // which may have to read their content.
        const Asset *known = get(path);
        const QString type = known ? known->type : mimeTypes.mimeTypeForFile(info).name();
        // The empty MD5 makes updateFileInfo() hash the file afresh on every scan, deep or not.
        update(path, type, QUrl::fromLocalFile(info.absoluteFilePath()), info.size(), QString(), deep);
    }
    return true;
}

bool XArchive::merge(const QString &prefix, const XArchivePtr &other)
{
    if (!other || other->m_assets.empty())
        return false;
    const QString folder = prefix.isEmpty() || prefix.endsWith(u'/') ? prefix : prefix + u'/';
    for (const auto &[path, theirs] : other->m_assets) {
        // A record already stored under the new path is overwritten whole. The copy brings the
        // other archive's path and preview along, so both are set after it: with prefix "a",
        // "b.png" becomes "a/b.png". The URL stays as copied.
        Asset *ours = assetRef(folder + path);
        *ours = *theirs;
        ours->path = folder + path;
        if (!theirs->preview.isEmpty())
            ours->preview = folder + theirs->preview;
    }
    // These writes bypass update(), so the cached hash has to be dropped here.
    m_contentHash.clear();
    return true;
}

XArchive::Asset *XArchive::get(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    if (const auto exact = m_assets.find(path); exact != m_assets.end())
        return exact->second.get();

    const QString last = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype close = last.indexOf(u'}');
    if (!last.startsWith(u'{') || close < 0)
        return nullptr;
    // For "img/{lang}.png" the last part is "{lang}.png", the brace closes at 5, and mid(1, 4)
    // gives "lang".
    const QString selector = last.mid(1, close - 1);
    // List order is preference order. A value is appended as it stands, so it must bring its own
    // plus: "+de" finds "img/{lang}.png+de".
    for (const QString &value : m_selectors.value(selector)) {
        if (const auto variant = m_assets.find(path + value); variant != m_assets.end())
            return variant->second.get();
    }
    // No preferred variant exists. The path itself is not in the map either, so the lower bound is
    // the key sorted right after it, and it is taken if it is a variant of this path.
    const auto first = m_assets.lower_bound(path);
    if (first != m_assets.end() && first->first.startsWith(path + u'+'))
        return first->second.get();
    return nullptr;
}

XArchive::Asset *XArchive::assetRef(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // The record lives behind a unique_ptr, so its address stays the same when others are added or
    // removed. Making one does not touch the content hash; that is left to the caller.
    std::unique_ptr<Asset> &slot = m_assets[path];
    if (!slot) {
        slot = std::make_unique<Asset>();
        slot->path = path;
    }
    return slot.get();
}

XArchive::Asset *XArchive::update(const QString &path, const QString &type, const QUrl &url, qint64 size,
                                  const QString &md5, bool deep)
{
    Asset *asset = assetRef(path);
    if (!asset)
        return nullptr;
    bool changed = false;
    if (asset->path != path || asset->type != type) {
        asset->path = path;
        asset->type = type;
        changed = true;
    }
    // This must run before updateMetaData(), which reads the file behind the URL stored here.
    // Without a valid URL the asset is taken to be the file at its path below the root folder.
    changed |= updateFileInfo(asset, url.isValid() ? url : fileUrl(path), size, md5, deep);
    if (deep)
        changed |= updateMetaData(asset);
    if (changed)
        m_contentHash.clear();
    return asset;
}

// The asset must not be null. It may be the stored record itself or one from elsewhere, which is
// first copied over the stored one.
XArchive::Asset *XArchive::update(const Asset *asset, bool deep)
{
    Asset *stored = assetRef(asset->path);
    if (!stored)
        return nullptr;
    if (stored != asset)
        *stored = *asset;
    return update(asset->path, asset->type, asset->url, asset->size, asset->md5, deep);
}

bool XArchive::updateFileInfo(Asset *asset, const QUrl &url, qint64 size, const QString &md5, bool deep)
{
    bool changed = false;
    // Another URL means other bytes, so all facts learned from the old ones go back to their
    // defaults; path and type stay.
    if (asset->url != url) {
        const Asset fresh;
        asset->url = url;
        asset->md5 = fresh.md5;
        asset->size = fresh.size;
        asset->width = fresh.width;
        asset->height = fresh.height;
        asset->duration = fresh.duration;
        asset->preview = fresh.preview;
        asset->lastModified = fresh.lastModified;
        changed = true;
    }
    // Facts a catalogue vouches for are taken without reading the file.
    if (size >= 1 && !deep && !md5.isEmpty()) {
        asset->size = size;
        asset->md5 = md5;
        return true;
    }
    // Remote sources are never fetched here, and a missing local file is no error: the record
    // stays, without new facts.
    if (!url.isLocalFile())
        return changed;
    const QFileInfo file(url.toLocalFile());
    if (!file.exists())
        return changed;
    // A given MD5 is stored as it is; an empty one clears the stored value, so that the file is
    // hashed below.
    if (asset->size != file.size() || asset->md5 != md5) {
        asset->size = file.size();
        asset->md5 = md5;
        changed = true;
    }
    asset->lastModified = file.lastModified();
    if (asset->md5.isEmpty()) {
        asset->md5 = QString::fromLatin1(PX::md5OfFile(file.absoluteFilePath()));
        changed = true;
    }
    return changed;
}

bool XArchive::updateMetaData(Asset *asset)
{
    if (!asset->url.isLocalFile())
        return false;
    const QFileInfo file(asset->url.toLocalFile());
    if (!file.exists())
        return false;
    if ((asset->width > 0 || asset->duration > 0) && file.lastModified() == asset->lastModified)
        return false;
    if (!isImageType(asset->type))
        return false;
    // The reader takes the size from the header; the picture is not decoded.
    const QSize size = QImageReader(file.absoluteFilePath()).size();
    // An unreadable picture gets -1, which the check above does not count as a known size, so the
    // next deep update tries again.
    asset->width = size.isValid() ? size.width() : -1;
    asset->height = size.isValid() ? size.height() : -1;
    asset->duration = 0;
    asset->preview.clear();
    return true;
}

void XArchive::remove(const QString &path)
{
    // Erasing destroys the record, so pointers to it from get() or assetRef() dangle afterwards.
    if (m_assets.erase(path) > 0)
        m_contentHash.clear();
}

void XArchive::clear()
{
    m_assets.clear();
    m_contentHash.clear();
}

QStringList XArchive::paths() const
{
    QStringList list;
    list.reserve(qsizetype(m_assets.size()));
    for (const auto &entry : m_assets)
        list.append(entry.first);
    return list;
}

QString XArchive::contentHash()
{
    if (!m_contentHash.isEmpty())
        return m_contentHash;
    if (m_assets.empty()) {
        // An empty catalogue is filled from the disk first, so asking for the hash can walk the
        // folder and write the catalogue file.
        scan(false);
        save();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The map's path order makes the digest independent of the order in which records were added.
    for (const auto &[path, asset] : m_assets) {
        if (!isSelected(asset.get()))
            continue;
        if (!asset->md5.isEmpty())
            hash.addData(asset->md5.toUtf8());
        addLittleEndian(hash, asset->size);
        // A file never examined has no time; it counts as the epoch.
        addLittleEndian(hash, asset->lastModified.isValid() ? asset->lastModified.toMSecsSinceEpoch() : 0);
    }
    m_contentHash = PX::makeName(hash.result());
    return m_contentHash;
}

bool XArchive::isSelected(const Asset *asset) const
{
    if (m_selectors.isEmpty())
        return true;
    const QString &path = asset->path;
    if (!path.startsWith(u'{') && !path.contains(QLatin1String("/{")))
        return true;
    const qsizetype plus = path.lastIndexOf(u'+');
    if (plus < 0)
        return true;
    // A variant is selected only if get() picks it for the name before the last plus. With "lang"
    // set to "+de", "+en" and both variants present, get("{lang}.png") returns the "+de" record,
    // so "{lang}.png+en" is left out of the hash.
    return get(path.left(plus)) == asset;
}

XArchive::Selectors XArchive::deviceSelectors()
{
    // Built once per process, so later changes to the settings have no effect. If
    // "asset.selectors" is "lang" and "asset.selector.lang" is "+de +en", the map holds "lang"
    // with those two values in that order.
    static const Selectors selectors = [] {
        Selectors map;
        const QStringList names = blankSeparated(XEnvironment::varDeviceChoice(QStringLiteral("asset.selectors")));
        for (const QString &name : names)
            map.insert(name, blankSeparated(XEnvironment::varDeviceChoice(QStringLiteral("asset.selector.") + name)));
        return map;
    }();
    return selectors;
}

void XArchive::setSelectors(const Selectors &selectors)
{
    m_selectors = selectors;
    // Other selectors can pick other variants, and the hash covers only the picked ones.
    m_contentHash.clear();
}

QUrl XArchive::resolveUrl(const QString &path) const
{
    if (path.isEmpty())
        return {};
    const Asset *asset = get(path);
    if (!asset || !asset->url.isValid())
        return fileUrl(path);
    // The path is decoded because fileUrl() takes a plain file name and encodes it again:
    // "a%20b.png" must go in as "a b.png", or its percent sign would itself be encoded.
    if (asset->url.isRelative())
        return fileUrl(asset->url.path(QUrl::FullyDecoded));
    return asset->url;
}

QString XArchive::resolveLocalFile(const QString &path) const
{
    if (path.isEmpty())
        return {};
    const Asset *asset = get(path);
    if (!asset || !asset->url.isValid())
        return m_rootDir.absoluteFilePath(path);
    if (asset->url.isRelative())
        return m_rootDir.absoluteFilePath(asset->url.path(QUrl::FullyDecoded));
    // A remote asset has no local file and yields an empty string.
    return asset->url.isLocalFile() ? asset->url.toLocalFile() : QString();
}

QString XArchive::resolveQml(const QJsonValue &value) const
{
    const QString text = PX::optString(value);
    if (text.isEmpty())
        return {};
    if (const Asset *asset = get(text); asset && asset->url.isValid())
        return asset->url.toString();
    // Text that names no usable record is read as a file below the root folder if it has no
    // scheme; a query or fragment is dropped. Text with a scheme, such as "http:", is returned
    // unchanged.
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && url.isRelative())
        return fileUrl(url.path(QUrl::FullyDecoded)).toString();
    return text;
}

bool XArchive::isImageType(const QString &type)
{
    // MNG is an animated picture format despite its "video/" name; isVideoType() leaves it out, so
    // that it falls into one class only.
    return type.startsWith(QLatin1String("image/")) || type == QLatin1String("video/x-mng");
}

bool XArchive::isAudioType(const QString &type)
{
    return type.startsWith(QLatin1String("audio/"));
}

bool XArchive::isVideoType(const QString &type)
{
    return (type.startsWith(QLatin1String("video/")) && type != QLatin1String("video/x-mng"))
        || type.startsWith(QLatin1String("application/vnd.rn-realmedia"));
}

bool XArchive::isFontType(const QString &type)
{
    return type.startsWith(QLatin1String("application/x-font-")) || type.startsWith(QLatin1String("application/font-"))
        || type.startsWith(QLatin1String("font/"));
}

bool XArchive::isSharableAsset(const QString &path, const QString &type)
{
    if (isPreviewFile(path))
        return false;
    return isImageType(type) || isVideoType(type) || isAudioType(type) || isFontType(type);
}

QUrl XArchive::folderUrl(const QDir &folder)
{
    return PX::baseUrl(QUrl::fromLocalFile(folder.absolutePath()), true);
}

QUrl XArchive::fileUrl(const QString &path) const
{
    return QUrl::fromLocalFile(m_rootDir.absoluteFilePath(path));
}
