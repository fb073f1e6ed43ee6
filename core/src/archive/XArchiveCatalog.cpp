// Reading and writing catalogues: the catalogue files of a folder and a server's JSON list.
#include "XArchive.h"

#include "PX.h"
#include "XArchivePaths_p.h"
#include "XPolicy.h"
#include "XXmlReader.h"
#include "XXmlWriter.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QVersionNumber>

namespace {

const QString AssetsElement = QStringLiteral("assets");
const QString ArchiveElement = QStringLiteral("archive");
const QString AssetElement = QStringLiteral("asset");
const QString VersionAttribute = QStringLiteral("version");
const QString PathAttribute = QStringLiteral("path");
const QString TypeAttribute = QStringLiteral("type");
const QString SizeAttribute = QStringLiteral("size");
const QString Md5Attribute = QStringLiteral("md5");
const QString WidthAttribute = QStringLiteral("width");
const QString HeightAttribute = QStringLiteral("height");
const QString DurationAttribute = QStringLiteral("duration");
const QString PreviewAttribute = QStringLiteral("preview");
const QString SourceAttribute = QStringLiteral("source");
const QVersionNumber CatalogVersion(2, 0);

// An empty prefix stays empty, which parseAsset takes as "no prefix". The slash keeps neighbours
// apart: "img" would also match "img2/a.png", "img/" does not, and cutting it off leaves "a.png"
// without a leading slash.
QString withTrailingSlash(const QString &prefix)
{
    return prefix.isEmpty() || prefix.endsWith(u'/') ? prefix : prefix + u'/';
}

// Where an entry's bytes may come from: a server's catalogue may only name http(s)
// places; a catalogue file on disk may also name local files (such as the shared
// folder of downloaded archives). A relative source must stay below its folder.
bool isAllowedSource(const QUrl &url, const QUrl &baseUrl)
{
    // A URL that still has no scheme after resolving is judged by its decoded path, so an escaped
    // "%2F" counts as the slash it stands for.
    if (url.isRelative())
        return XArchivePaths::isSafeRelativePath(url.path(QUrl::FullyDecoded));
    return XArchivePaths::isRemoteUrl(url) || (baseUrl.isLocalFile() && url.isLocalFile());
}

// Text that is no whole number, or does not fit 32 bits such as "3000000000", gives 0. Negative
// numbers pass through; save() writes only values above 0.
qint32 toInt32(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok ? value : 0;
}

// "12.5" or an empty text gives 0, but "-5" gives -5, so callers have to check the range
// themselves.
qint64 toInt64(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// A number, null or missing key gives an empty string; nothing is converted to text.
QString jsonString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

qint64 jsonSize(const QJsonValue &value)
{
    // A number beyond 64 bits, or with a fraction, is no size: -1 has it refused.
    if (value.isDouble())
        return value.toInteger(-1);
    // Servers may send the size as text, "1048576" for instance. A missing or null size is 0, and
    // so is the text "12.5", whereas the number 12.5 gives -1.
    return value.isString() ? toInt64(value.toString()) : 0;
}

} // namespace

// Tries m_catalogDir and, with searchParents, up to two folders above it. A catalogue that is
// found but not private enough or not readable ends the search; one that opens but fails to parse
// lets it go on to the parent.
bool XArchive::load(bool searchParents)
{
    QDir folder = m_catalogDir;
    QString prefix = m_rootPath;
    const int folders = searchParents ? 3 : 1;
    for (int tried = 0; tried < folders; ++tried) {
        QString file = folder.absoluteFilePath(SealedCatalogFileName);
        // The sealed catalogue wins when both exist. The plain one is looked at only where the
        // policy permits it.
        if (!QFileInfo::exists(file) && m_policy->allowUnencrypted())
            file = folder.absoluteFilePath(CatalogFileName);
        if (QFileInfo::exists(file)) {
            XXmlReader reader(file, m_policy->privateToken());
            if (m_policy->allowPrivateOnly() && !reader.isPrivate()) {
                qWarning() << "[FAIL] only accept private assets:" << file;
                return false;
            }
            if (!reader.isValid()) {
                qWarning() << "[FAIL] fail to load assets:" << file;
                return false;
            }
            clear();
            prefix = withTrailingSlash(prefix);
            if (load(&reader, folderUrl(folder), prefix)) {
                // Folder and prefix are remembered only after a successful load, so a failed
                // search leaves both members as they were.
                m_catalogDir = folder;
                m_rootPath = prefix;
                return true;
            }
        }
        if (!folder.cdUp())
            break;
        // A parent's catalogue lists paths from its own folder. With the root at /data/a/b and the
        // catalogue in /data, the prefix becomes "a/b", and the entry "a/b/x.png" is stored as
        // "x.png".
        prefix = folder.relativeFilePath(m_rootDir.absolutePath());
    }
    return false;
}

// For a catalogue that did not come from m_catalogDir, such as a fetched one: baseUrl says what
// its entries resolve against, and an invalid one falls back to the catalogue folder.
bool XArchive::load(XXmlReader *reader, const QUrl &baseUrl)
{
    clear();
    return load(reader, baseUrl.isValid() ? baseUrl : folderUrl(m_catalogDir), withTrailingSlash(m_rootPath));
}

// Shared by the two loads above, which call clear() first. Entries are stored while reading, so
// some may already be in when damage further down makes this return false; readCatalog drops the
// whole archive then.
bool XArchive::load(XXmlReader *reader, const QUrl &baseUrl, const QString &prefix)
{
    if (!reader->readNextStartElement() || (reader->name() != AssetsElement && reader->name() != ArchiveElement)) {
        qWarning() << "[FAIL] assets xml does not contain assets or archive tag";
        return false;
    }
    // Leading numbers only ("2.0beta" is 2.0), and exactly two of them.
    const QVersionNumber version = QVersionNumber::fromString(reader->attributes().value(VersionAttribute));
    if (version != CatalogVersion) {
        qWarning() << "[FAIL] incompatible assets version (expect 2.0 ~ 2.0)";
        return false;
    }
    while (reader->readNextStartElement()) {
        if (reader->name() == AssetElement)
            parseAsset(reader, baseUrl, prefix);
        // parseAsset reads attributes only, so the reader still stands on the start tag. Skipping
        // to the matching end tag passes over children and unknown elements alike, and the next
        // turn sees a sibling.
        reader->skipCurrentElement();
    }
    // The loop above stops at the end tag of the root or at an error. Reading on brings out errors
    // that lie behind the root element.
    while (!reader->atEnd())
        reader->readNext();
    // A document that does not read to its end (cut off, an error page after the first
    // entries, a syntax error) lists only some of the assets; taken as complete, it
    // would count all the others as removed.
    if (reader->hasError() || !reader->isValid()) {
        qWarning() << "[FAIL] damaged assets xml, line:" << reader->lineNumber() << ":" << reader->errorString();
        return false;
    }
    return true;
}

// Turns one element into an asset. A refused entry costs only itself: the method returns without a
// result and the load goes on.
void XArchive::parseAsset(XXmlReader *reader, const QUrl &baseUrl, const QString &prefix)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    const QString written = attributes.value(PathAttribute).toString();
    // Entries outside the prefix belong to other folders under the same parent catalogue, so they
    // are passed over without a warning.
    if (!prefix.isEmpty() && !written.startsWith(prefix))
        return;
    const QString path = written.mid(prefix.size());
    if (path.isEmpty())
        return;
    if (!XArchivePaths::isSafeRelativePath(path)) {
        qWarning() << "[FAIL] refused asset path:" << written;
        return;
    }
    // Sizes are summed and compared with free space: a negative or absurd one is a lie.
    const qint64 size = toInt64(attributes.value(SizeAttribute).toString());
    if (!XArchive::isPlausibleSize(size)) {
        qWarning() << "[FAIL] refused asset size:" << size << "of:" << path;
        return;
    }
    const QString source = attributes.value(SourceAttribute).toString();
    // The written path is resolved, not the shortened one: the base is the catalogue's folder, and
    // from there the prefix is still part of the way.
    const QUrl url = source.isEmpty() ? PX::resolveUrl(written, baseUrl)
                                      : baseUrl.resolved(QUrl(source, QUrl::TolerantMode));
    if (!isAllowedSource(url, baseUrl)) {
        qWarning() << "[FAIL] refused asset source:" << url.toDisplayString(QUrl::RemoveUserInfo) << "of:" << path;
        return;
    }

