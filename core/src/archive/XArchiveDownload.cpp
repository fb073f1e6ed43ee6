/*
 * Brings a folder in line with a catalogue: it compares the listed assets with the files on disk,
 * transfers what is missing one file at a time, and swaps the results in at the end. Starts, stops
 * and settings post tasks to m_queue, and only hashing runs in the background. processAssets plans
 * the run and fills m_pending; processDownload then handles one path a round, and
 * processDownloadLater posts the next. A run ends in finishDownload, while resetDownload, reached
 * through a stop, clears its state for the next one.
 */
#include "XArchiveDownload.h"

#include "PX.h"
#include "PXNumbers_p.h"
#include "XArchivePaths_p.h"
#include "XDispatch.h"
#include "XDownloadLimit.h"
#include "XFolderHandle_p.h"
#include "XNetworkContext.h"
#include "XPolicy.h"
#include "XSealFileDownload.h"
#include "XSealReader.h"
#include "XTransferTasks.h"
#include "XXmlReader.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

using XTransferTasks::Prefix;
using XTransferTasks::ResumeTag;
using XTransferTasks::StartTag;
using XTransferTasks::StopTag;
const QString AssetsTag = QStringLiteral("download.assets");
const QString NextTag = QStringLiteral("download.next");

// Pause before each round of processDownload, retries included.
constexpr qint64 NextAssetDelayMs = 100;

// An asset "a.png" is fetched as "a.png-new" and renamed only when the whole run has succeeded;
// "a.png-new.download" is the name of an unfinished transfer.
const QString NewSuffix = QStringLiteral("-new");
const QString TransferSuffix = QStringLiteral(".download");

// Matches "A.qml", "A.qmlc" and "A.qml.bak", but not "A.qmltypes". removeUnusedFiles deletes
// matching files even when the catalogue lists them.
bool isQmlFile(const QString &name)
{
    return name.endsWith(QLatin1String(".qml")) || name.endsWith(QLatin1String(".qmlc"))
        || name.contains(QLatin1String(".qml."));
}

// The folder by its absolute path without "." or "..": the targets made from it can
// then be told to lie below it by their text.
QDir cleanFolder(const QDir &folder)
{
    return QDir(QDir::cleanPath(folder.absolutePath()));
}

// Lower-case hexadecimal, 32 digits.
bool isMd5Text(const QString &text)
{
    return text.size() == 32
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

// The leading dot matters: removeUnusedFiles passes over names that begin with one, so the fetched
// catalogue outlives the clean-up.
QString fetchedCatalogName(bool isJson, bool sealed)
{
    if (isJson)
        return sealed ? QStringLiteral(".download.xjson") : QStringLiteral(".download.json");
    return sealed ? QStringLiteral(".download.xxml") : QStringLiteral(".download.xml");
}

} // namespace

XArchiveDownload::XArchiveDownload(XPolicy *policy, QObject *parent)
    : XArchiveDownload(policy, {}, parent)
{
}

// m_queueContext is taken from m_queue, and members are initialised in the order of their
// declaration, so m_queue has to be declared first. The context is the parent of the transfers and
// the receiver of their signals.
XArchiveDownload::XArchiveDownload(XPolicy *policy, XFileDownload::ProtocolFactory factory, QObject *parent)
    : QObject(parent)
    , m_policy(policy)
    , m_protocolFactory(std::move(factory))
    , m_queue(QSharedPointer<XDispatch>::create(XNetworkContext::instance()->dispatch()))
    , m_queueContext(m_queue->context())
{
}

// Queued tasks capture this, the stop task among them, so the queue is worked off before the
// members go.
XArchiveDownload::~XArchiveDownload()
{
    stopDownload();
    m_queue->sync(nullptr, {});
}

// The stop has to come first. It removes waiting tasks, which would include a start posted before
// it, and its own task clears the state and m_stopping before the start task runs.
void XArchiveDownload::startDownload(const QUrl &catalogUrl, const QDir &archiveDir, const QDir &sharedDir)
{
    stopDownload();
    m_queue->post(nullptr, StartTag, [this, catalogUrl, archiveDir, sharedDir] {
        m_archiveDir = cleanFolder(archiveDir);
        m_sharedDir = cleanFolder(sharedDir);
        start(catalogUrl);
    });
}

void XArchiveDownload::startDownload(const XArchivePtr &catalog, const QDir &archiveDir, const QDir &sharedDir)
{
    stopDownload();
    startDownloadAssets(catalog, archiveDir, sharedDir, {});
}

