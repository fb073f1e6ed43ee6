#include "MovrelAppUpdate.h"

#include "PX.h"
#include "XDownloadLimit.h"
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

constexpr int StorageSpaceError = -904;

// Why the package may not be installed; empty when it may. Nothing that was merely
// downloaded runs before the owner of the update key has vouched for it.
QString packageRefusal(const QString &packagePath, const QString &md5)
{
    if (packagePath.isEmpty() || !QFileInfo(packagePath).isFile())
        return QStringLiteral("no package");
    if (!md5.isEmpty() && PX::md5OfFile(packagePath) != md5.toLatin1())
        return QStringLiteral("the md5 does not match");
    return XPackageSignature::checkDetached(packagePath,
                                            packagePath + QString::fromLatin1(XPackageSignature::DetachedSuffix),
                                            XPackageSignature::updatePublicKey());
}

} // namespace

MovrelAppUpdate::MovrelAppUpdate(QObject *parent)
    : QObject(parent)
    , m_downloadFolder(QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)))
{
}

MovrelAppUpdate::~MovrelAppUpdate() = default;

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
    setState(StateUnknown);
    setStatus(StatusUnknown);
}

void MovrelAppUpdate::checkUpdate()
{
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
    m_targetPath = QDir(m_downloadFolder.toLocalFile()).filePath(fileName);
    if (QFileInfo::exists(m_targetPath)) {
        qInfo() << "[UPDATE] installer has been downloaded:" << m_targetPath;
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

void MovrelAppUpdate::installUpdate(const QStringList &extraParams)
{
    if (const QString refusal = packageRefusal(m_targetPath, m_md5); !refusal.isEmpty()) {
        qWarning() << "[FAIL] update package refused:" << m_targetPath << refusal;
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
    PX::makePath(path);
    QStorageInfo storage(path);
    if (storage.bytesAvailable() >= bytes)
        return true;
    Q_EMIT freeSpaceRequired(bytes);
    storage.refresh();
    if (storage.bytesAvailable() >= bytes)
        return true;
    Q_EMIT downloadFailed(StorageSpaceError, QStringLiteral("free space required: %1, available: %2")
                                                 .arg(bytes)
                                                 .arg(storage.bytesAvailable()));
    return false;
}