    // assetRef comes after all the checks, so a refused entry never touches the list.
    Asset *asset = assetRef(path);
    asset->path = path;
    asset->type = attributes.value(TypeAttribute).toString();
    asset->size = size;
    asset->md5 = attributes.value(Md5Attribute).toString();
    asset->width = toInt32(attributes.value(WidthAttribute).toString());
    asset->height = toInt32(attributes.value(HeightAttribute).toString());
    asset->duration = PX::toDuration(attributes.value(DurationAttribute));
    asset->preview = attributes.value(PreviewAttribute).toString();
    asset->url = url;
    // A ".holder" stands in for a file that is not there yet; its time means nothing.
    if (url.isLocalFile() && !url.path().endsWith(QLatin1String(".holder")))
        asset->lastModified = QFileInfo(url.toLocalFile()).lastModified();
    m_contentHash.clear();
}

// Adds to the entries already held, without a clear(). Bad entries are skipped one by one and the
// result is true even if none was accepted. An element that is no object reads as an empty one and
// drops out for its empty path.
bool XArchive::load(const QJsonArray &list)
{
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        Asset asset;
        asset.path = jsonString(object, QStringLiteral("path"));
        asset.url = QUrl(jsonString(object, QStringLiteral("download_url")), QUrl::TolerantMode);
        asset.type = jsonString(object, QStringLiteral("type"));
        asset.size = jsonSize(object.value(QStringLiteral("size")));
        asset.md5 = jsonString(object, QStringLiteral("md5"));
        asset.width = object.value(QStringLiteral("width")).toInt(0);
        asset.height = object.value(QStringLiteral("height")).toInt(0);
        asset.duration = object.value(QStringLiteral("duration")).toInteger(0);
        asset.preview = jsonString(object, QStringLiteral("thumbnail"));
        if (asset.path.isEmpty())
            continue;
        if (!XArchivePaths::isSafeRelativePath(asset.path)) {
            qWarning() << "[FAIL] refused asset path:" << asset.path;
            continue;
        }
        if (!XArchive::isPlausibleSize(asset.size)) {
            qWarning() << "[FAIL] refused asset size:" << asset.size << "of:" << asset.path;
            continue;
        }
        // A missing download_url gives an invalid QUrl, and that entry is accepted without a
        // source. A relative URL is valid but not remote, so it is refused.
        if (asset.url.isValid() && !XArchivePaths::isRemoteUrl(asset.url)) {
            qWarning() << "[FAIL] refused asset source:" << asset.url.toDisplayString(QUrl::RemoveUserInfo)
                       << "of:" << asset.path;
            continue;
        }
        update(&asset, false);
    }
    return true;
}