// Does not stop anything itself, because start() comes through here in the middle of its own run.
// A null catalogue is let through and reported by processAssets.
void XArchiveDownload::startDownloadAssets(const XArchivePtr &catalog, const QDir &archiveDir, const QDir &sharedDir,
                                           const UrlResolver &resolver)
{
    UrlResolver sources = resolver;
    // The lambda holds its own pointer to the catalogue, so the sources can be looked up until
    // resetDownload drops m_resolver.
    if (!sources && catalog)
        sources = [catalog](const QString &path) { return catalog->resolveUrl(path); };
    m_queue->post(nullptr, AssetsTag, [this, catalog, archiveDir, sharedDir, sources] {
        m_archiveDir = cleanFolder(archiveDir);
        m_sharedDir = cleanFolder(sharedDir);
        m_resolver = sources;
        processAssets(catalog);
    });
}

// The flag is set at once, not in the task, so that a hash or a long list in progress notices it;
// then the waiting tasks are removed and the rest of the stop is queued.
void XArchiveDownload::stopDownload()
{
    m_stopping.store(true);
    m_queue->remove(nullptr, Prefix, true);
    m_queue->post(nullptr, StopTag, [this] {
        // Waits for a hash still running in the background, which holds the gate until it is done.
        // resetDownload clears m_stopping, and a hash that outlived this point could deliver its
        // result into the next run.
        m_verificationGate.acquire();
        m_verificationGate.release();
        // Reports the abort only if a run is on; otherwise finishDownload returns at once and just
        // the reset takes effect.
        finishDownload(XFileDownload::Aborted, QStringLiteral("download aborted by user"));
        resetDownload();
    });
}

// Reaches the transfers of assets created from then on; one in progress keeps the limit it started
// with. The task has no tag, so the removal by Prefix in a stop does not match it.
void XArchiveDownload::setLimit(XDownloadLimit *limit, bool autoReschedule)
{
    m_queue->post(nullptr, {}, [this, limit, autoReschedule] {
        m_limit = limit;
        m_autoReschedule = autoReschedule;
    });
}

// Unlike the limit, the timeout is also handed to the transfer in progress.
void XArchiveDownload::setTimeout(qint64 msecs)
{
    m_queue->post(nullptr, {}, [this, msecs] {
        m_timeout = msecs;
        if (m_currentDownload)
            m_currentDownload->setTimeout(msecs);
    });
}

void XArchiveDownload::start(const QUrl &catalogUrl)
{
    // Set before the first check, because finishDownload stays silent while m_running is false and
    // a failure here would go unreported.
    m_running.store(true);
    if (!ensureFreeSpace(m_archiveDir, XDownloadLimit::reservedStorageSpace()))
        return;
    downloadAssetCatalog(catalogUrl, m_archiveDir, [this](int error, const QString &reason, const XArchivePtr &catalog) {
        if (error != 0) {
            // A refused URL calls this back before downloadAssetCatalog has returned, so the end
            // of the run is posted and not called from inside it.
            m_queue->post(nullptr, {}, [this, error, reason] { finishDownload(error, reason); });
            return;
        }
        // The selectors decide which entries isSelected accepts when processAssets goes through
        // the list.
        if (catalog)
            catalog->setSelectors(XArchive::deviceSelectors());
        UrlResolver sources;
        if (catalog)
            sources = [catalog](const QString &path) { return catalog->resolveUrl(path); };
        startDownloadAssets(catalog, m_archiveDir, m_sharedDir, sources);
    });
}

