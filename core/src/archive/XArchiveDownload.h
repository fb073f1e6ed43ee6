#pragma once

#include "XArchive.h"
#include "XFileDownload.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>

class XDispatch;
class XDownloadLimit;
class XPolicy;

// Makes a local folder a copy of a remote asset catalogue: fetches the catalogue (XML,
// or a JSON list), compares it with the folder's own, downloads the missing and changed
// assets one at a time (checking the MD5 of files already there), puts the new files in
// place only once every asset has arrived, deletes every other file of the folder and
// writes the new catalogue. Pictures, sounds, videos and fonts are kept once per MD5 in a
// shared folder that several archives may use. The folder must be dedicated to the archive.
//
// A catalogue is outside input: its URL must be http(s), and an asset that would land
// outside the archive and shared folders (after symbolic links) is refused and skipped.
//
// Every step runs on a child queue of the network context's queue; the public operations
// post steps and may be called from any thread; the signals come from the network thread.
class MOVREL_EXPORT XArchiveDownload : public QObject
{
    Q_OBJECT

public:
    using UrlResolver = std::function<QUrl(const QString &path)>;
    using CatalogCallback = std::function<void(int error, const QString &reason, const XArchivePtr &catalog)>;

    // Times an asset may stall (idle timeout) and be asked for again before the
    // synchronisation fails.
    static constexpr int MaxIdleRetries = 5;
    // Bounds of a catalogue from a server: its file (8 MiB) and its entries. A larger
    // one fails the synchronisation with -902.
    static constexpr qint64 MaxCatalogSize = 8 * 1024 * 1024;
    static constexpr qsizetype MaxCatalogEntries = 100000;

    explicit XArchiveDownload(XPolicy *policy, QObject *parent = nullptr);
    XArchiveDownload(XPolicy *policy, XFileDownload::ProtocolFactory factory, QObject *parent = nullptr);
    ~XArchiveDownload() override;

    // Fetches the catalogue at the URL (a folder URL means its "assets.xml") and
    // synchronises the archive folder with it, with the device's selectors.
    void startDownload(const QUrl &catalogUrl, const QDir &archiveDir, const QDir &sharedDir);
    // Synchronises with a catalogue at hand, with its own selectors.
    void startDownload(const XArchivePtr &catalog, const QDir &archiveDir, const QDir &sharedDir);
    // As above; the resolver (default: the catalogue's resolveUrl) says where each asset's
    // bytes come from.
    void startDownloadAssets(const XArchivePtr &catalog, const QDir &archiveDir, const QDir &sharedDir,
                             const UrlResolver &resolver);
    // Ends a running synchronisation with -901; the files of the folder stay as they were.
    void stopDownload();
    // For asset downloads started afterwards; the catalogue fetch uses none.
    void setLimit(XDownloadLimit *limit, bool autoReschedule);
    void setTimeout(qint64 msecs);

Q_SIGNALS:
    void downloadProgress(qlonglong bytesCompleted, qlonglong bytesTotal, bool verbose);
    void downloadCompleted();
    void downloadFailed(int err, const QString &reason);
    // The catalogue file and every asset file the folder will hold, before anything is
    // downloaded.
    void assetsFound(const QSet<QString> &assetFiles);
    void freeSpaceRequired(qlonglong bytes);

private:
    void start(const QUrl &catalogUrl);
    void downloadAssetCatalog(const QUrl &catalogUrl, const QDir &folder, const CatalogCallback &callback);
    XArchivePtr readCatalog(const QString &file, bool isJson, const QUrl &source) const;
    void processAssets(const XArchivePtr &catalog);
    QString localPathOf(const XArchive::Asset &asset, const XArchive &local) const;
    bool isAllowedTarget(const QString &localPath);
    bool hasNoLinkBelow(const QString &root, const QString &relative);
    void processDownload();
    void verifyInBackground(const QString &path, const QString &file);
    void onVerified(const QString &path, const QString &file, const QString &digest);
    void processDownload(const QString &path, const QUrl &source, const QString &target);
    void onAssetFailed(const QString &path, const QUrl &source, int error, const QString &reason);
    void processDownloadLater(bool report);
    void finishDownload(int error, const QString &message);
    bool putNewFilesInPlace();
    void removeUnusedFiles(const QDir &folder, const QSet<QString> &keptFiles);
    void resetDownload();
    bool ensureFreeSpace(const QDir &folder, qint64 bytes);
    XFileDownload *makeTransfer(bool sealed, const QString &root);
    // The archive or shared folder the file lies below by its text; empty for neither.
    QString rootOf(const QString &file) const;
    static void removeBelow(const QString &root, const QString &file);
    void dropCurrentDownload();

    QDir m_archiveDir;
    QDir m_sharedDir;
    XPolicy *m_policy;
    XFileDownload::ProtocolFactory m_protocolFactory;
    UrlResolver m_resolver;
    QSharedPointer<XDispatch> m_queue;
    QObject *const m_queueContext;
    XArchivePtr m_newCatalog;
    QStringList m_pending;
    QSet<QString> m_sealedPaths;
    QPointer<XFileDownload> m_currentDownload;
    QMap<QString, QString> m_newFiles;
    QSet<QString> m_keptFiles;
    QHash<QString, int> m_idleRetries;
    // Folders below the archive and shared folders found to be no symbolic link, this run.
    QSet<QString> m_plainFolders;
    std::atomic<qint64> m_bytesTotal{0};
    std::atomic<qint64> m_bytesCompleted{0};
    std::atomic_bool m_running{false};
    std::atomic_bool m_stopping{false};
    QSemaphore m_verificationGate{1};
    XDownloadLimit *m_limit = nullptr;
    qint64 m_timeout = 5000;
    bool m_autoReschedule = true;
};
