/*
 * Takes an application update from check to installation, with m_state deciding which answers
 * still count. checkUpdate() asks the subclass, whose answer reaches onFound() or onResult();
 * startDownload() then fetches the detached signature and after it the package, both through
 * fetch() and with one current downloader at a time; installUpdate() examines the package before
 * handing it to onInstallUpdate(). The check must come before the download, because onFound() sets
 * the package URL and target path that the later steps use.
 */
#include "MovrelAppUpdate.h"

#include "PX.h"
#include "XDownloadLimit.h"
#include "XEnvironment.h"
#include "XFileDownload.h"
#include "XNetworkContext.h"
#include "XPackageSignature.h"
#include "XPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtDebug>

namespace {

// Room the program's own volume needs before a package download starts.
constexpr qint64 RequiredFreeSpace = 300 * 1024 * 1024;
constexpr qint64 IdleTimeoutMs = 30000;

QString signaturePath(const QString &packagePath)
{
    return packagePath + QString::fromLatin1(XPackageSignature::DetachedSuffix);
}

QUrl signatureUrl(const QUrl &packageUrl)
{
    // Only the path changes, so a query stays behind the suffix. The path is taken in encoded form
    // and set in a mode that accepts it, as a %20 would otherwise have its percent sign encoded
    // again.
    QUrl url = packageUrl;
    url.setPath(signaturePath(packageUrl.path(QUrl::FullyEncoded)), QUrl::TolerantMode);
    return url;
}

// Why the package may not be installed; empty when it may. Nothing that was merely
// downloaded runs before the owner of the update key has vouched for it.
QString packageRefusal(const QString &packagePath, const QString &md5)
{
    if (packagePath.isEmpty() || !QFileInfo(packagePath).isFile())
        return QStringLiteral("no package");
    // An empty MD5 skips only this comparison; the signature is checked either way.
    if (!md5.isEmpty() && PX::md5OfFile(packagePath) != md5.toLatin1())
        return QStringLiteral("the md5 does not match");
    return XPackageSignature::checkDetached(packagePath, signaturePath(packagePath),
                                            XPackageSignature::updatePublicKey());
}

} // namespace

MovrelAppUpdate::MovrelAppUpdate(QObject *parent)
    : QObject(parent)
    , m_downloadFolder(QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)))
{
}

// Quietly: a subclass's part is gone, and nobody is left to tell.
MovrelAppUpdate::~MovrelAppUpdate()
{
    if (!m_downloader)
        return;
    // Disconnected first, so that nothing emitted while stopping reaches a half-destroyed object.
    // The downloader has no parent and is deleted here.
    disconnect(m_downloader, nullptr, this, nullptr);
    m_downloader->stopDownload();
    delete m_downloader;
}

void MovrelAppUpdate::setDownloadFolder(const QUrl &folder)
{
    if (m_downloadFolder == folder)
        return;
    m_downloadFolder = folder;
    Q_EMIT downloadFolderChanged();
}

void MovrelAppUpdate::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void MovrelAppUpdate::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void MovrelAppUpdate::reset()
{
    stopDownload();
    setState(StateUnknown);
    setStatus(StatusUnknown);
}

void MovrelAppUpdate::checkUpdate()
{
    XPlatform::removeStaleUpdateFiles();
    // The state has to be set before the subclass is asked: an answer given within the call would
    // otherwise be dropped by onFound() or onResult().
    setState(StateChecking);
    setStatus(StatusUnknown);
    // The subclass may answer after this object is gone.
    const QPointer<MovrelAppUpdate> self(this);
    onCheckUpdate(
        [self](const QString &version, const QUrl &packageUrl, const QString &md5) {
            if (self)
                self->onFound(version, packageUrl, md5);
        },
        [self](Status status) {
            if (self)
                self->onResult(status);
        });
}

void MovrelAppUpdate::onFound(const QString &version, const QUrl &packageUrl, const QString &md5)
{
    // The first accepted answer leaves StateChecking, so a second one, or one arriving after
    // reset(), is ignored.
    if (m_state != StateChecking)
        return;
    // The package's name comes from the server and becomes a file of the download folder.
    const QString fileName = packageUrl.fileName(QUrl::FullyDecoded);
    if (!PX::isPlainFileName(fileName)) {
        qWarning() << "[FAIL] update package name refused:" << packageUrl;
        onResult(StatusOtherError);
        return;
    }
    m_packageUrl = packageUrl;
    m_md5 = md5;
    if (m_version != version) {
        m_version = version;
        Q_EMIT versionChanged();
    }
    // Fixed here for download and installation alike; a later setDownloadFolder() counts from the
    // next check.
    m_targetPath = QDir(m_downloadFolder.toLocalFile()).filePath(fileName);
    if (QFileInfo::exists(m_targetPath)) {
        qInfo() << "[UPDATE] installer has been downloaded:" << m_targetPath;
        // The status goes first, so that a slot on stateChanged() already reads the matching one.
        setStatus(StatusNewVersionDownloaded);
        setState(StateDownloaded);
    } else {
        setStatus(StatusNewVersionAvailable);
        setState(StateChecked);
    }
}

void MovrelAppUpdate::onResult(Status status)
{
    if (m_state != StateChecking)
        return;
    setStatus(status);
    setState(status == StatusUpToDate ? StateCompleted : StateFailed);
}