// Calls back with an error, or with error 0 and the catalogue. Error 0 speaks only for the
// transfer: the catalogue is null if the file could not be read.
void XArchiveDownload::downloadAssetCatalog(const QUrl &catalogUrl, const QDir &folder, const CatalogCallback &callback)
{
    // The catalogue says where every byte of the folder comes from: only a server may
    // hand it out, never a local or other kind of URL.
    if (!XArchivePaths::isRemoteUrl(catalogUrl)) {
        qWarning() << "[FAIL] refused assets catalog url:" << catalogUrl.toDisplayString(QUrl::RemoveUserInfo);
        callback(XFileDownload::InvalidArgument, QStringLiteral("invalid assets catalog url"), {});
        return;
    }
    const QString name = catalogUrl.fileName(QUrl::FullyDecoded);
    const bool isJson = name.endsWith(QLatin1String(".json"));
    // A URL whose file name ends in ".json" or ".xml" is fetched as it is. Anything else is taken
    // as a folder: ".../app" leads to the file CatalogFileName inside it. A query is not part of
    // the name.
    const QUrl source = isJson || name.endsWith(QLatin1String(".xml"))
                            ? catalogUrl
                            : PX::resolveUrl(XArchive::CatalogFileName, PX::baseUrl(catalogUrl, true));
    const bool sealed = m_policy->encrypted();
    const QString target = folder.absoluteFilePath(fetchedCatalogName(isJson, sealed));

    XFileDownload *download = makeTransfer(sealed, folder.absolutePath());
    // Nothing declares the size of a catalogue beforehand, so a fixed limit stands where an asset
    // has its listed size.
    download->setMaximumSize(MaxCatalogSize);
    m_currentDownload = download;
    connect(download, &XFileDownload::downloadFailed, m_queueContext,
            [this, download, catalogUrl, callback](int error, const QString &reason) {
                qWarning() << "[FAIL] can't download assets catalog from" << catalogUrl.toDisplayString(QUrl::RemoveUserInfo)
                           << "error:" << error << ":" << reason;
                // The transfer is detached before the callback, which may lead on to the next
                // step, and is deleted later because its own signal is still being delivered.
                dropCurrentDownload();
                download->deleteLater();
                callback(error, reason, {});
            });
    connect(download, &XFileDownload::downloadCompleted, m_queueContext,
            [this, download, isJson, source, callback](const QString &file) {
                dropCurrentDownload();
                download->deleteLater();
                callback(0, QString(), readCatalog(file, isJson, source));
            });
    download->startDownload(source, target, QString(), false);
}

// Returns null on failure. An XML catalogue without entries is accepted, but an empty JSON list is
// not, since any unexpected document also ends up as an empty list.
XArchivePtr XArchiveDownload::readCatalog(const QString &file, bool isJson, const QUrl &source) const
{
    XArchivePtr catalog(new XArchive(m_policy, m_archiveDir));
    if (!isJson) {
        XXmlReader reader(file, m_policy->privateToken());
        // Entries resolve against the file fetched, so a folder URL without its trailing
        // "/" still finds the assets beside its catalogue.
        if (catalog->load(&reader, source))
            return catalog;
        qWarning() << "[FAIL] can't load assets xml from" << m_archiveDir.absolutePath();
        return {};
    }

    QJsonValue value;
    if (m_policy->encrypted()) {
        XSealReader reader(file, m_policy->privateToken());
        value = reader.isValid() ? PX::toJsonValue(reader.readAll()) : QJsonValue();
    } else {
        value = PX::loadJsonValue(file);
    }
    // Takes both a bare array and an object that carries the array as "data".
    const QJsonArray list = value.isObject() ? value.toObject().value(QStringLiteral("data")).toArray() : value.toArray();
    if (list.isEmpty() || !catalog->load(list)) {
        qWarning() << "[FAIL] can't load assets json from" << m_archiveDir.absolutePath() << "json:"
                   << PX::formatJsonValue(value, true);
        return {};
    }
    return catalog;
}

