#pragma once

#include "MovrelGlobal.h"

#include <QDateTime>
#include <QDir>
#include <QEnableSharedFromThis>
#include <QJsonArray>
#include <QJsonValue>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>

class XArchive;
class XPolicy;
class XXmlReader;
class XXmlWriter;

using XArchivePtr = QSharedPointer<XArchive>;

// The catalogue of a folder of asset files: one record per file with its type, size,
// MD5, picture size, play time, preview and the URL its bytes come from. It is built by
// walking the folder, read from and written to the folder's catalogue file ("assets.xml",
// or the sealed "assets.xxml", as the policy says), read from a server's JSON list, and
// merged from other catalogues. Per-device variants of an asset ("img/{lang}.png+de")
// are picked through named selectors.
//
// Asset paths are relative to the root folder. Entries of catalogues read from files or
// servers whose path could leave the folder (absolute, "..", empty parts) are refused,
// and so are sources that a server may not point at (see load()).
//
// No lock: one thread at a time. The policy is not owned and must outlive the archive.
class MOVREL_EXPORT XArchive : public QEnableSharedFromThis<XArchive>
{
public:
    struct Asset
    {
        QString path;
        QString type;
        qint64 size = 0;
        QString md5;
        qint32 width = 0;
        qint32 height = 0;
        qint64 duration = 0;
        QString preview;
        QUrl url;
        QDateTime lastModified;
    };
    using Selectors = QMap<QString, QStringList>;

    // Entries of catalogues read from files or servers that claim a negative size or one
    // above this (1 TiB) are refused.
    static constexpr qint64 MaxAssetSize = qint64(1) << 40;

    static inline const QString CatalogFileName = QStringLiteral("assets.xml");
    static inline const QString SealedCatalogFileName = QStringLiteral("assets.xxml");

    // The root folder is `path` inside `folder` (the folder itself for an empty path);
    // the catalogue file is looked for in `folder`.
    XArchive(XPolicy *policy, const QDir &folder, const QString &path = {});
    ~XArchive();
    Q_DISABLE_COPY_MOVE(XArchive)

    XPolicy *policy() const { return m_policy; }
    QDir rootDir() const { return m_rootDir; }
    QDir catalogDir() const { return m_catalogDir; }
    QString rootPath() const { return m_rootPath; }

    // Finds the catalogue file in the catalogue folder (and, with searchParents, in the
    // two folders above it) and reads it; on success the catalogue folder and the root
    // path move to where it was found.
    bool load(bool searchParents);
    // Clears, then reads an open catalogue with the root path as prefix; baseUrl (or the
    // catalogue folder) resolves relative sources.
    bool load(XXmlReader *reader, const QUrl &baseUrl);
    // Reads entries starting with prefix (cut off) into the records present. Sources
    // must be http(s); only a local base (a catalogue file on disk) may also name local
    // files. A document that does not read to its end (syntax error, cut off) is false:
    // part of a list must never pass for all of it.
    bool load(XXmlReader *reader, const QUrl &baseUrl, const QString &prefix);
    // A server's JSON list; "download_url" must be http(s) (or missing: the file in the
    // root folder).
    bool load(const QJsonArray &list);
    // Writes the catalogue file into the root folder, which becomes the catalogue folder.
    bool save();
    // Writes the root element (the caller starts and ends the document).
    bool save(XXmlWriter *writer, bool withoutSources);
    // Records every asset file below the root folder; symbolic links and hidden files are
    // left out, nothing is removed.
    bool scan(bool deep);
    // Takes the other archive's records in under prefix.
    bool merge(const QString &prefix, const XArchivePtr &other);

    // The record of the path, or of the variant the selectors pick for it.
    Asset *get(const QString &path) const;
    // The record with exactly this path, made when missing; null for an empty path.
    Asset *assetRef(const QString &path);
    Asset *update(const QString &path, const QString &type, const QUrl &url, qint64 size, const QString &md5,
                  bool deep);
    Asset *update(const Asset *asset, bool deep);
    bool updateFileInfo(Asset *asset, const QUrl &url, qint64 size, const QString &md5, bool deep);
    bool updateMetaData(Asset *asset);
    void remove(const QString &path);
    void clear();
    // Every record's path, in path order.
    QStringList paths() const;
    qsizetype count() const { return qsizetype(m_assets.size()); }
    bool isEmpty() const { return m_assets.empty(); }

    // A name that changes whenever the selected records change.
    QString contentHash();
    bool isSelected(const Asset *asset) const;
    static Selectors deviceSelectors();
    void setSelectors(const Selectors &selectors);
    Selectors selectors() const { return m_selectors; }

    QUrl resolveUrl(const QString &path) const;
    QString resolveLocalFile(const QString &path) const;
    QString resolveQml(const QJsonValue &value) const;

    static bool isImageType(const QString &type);
    static bool isAudioType(const QString &type);
    static bool isVideoType(const QString &type);
    static bool isFontType(const QString &type);
    static bool isSharableAsset(const QString &path, const QString &type);
    // Not negative and not above MaxAssetSize.
    static bool isPlausibleSize(qint64 size) { return size >= 0 && size <= MaxAssetSize; }

    // The folder's URL with a trailing "/".
    static QUrl folderUrl(const QDir &folder);

private:
    void parseAsset(XXmlReader *reader, const QUrl &baseUrl, const QString &prefix);
    QUrl fileUrl(const QString &path) const;

    XPolicy *m_policy;
    QDir m_rootDir;
    QDir m_catalogDir;
    QString m_rootPath;
    QString m_contentHash;
    Selectors m_selectors;
    // std::map orders by QString's operator<: case-sensitive UTF-16 code units.
    std::map<QString, std::unique_ptr<Asset>> m_assets;
};