// Writes to the root folder, wherever the catalogue was loaded from.
bool XArchive::save()
{
    const bool sealed = m_policy->encrypted();
    const QString file = m_rootDir.absoluteFilePath(sealed ? SealedCatalogFileName : CatalogFileName);
    XXmlWriter writer(file, m_policy->privateToken());
    writer.writeStartDocument();
    save(&writer, false);
    writer.writeEndDocument();
    if (!writer.commit())
        return false;
    // The entries were written relative to the root folder, so from here on the catalogue lies
    // there and needs no prefix. Both members change only after the commit succeeded.
    m_catalogDir = m_rootDir;
    m_rootPath.clear();
    return true;
}

// Attributes that are 0 or empty are left out, which loads back as the same value because the
// parser reads a missing number as 0.
bool XArchive::save(XXmlWriter *writer, bool withoutSources)
{
    const QUrl base = folderUrl(m_rootDir);
    writer->writeStartElement(AssetsElement);
    writer->writeAttribute(VersionAttribute, QStringLiteral("2.0"));
    for (const auto &[path, asset] : m_assets) {
        writer->writeStartElement(AssetElement);
        writer->writeAttribute(PathAttribute, asset->path);
        writer->writeAttribute(TypeAttribute, asset->type);
        if (asset->size > 0)
            writer->writeAttribute(SizeAttribute, asset->size);
        if (!asset->md5.isEmpty())
            writer->writeAttribute(Md5Attribute, asset->md5);
        if (asset->width > 0)
            writer->writeAttribute(WidthAttribute, asset->width);
        if (asset->height > 0)
            writer->writeAttribute(HeightAttribute, asset->height);
        if (asset->duration > 0)
            writer->writeAttribute(DurationAttribute, PX::formatDuration(asset->duration));
        if (!asset->preview.isEmpty())
            writer->writeAttribute(PreviewAttribute, asset->preview);
        if (!withoutSources && asset->url.isValid()) {
            const QUrl source = PX::relativeUrl(asset->url, base);
            // A file at its own place needs no source: "img/a.png" below the root has the relative
            // URL "img/a.png", equal to its path, and parseAsset rebuilds it from there. A file
            // elsewhere, as in the shared folder, gets one.
            if (source.toString() != asset->path)
                writer->writeAttribute(SourceAttribute, source);
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}