// Plans the run: gives each selected asset a target and a "-new" name, lists it in m_newCatalog
// and m_pending, and adds up the bytes. Nothing is transferred until the free space has been
// checked.
void XArchiveDownload::processAssets(const XArchivePtr &catalog)
{
    // A run started without a stop before it must not inherit the files of the last one.
    m_pending.clear();
    m_sealedPaths.clear();
    m_newFiles.clear();
    m_idleRetries.clear();
    m_plainFolders.clear();
    m_bytesTotal.store(0);
    m_bytesCompleted.store(0);
    m_running.store(true);
    if (!catalog) {
        finishDownload(XFileDownload::InvalidArgument, tr("No asset from data source"));
        return;
    }
    if (catalog->count() > MaxCatalogEntries) {
        qWarning() << "[FAIL] too many assets:" << catalog->count() << ">" << MaxCatalogEntries;
        finishDownload(XFileDownload::InvalidArgument, QStringLiteral("too many assets: %1").arg(catalog->count()));
        return;
    }

    // Both folders must exist before any target can be checked against them.
    PX::makePath(m_archiveDir.absolutePath());
    PX::makePath(m_sharedDir.absolutePath());
    m_newCatalog.reset(new XArchive(m_policy, m_archiveDir));
    // What the folder holds is read from its own or a parent's catalogue. Where plain files are
    // allowed, a scan takes its place if that fails.
    XArchive local(m_policy, m_archiveDir);
    if (!local.load(true) && m_policy->allowUnencrypted())
        local.scan(false);

    m_keptFiles.clear();
    // The catalogue's own file goes in first. This spares it in the clean-up, and an entry that
    // names it meets the check for known targets below and is not transferred.
    m_keptFiles.insert(m_archiveDir.absoluteFilePath(m_policy->encrypted() ? XArchive::SealedCatalogFileName
                                                                            : XArchive::CatalogFileName));
    qint64 reusableBytes = 0;
    qint64 replacedBytes = 0;
    qint64 partialBytes = 0;
    for (const QString &path : catalog->paths()) {
        // A stop must not wait for the whole list.
        if (m_stopping.load())
            return;
        const XArchive::Asset *remote = catalog->get(path);
        if (!catalog->isSelected(remote))
            continue;
        if (!XArchive::isPlausibleSize(remote->size)) {
            qWarning() << "[FAIL] refused asset size:" << remote->size << "of:" << path;
            continue;
        }
        const XArchive::Asset *known = local.get(path);
        // Compares two records, not the file itself; its content is hashed later by
        // verifyInBackground.
        const bool unchanged = known && known->md5 == remote->md5 && known->size == remote->size;
        const QString localPath = localPathOf(*remote, local);
        if (!isAllowedTarget(localPath)) {
            qWarning() << "[FAIL] refused asset outside the archive folder:" << path;
            continue;
        }
        XArchive::Asset copy = *remote;
        // The new catalogue points to the local file, and processDownload reads the target back
        // from this URL. The place to fetch from comes from m_resolver.
        copy.url = QUrl::fromLocalFile(localPath);
        // Two assets with the same content share one file: "a/logo.png" and "b/logo.png" with
        // equal MD5 and suffix can meet in the shared folder. The second is listed but neither
        // fetched nor counted.
        if (m_keptFiles.contains(localPath)) {
            m_newCatalog->update(&copy, false);
            continue;
        }
        // Remains of a transfer begun for the older version hold other content and must not be
        // mixed with the new one.
        if (known && !unchanged) {
            removeBelow(rootOf(localPath), localPath + TransferSuffix);
            removeBelow(rootOf(localPath), localPath + NewSuffix + TransferSuffix);
        }
        m_keptFiles.insert(localPath);
        // A sealed target changes two later steps: the hash is taken through XSealReader, and
        // makeTransfer picks the sealing transfer.
        if (localPath.endsWith(QLatin1String(".xxml")))
            m_sealedPaths.insert(path);
        const QFileInfo existing(localPath);
        if (existing.exists()) {
            if (XArchive::isSharableAsset(path, remote->type) || unchanged)
                reusableBytes = PXNumbers::saturatingAdd(reusableBytes, remote->size);
            else
                replacedBytes = PXNumbers::saturatingAdd(replacedBytes, existing.size());
        }
        const QString newFile = localPath + NewSuffix;
        m_newFiles.insert(path, newFile);
        if (const QFileInfo partial(newFile); partial.exists())
            partialBytes = PXNumbers::saturatingAdd(partialBytes, partial.size());
        // Files that are already there are queued as well, so that their content gets hashed
        // before they count as complete.
        m_pending.append(path);
        m_bytesTotal.store(PXNumbers::saturatingAdd(m_bytesTotal.load(), remote->size));
        m_newCatalog->update(&copy, false);
    }

    // Listeners get the final names only; the "-new" names join the set afterwards.
    Q_EMIT assetsFound(m_keptFiles);
    for (const QString &newFile : std::as_const(m_newFiles))
        m_keptFiles.insert(newFile);

    // Having nothing to fetch is a success: finishDownload still writes the new catalogue and
    // cleans the folder.
    if (m_pending.isEmpty()) {
        finishDownload(0, QString());
        return;
    }
    // Every term is 0 or more: the sums saturate, and the difference of two of them
    // cannot leave 64 bits.
    const qint64 toFetch = PXNumbers::saturatingAdd(m_bytesTotal.load(), replacedBytes)
        - PXNumbers::saturatingAdd(partialBytes, reusableBytes);
    // With a total of 100 MB, 10 MB to be replaced, 5 MB partly there and 60 MB reusable, toFetch
    // is 110 - 65 = 45 MB; the reserve comes on top.
    const qint64 needed = PXNumbers::saturatingAdd(toFetch, XDownloadLimit::reservedStorageSpace());
    if (ensureFreeSpace(m_sharedDir, needed))
        processDownloadLater(false);
}