void MovrelAppUpdate::startDownload(bool autoReschedule)
{
    // This looks at the program's own volume and not the download folder's. It comes before
    // stopDownload(), so a refusal by itself leaves a running download and the state untouched.
    if (!ensureFreeSpace(XEnvironment::applicationDirPath(), RequiredFreeSpace))
        return;
    stopDownload();
    setState(StateDownloading);
    m_autoReschedule = autoReschedule;
    // The signature is small and fetched whole each time; the package then resumes.
    m_fetchingSignature = true;
    fetch(signatureUrl(m_packageUrl), signaturePath(m_targetPath), QString(), false);
}

void MovrelAppUpdate::fetch(const QUrl &url, const QString &targetPath, const QString &md5, bool resume)
{
    auto *downloader = new XFileDownload;
    // The space was checked here for the whole application volume.
    downloader->setReservedFreeSpace(0);
    downloader->setLimit(XNetworkContext::instance()->downloadLimit(), m_autoReschedule);
    downloader->setTimeout(IdleTimeoutMs);
    // Signals of a downloader that was let go may still be on their way.
    connect(downloader, &XFileDownload::downloadFailed, this, [this, downloader](int err, const QString &reason) {
        if (downloader == m_downloader)
            onDownloadFailed(err, reason);
    });
    connect(downloader, &XFileDownload::downloadCompleted, this, [this, downloader] {
        if (downloader == m_downloader)
            onDownloadCompleted();
    });
    connect(downloader, &XFileDownload::downloadProgress, this,
            [this, downloader](qlonglong bytesReceived, qlonglong bytesTotal) {
                if (downloader == m_downloader && m_state == StateDownloading && !m_fetchingSignature)
                    Q_EMIT downloadProgress(bytesReceived, bytesTotal);
            });
    // Set before the start, because the slots above ignore a downloader that is not the current
    // one.
    m_downloader = downloader;
    downloader->startDownload(url, targetPath, md5, resume);
}

void MovrelAppUpdate::stopDownload()
{
    if (!m_downloader)
        return;
    // After a new check the state is no longer StateDownloading and is left alone, although the
    // old downloader is still let go.
    if (m_state == StateDownloading)
        setState(StateUnknown);
    releaseDownloader();
}

// The downloader may be the sender of the signal being handled, so it goes later.
void MovrelAppUpdate::releaseDownloader()
{
    disconnect(m_downloader, nullptr, this, nullptr);
    m_downloader->stopDownload();
    m_downloader->deleteLater();
    m_downloader = nullptr;
}

// A download that ends after the state moved on (a new check, say) reports nothing.
void MovrelAppUpdate::onDownloadCompleted()
{
    // Has to come before the second fetch(), which puts its own downloader into m_downloader;
    // released afterwards, the package transfer would be the one stopped.
    releaseDownloader();
    if (m_state != StateDownloading)
        return;
    if (m_fetchingSignature) {
        // First of two passes: with the flag cleared, the package's own completion takes the path
        // below and its progress is passed on.
        m_fetchingSignature = false;
        fetch(m_packageUrl, m_targetPath, m_md5, true);
        return;
    }
    Q_EMIT downloadCompleted();
    setState(StateDownloaded);
}

void MovrelAppUpdate::onDownloadFailed(int err, const QString &reason)
{
    if (m_state == StateDownloading) {
        const QUrl failed = m_fetchingSignature ? signatureUrl(m_packageUrl) : m_packageUrl;
        qWarning() << "[FAIL] can't download from:" << failed << "error:" << err << ":" << reason;
        Q_EMIT downloadFailed(err, reason);
        setState(StateFailed);
    }
    releaseDownloader();
}

void MovrelAppUpdate::installUpdate(const QStringList &extraParams)
{
    if (const QString refusal = packageRefusal(m_targetPath, m_md5); !refusal.isEmpty()) {
        qWarning() << "[FAIL] update package refused:" << m_targetPath << refusal;
        // Every refusal ends with this status, a missing file or a differing MD5 included; the log
        // holds the exact reason.
        setStatus(StatusSignatureInvalid);
        setState(StateFailed);
        return;
    }
    setState(StateInstalling);
    const QPointer<MovrelAppUpdate> self(this);
    onInstallUpdate(m_targetPath, extraParams, [self](State state) {
        if (self)
            self->setState(state);
    });
}

void MovrelAppUpdate::onInstallUpdate(const QString &packagePath, const QStringList &extraParams, DoneCallback done)
{
    done(XPlatform::installApplicationUpdate(packagePath, extraParams, true) ? StateCompleted : StateFailed);
}

bool MovrelAppUpdate::isDelayed() const
{
    return XNetworkContext::instance()->downloadLimit()->delayToStart() != 0;
}

bool MovrelAppUpdate::ensureFreeSpace(const QString &folder, qint64 bytes)
{
    const QString path = QFileInfo(folder).absoluteFilePath();
    // The folder has to exist, since QStorageInfo finds no volume for a missing path and then
    // reports -1 bytes.
    PX::makePath(path);
    QStorageInfo storage(path);
    if (storage.bytesAvailable() >= bytes)
        return true;
    // A directly connected slot can make room before the second look; a queued one runs too late
    // for it. With 300 MiB needed and 200 free, a slot that clears 150 lets the call return true.
    Q_EMIT freeSpaceRequired(bytes);
    // The figures are cached from construction and would not show the freed space.
    storage.refresh();
    if (storage.bytesAvailable() >= bytes)
        return true;
    Q_EMIT downloadFailed(XFileDownload::StorageSpace, QStringLiteral("free space required: %1, available: %2")
                                                 .arg(bytes)
                                                 .arg(storage.bytesAvailable()));
    return false;
}