// The order of the cases decides. An unchanged asset stays in the file it already has, a sharable
// one is named by its MD5, a plain "ui/main.xml" becomes "ui/main.xxml" under an encrypting
// policy, and the rest keep their path in the archive folder.
QString XArchiveDownload::localPathOf(const XArchive::Asset &asset, const XArchive &local) const
{
    if (const XArchive::Asset *known = local.get(asset.path);
        known && known->md5 == asset.md5 && known->size == asset.size) {
        const QString file = local.resolveLocalFile(asset.path);
        if (!file.isEmpty() && QFileInfo::exists(file))
            return file;
    }
    const QString suffix = QFileInfo(asset.path).suffix();
    // The shared folder names files by their content: without a true MD5 there is no
    // such name, and the asset stays in the archive folder.
    if (XArchive::isSharableAsset(asset.path, asset.type) && isMd5Text(asset.md5))
        return m_sharedDir.absoluteFilePath(asset.md5 + u'.' + suffix);
    if (m_policy->encrypted() && suffix == QLatin1String("xml"))
        return m_archiveDir.absoluteFilePath(asset.path.chopped(4) + QStringLiteral(".xxml"));
    return m_archiveDir.absoluteFilePath(asset.path);
}

// rootOf compares text only, so a path like "/data/app/../x" has to be refused before it, although
// it begins with the folder's name.
bool XArchiveDownload::isAllowedTarget(const QString &localPath)
{
    // The target and the names the transfer writes beside it must all lie below one of
    // the two folders, with no symbolic link on the way or in their place. Each folder
    // on the way is looked at once a run, so the check grows with the list, no faster.
    if (QDir::cleanPath(localPath) != localPath)
        return false;
    const QString root = rootOf(localPath);
    return !root.isEmpty() && hasNoLinkBelow(root, localPath.mid(root.size() + 1));
}

// For "a/b/c.png" this looks at root/a and root/a/b, then at the four names of the file. Only
// folders found to be no link are remembered, and one that does not exist yet counts among them.
bool XArchiveDownload::hasNoLinkBelow(const QString &root, const QString &relative)
{
    const qsizetype lastSlash = relative.lastIndexOf(u'/');
    for (qsizetype slash = relative.indexOf(u'/'); slash >= 0 && slash <= lastSlash;
         slash = relative.indexOf(u'/', slash + 1)) {
        const QString folder = root + u'/' + relative.left(slash);
        if (m_plainFolders.contains(folder))
            continue;
        if (QFileInfo(folder).isSymLink())
            return false;
        m_plainFolders.insert(folder);
    }
    const QString file = root + u'/' + relative;
    const QStringList written{file, file + NewSuffix, file + NewSuffix + TransferSuffix, file + TransferSuffix};
    return std::none_of(written.begin(), written.end(), [](const QString &name) { return QFileInfo(name).isSymLink(); });
}

// One round of the run: takes the next path and either counts it, has it verified or fetches it.
// Each of these ways leads to another round or to finishDownload.
void XArchiveDownload::processDownload()
{
    if (m_pending.isEmpty() || !m_newCatalog) {
        finishDownload(0, QString());
        return;
    }
    // Returns without a report, because the stop task that follows does the reporting.
    if (m_stopping.load())
        return;

    const QString path = m_pending.takeFirst();
    const XArchive::Asset *asset = m_newCatalog->get(path);
    const QUrl source = m_resolver ? m_resolver(path) : QUrl();
    const QString target = asset->url.toLocalFile();
    const QString newFile = m_newFiles.value(path);

    if (source.isLocalFile() && source.toLocalFile() == target) {
        // The catalogue says the file is already where it belongs; a catalogue must not
        // list a file that is not there.
        if (!QFileInfo(target).isFile()) {
            qWarning() << "[FAIL] missing local asset:" << path << "at:" << target;
            finishDownload(XFileDownload::FileAccess, QStringLiteral("missing local asset: %1").arg(path));
            return;
        }
        // No "-new" file was written for this asset, so its name must go, or putNewFilesInPlace
        // would try to rename a file that does not exist.
        m_newFiles.remove(path);
        m_bytesCompleted += asset->size;
        processDownloadLater(true);
        return;
    }
    // A "-new" file left by an earlier run comes before the old target: if its MD5 fits, only the
    // rename remains to be done.
    const QString present = QFileInfo::exists(newFile) ? newFile : target;
    if (QFileInfo::exists(present)) {
        verifyInBackground(path, present);
        return;
    }
    processDownload(path, source, newFile);
}

void XArchiveDownload::verifyInBackground(const QString &path, const QString &file)
{
    // Taken here and not in the background task. Otherwise a stop could find the gate free before
    // the hash has begun, and reset the run beneath it.
    m_verificationGate.acquire();
    // Looked up on the queue and passed by value, so that the background task does not read
    // m_sealedPaths while the queue may change it.
    const bool sealed = m_sealedPaths.contains(path);
    const QString token = m_policy->privateToken();
    XDispatch::runInBackground(this, [this, path, file, sealed, token] {
        const PX::Progress progress = [this](double) {
            Q_EMIT downloadProgress(m_bytesCompleted.load(), m_bytesTotal.load(), true);
        };
        QString digest;
        // The catalogue's MD5 is compared with the content as XSealReader delivers it, not with
        // the sealed bytes on disk. An unreadable file leaves the digest empty, which matches no
        // declared MD5.
        if (sealed) {
            XSealReader reader(file, token);
            if (reader.isValid())
                digest = QString::fromLatin1(PX::md5OfStream(&reader, 0, m_stopping, progress));
        } else {
            digest = QString::fromLatin1(PX::md5OfFile(file, m_stopping, progress));
        }
        // A stop cuts the hash short, so a digest taken under it says nothing and is not passed
        // on.
        if (!m_stopping.load())
            m_queue->post(nullptr, ResumeTag, [this, path, file, digest] { onVerified(path, file, digest); });
        // Must stay last: a stop waiting at the gate goes on from here, and the destructor may
        // follow, so no member can be used after it.
        m_verificationGate.release();
    });
}

void XArchiveDownload::onVerified(const QString &path, const QString &file, const QString &digest)
{
    // A stop can slip in between the background check and the post. This task then runs after the
    // reset and finds no catalogue.
    if (m_stopping.load() || !m_newCatalog)
        return;
    const XArchive::Asset *asset = m_newCatalog->get(path);
    if (digest == asset->md5) {
        // A match at the target needs no rename. A match in the "-new" file keeps its entry, so
        // that it is moved into place at the end.
        if (file == asset->url.toLocalFile())
            m_newFiles.remove(path);
        m_bytesCompleted += asset->size;
        processDownloadLater(true);
        return;
    }
    // The content differs, so it is fetched into the "-new" file; an old target stays usable until
    // the run is complete.
    processDownload(path, m_resolver ? m_resolver(path) : QUrl(), m_newFiles.value(path));
}

// Fetches one asset, or merely records it if its source is a local file. Both ways add the
// declared size to m_bytesCompleted, since finishDownload compares that sum with the declared
// total.
void XArchiveDownload::processDownload(const QString &path, const QUrl &source, const QString &target)
{
    if (m_stopping.load())
        return;
    const XArchive::Asset *asset = m_newCatalog->get(path);
    if (source.isLocalFile()) {
        // Described where it lies, not copied; the clean-up must then spare it.
        const QFileInfo file(source.toLocalFile());
        if (!file.isFile()) {
            qWarning() << "[FAIL] missing local asset:" << path << "at:" << file.filePath();
            finishDownload(XFileDownload::FileAccess, QStringLiteral("missing local asset: %1").arg(path));
            return;
        }
        m_newFiles.remove(path);
        m_keptFiles.insert(file.absoluteFilePath());
        // Read before the update, which replaces the entry's size with 0; the count still needs
        // the declared one.
        const qint64 size = asset->size;
        m_newCatalog->update(path, asset->type, source, 0, QString(), true);
        m_bytesCompleted += size;
        processDownloadLater(true);
        return;
    }
    if (!XNetworkContext::instance()->isAccessible()) {
        finishDownload(XFileDownload::NetworkAccess,
                       QStringLiteral("download aborted because network is not accessible"));
        return;
    }

    // The transfer is confined to this folder, so a target outside both folders cannot be written
    // and ends the run.
    const QString root = rootOf(target);
    if (root.isEmpty()) {
        finishDownload(XFileDownload::FileAccess, QStringLiteral("can't open file"));
        return;
    }
    const bool sealed = m_sealedPaths.contains(path);
    XFileDownload *download = makeTransfer(sealed, root);
    m_currentDownload = download;
    // Copied for the handler, which runs later and should not depend on the entry still being
    // there.
    const qint64 size = asset->size;
    connect(download, &XFileDownload::downloadFailed, m_queueContext,
            [this, download, path, source](int error, const QString &reason) {
                dropCurrentDownload();
                download->deleteLater();
                onAssetFailed(path, source, error, reason);
            });
    connect(download, &XFileDownload::downloadCompleted, m_queueContext,
            [this, download, path, size](const QString &file) {
                dropCurrentDownload();
                download->deleteLater();
                m_bytesCompleted += size;
                m_keptFiles.insert(file);
                // The transfer reports the file it has written, and putNewFilesInPlace renames
                // exactly that one.
                m_newFiles.insert(path, file);
                processDownloadLater(true);
            });
    connect(download, &XFileDownload::downloadProgress, m_queueContext,
            [this](qlonglong received, qlonglong, bool verbose) {
                // The bytes of finished assets plus those of the current one, so the progress runs
                // over the whole list and not per file.
                Q_EMIT downloadProgress(m_bytesCompleted.load() + received, m_bytesTotal.load(), verbose);
            });
    // Not a byte beyond what the catalogue declares (an undeclared size: the largest
    // plausible one).
    download->setMaximumSize(size > 0 ? size : XArchive::MaxAssetSize);
    download->setLimit(m_limit, m_autoReschedule);
    download->setTimeout(m_timeout);
    download->startDownload(source, target, asset->md5, !sealed);
}

// Only idle timeouts are retried, counted per path from 0. If MaxIdleRetries were 3, the first
// three timeouts would put the path back at the front and the fourth would end the run, as any
// other error does at once.
void XArchiveDownload::onAssetFailed(const QString &path, const QUrl &source, int error, const QString &reason)
{
    const QString from = source.toDisplayString(QUrl::RemoveUserInfo);
    if (error == XFileDownload::IdleTimeout && ++m_idleRetries[path] <= MaxIdleRetries) {
        qInfo() << "[RETRY] download timeouted, retry download" << path << "from" << from;
        m_pending.prepend(path);
        processDownloadLater(false);
        return;
    }
    qWarning() << "[FAIL] can't download" << path << "from" << from << "error:" << error << ":" << reason;
    finishDownload(error, reason);
}

// The next round is posted, not called: the stack does not grow with the list, and a stop can
// remove the round by its tag while it waits.
void XArchiveDownload::processDownloadLater(bool report)
{
    if (report)
        Q_EMIT downloadProgress(m_bytesCompleted.load(), m_bytesTotal.load(), true);
    m_queue->postLater(nullptr, NextTag, NextAssetDelayMs, [this] { processDownload(); });
}

// The exchange lets only the first caller of a run through, so a failure followed by a stop is
// reported once.
void XArchiveDownload::finishDownload(int error, const QString &message)
{
    if (!m_running.exchange(false))
        return;
    if (m_currentDownload) {
        XFileDownload *download = m_currentDownload;
        // Detached before it is stopped, so that signals the stop sets off do not come back into
        // this run.
        dropCurrentDownload();
        download->stopDownload();
        download->deleteLater();
    }
    if (error != 0) {
        qWarning() << "[FAIL] download failed, error:" << error << ":" << message;
        Q_EMIT downloadFailed(error, message);
        return;
    }
    const qint64 completed = m_bytesCompleted.load();
    const qint64 total = m_bytesTotal.load();
    // Guards the clean-up below: with 200 of 300 bytes accounted for, the run fails here and the
    // old files stay.
    if (completed < total) {
        qWarning() << "[FAIL] download finished with receiving all data:" << completed << "<" << total;
        Q_EMIT downloadFailed(XFileDownload::Aborted,
                              QStringLiteral("download aborted, received: %1 < %2").arg(completed).arg(total));
        return;
    }
    // The old files go only once the new ones are in place and the new catalogue is
    // written: whatever fails before leaves a folder whose catalogue lists files that
    // are there (renames only replace files, never take one away).
    if (!putNewFilesInPlace()) {
        Q_EMIT downloadFailed(XFileDownload::InvalidArgument, QStringLiteral("can't rename file"));
        return;
    }
    if (!m_newCatalog->save()) {
        qWarning() << "[FAIL] can't write assets catalog in" << m_archiveDir.absolutePath();
        Q_EMIT downloadFailed(XFileDownload::FileAccess, QStringLiteral("can't write assets catalog"));
        return;
    }
    // Only the archive folder is cleaned here; unused files in the shared folder are left alone.
    removeUnusedFiles(m_archiveDir, m_keptFiles);
    Q_EMIT downloadCompleted();
}

// m_newFiles holds just the assets that still need a rename. The first failure ends the loop;
// files renamed before it stay, and the others keep their "-new" name, which processDownload looks
// for in a later run.
bool XArchiveDownload::putNewFilesInPlace()
{
    for (auto file = m_newFiles.cbegin(); file != m_newFiles.cend(); ++file) {
        // The new file lies beside its target: one rename in their folder, reached without
        // following links.
        const QString target = m_newCatalog->get(file.key())->url.toLocalFile();
        QString newName;
        const XFolderHandle folder = XFolderHandle::ofFile(rootOf(target), file.value(), false, &newName);
        if (!folder.rename(newName, QFileInfo(target).fileName())) {
            qWarning() << "[FAIL] can't rename file" << file.value() << "->" << target;
            return false;
        }
    }
    return true;
}

// Files are matched by the text of their absolute path. Both the set and the folder must be in the
// cleaned form that cleanFolder gives, or a listed file would look unused.
void XArchiveDownload::removeUnusedFiles(const QDir &folder, const QSet<QString> &keptFiles)
{
    const QString root = folder.absolutePath();
    // Everything in the folder is deleted that the catalogue does not own: a mistaken
    // folder must never be the root, the home folder or a relative path.
    if (!XArchivePaths::isSaneArchiveFolder(root)) {
        qWarning() << "[FAIL] refused to clean the archive folder:" << root;
        return;
    }
    // No FollowSymlinks and NoSymLinks: links are neither deleted nor followed; hidden
    // folders are not entered.
    QDirIterator files(root, QDir::Files | QDir::Readable | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString name = files.fileName();
        if (name.startsWith(u'.'))
            continue;
        if (!isQmlFile(name) && keptFiles.contains(file))
            continue;
        if (!XArchivePaths::isInsideFolder(root, file))
            continue;
        removeBelow(root, file);
    }
}

// Returns the folder whose path, followed by "/", begins the file's path, or an empty string. For
// "/data/app" the file "/data/app/a.png" fits, while "/data/app2/a.png" and "/data/app/" itself do
// not.
QString XArchiveDownload::rootOf(const QString &file) const
{
    for (const QDir &folder : {m_archiveDir, m_sharedDir}) {
        const QString root = folder.absolutePath();
        if (file.size() > root.size() + 1 && file.startsWith(root) && file[root.size()] == u'/')
            return root;
    }
    return {};
}

// The result of the removal is not looked at, so a file that is already gone is no failure. The
// root must be one that contains the file; processAssets calls this only after isAllowedTarget has
// accepted the target.
void XArchiveDownload::removeBelow(const QString &root, const QString &file)
{
    QString name;
    XFolderHandle::ofFile(root, file, false, &name).remove(name);
}

// Runs in the stop task, once the gate has shown that no hash is left. Limit and timeout survive
// for the next run, and m_stopping goes last so that the run can begin.
void XArchiveDownload::resetDownload()
{
    m_newCatalog.reset();
    m_resolver = {};
    m_pending.clear();
    m_sealedPaths.clear();
    m_newFiles.clear();
    m_keptFiles.clear();
    m_idleRetries.clear();
    m_bytesTotal.store(0);
    m_bytesCompleted.store(0);
    m_running.store(false);
    m_stopping.store(false);
}

// On failure this ends the run itself, so callers only have to return.
bool XArchiveDownload::ensureFreeSpace(const QDir &folder, qint64 bytes)
{
    const QString path = folder.absolutePath();
    PX::makePath(path);
    qint64 available = QStorageInfo(path).bytesAvailable();
    if (available >= bytes)
        return true;
    // A directly connected listener can free space during this signal, which is why the space is
    // measured again right after it.
    Q_EMIT freeSpaceRequired(bytes);
    available = QStorageInfo(path).bytesAvailable();
    if (available >= bytes)
        return true;
    qWarning() << "[FAIL] free space required:" << bytes << "available:" << available;
    finishDownload(XFileDownload::StorageSpace,
                   QStringLiteral("free space required: %1, available: %2").arg(bytes).arg(available));
    return false;
}

// The caller keeps the result as m_currentDownload and has to delete it later; m_queueContext is
// merely its parent.
XFileDownload *XArchiveDownload::makeTransfer(bool sealed, const QString &root)
{
    XFileDownload *download = nullptr;
    if (sealed) {
        auto *sealedDownload = new XSealFileDownload(m_protocolFactory, m_queueContext);
        sealedDownload->setPolicy(m_policy);
        download = sealedDownload;
    } else {
        download = new XFileDownload(m_protocolFactory, m_queueContext);
    }
    // Every file is written through a handle of its folder, reached from the archive or
    // shared folder without following links, so that a folder swapped for a link after
    // the checks cannot redirect the write.
    download->setConfinedFolder(root);
    return download;
}

// Only cuts the signals to m_queueContext and forgets the pointer. Stopping and deleting are left
// to the caller, who must have kept a pointer of its own.
void XArchiveDownload::dropCurrentDownload()
{
    if (m_currentDownload)
        m_currentDownload->disconnect(m_queueContext);
    m_currentDownload = nullptr;
}
