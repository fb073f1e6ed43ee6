/*
 * Downloads one URL into a temporary file beside the target and renames it after a clean end and,
 * where an MD5 is given, a matching digest. Starting and stopping post steps to the network
 * dispatch queue; there startNow() creates a protocol whose signals record the sizes, save the
 * bytes and lead to onProtocalFinished(). That either renames the file or has it hashed in the
 * background, with the digest posted back to the queue. Stops, timeouts and errors during the
 * transfer go through abortDownload(), and an attached limit can pause, abort or reschedule the
 * transfer.
 */
#include "XFileDownload.h"

#include "PX.h"
#include "PXNumbers_p.h"
#include "XDispatch.h"
#include "XDownloadLimit.h"
#include "XFileDownloadProtocol.h"
#include "XFolderHandle_p.h"
#include "XHttpDownloadProtocol.h"
#include "XNetworkContext.h"
#include "XTransferTasks.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <utility>

namespace {

using XTransferTasks::Prefix;
using XTransferTasks::ResumeTag;
using XTransferTasks::StartTag;
using XTransferTasks::StopTag;
const QString SaveTag = QStringLiteral("download.save");
const QString TimeoutTag = QStringLiteral("download.timeout");
const QString RescheduleTag = QStringLiteral("download.reschedule");
const QString TemporarySuffix = QStringLiteral(".download");

const QString AbortedReason = QStringLiteral("download aborted");
const QString LimitReason = QStringLiteral("violate download limit");

constexpr qint64 DefaultIdleTimeoutMs = 5000;
constexpr int RangeNotSatisfiable = 416;
// No volume holds a file this large (4 PiB): a server that says so lies, and sums with
// such figures come near the end of 64 bits.
constexpr qint64 AbsurdFileSize = qint64(1) << 52;
const QString TooLargeReason = QStringLiteral("file larger than expected");

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// After these the temporary file is of no use for a resume.
bool spoilsTemporaryFile(int error, const QString &reason)
{
    // The error code alone does not tell: an incomplete download is InvalidArgument too, but its
    // bytes stay for a later resume, hence the look at the reason.
    return error == RangeNotSatisfiable || error == XFileDownload::FileAccess
        || (error == XFileDownload::InvalidArgument && reason == TooLargeReason);
}

} // namespace

XFileDownload::XFileDownload(QObject *parent)
    : XFileDownload(ProtocolFactory(), parent)
{
}

XFileDownload::XFileDownload(ProtocolFactory factory, QObject *parent)
    : QObject(parent)
    , m_queue(QSharedPointer<XDispatch>::create(XNetworkContext::instance()->dispatch()))
    , m_taskContext(new QObject)
    , m_protocolFactory(factory ? std::move(factory) : ProtocolFactory(&XHttpDownloadProtocol::create))
    , m_reservedFreeSpace(XDownloadLimit::reservedStorageSpace())
    , m_idleTimeout(DefaultIdleTimeoutMs)
{
    // Handlers connected with this object as context run on the network thread. It has no parent
    // because moveToThread() refuses an object that has one.
    m_taskContext->moveToThread(m_queue->thread());
}

XFileDownload::~XFileDownload()
{
    stopDownload();
    // Every step, and every connection of the protocol and the limit, hangs on the task
    // context: once it is gone on the network thread, nothing of this download runs any more.
    m_queue->sync(nullptr, [this] {
        releaseProtocol();
        // exchange() leaves null behind, so the delete after sync() does nothing once this step
        // has run.
        delete std::exchange(m_taskContext, nullptr);
    });
    // Still here only when the network thread has ended already.
    delete m_taskContext;
}

void XFileDownload::startDownload(const QUrl &url, const QString &targetPath, const QString &md5, bool resume)
{
    // The abort of an earlier download is posted ahead of the new start, which overwrites the URL,
    // the paths and the flags.
    stopDownload();
    m_queue->post(m_taskContext, StartTag,
                  [this, url, targetPath, md5, resume] { startNow(url, targetPath, md5, resume); });
}

// The abort itself is a step on the queue; it emits nothing when no transfer and no MD5 check is
// under way.
void XFileDownload::stopDownload()
{
    m_queue->remove(m_taskContext, Prefix, true);
    m_queue->post(m_taskContext, StopTag, [this] { abortDownload(Aborted, AbortedReason); });
}

void XFileDownload::setLimit(XDownloadLimit *limit, bool autoReschedule)
{
    // The QPointer turns null if the limit is destroyed before this step runs; the step then
    // attaches no limit.
    m_queue->post(m_taskContext, {}, [this, limit = QPointer<XDownloadLimit>(limit), autoReschedule] {
        attachLimit(limit, autoReschedule);
    });
}

void XFileDownload::setReservedFreeSpace(qint64 bytes)
{
    m_reservedFreeSpace.store(bytes);
}

void XFileDownload::setTimeout(qint64 msecs)
{
    m_idleTimeout.store(msecs);
    // A value below 1 switches the timeout off, for a running download too, as setupIdleTimer()
    // then only removes the pending step.
    if (m_running.load())
        setupIdleTimer(msecs);
}

void XFileDownload::setMaximumSize(qint64 bytes)
{
    m_maximumSize.store(bytes);
}

void XFileDownload::setConfinedFolder(const QString &folder)
{
    // Set this before startDownload(), since the steps on the network thread read the plain
    // member. With /data as working directory, "files/../media" becomes "/data/media"; an empty
    // folder lifts the confinement.
    m_confinedFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool XFileDownload::makeTemporaryFolder() const
{
    if (m_confinedFolder.isEmpty())
        return PX::makePath(QFileInfo(m_temporaryPath).absolutePath());
    // Only here does ofFile() get true, as the folder is made once at the start; the later steps
    // pass false.
    return XFolderHandle::ofFile(m_confinedFolder, m_temporaryPath, true, nullptr).isValid();
}

void XFileDownload::removeTemporaryFile() const
{
    if (m_confinedFolder.isEmpty()) {
        QFile::remove(m_temporaryPath);
        return;
    }
    QString name;
    XFolderHandle::ofFile(m_confinedFolder, m_temporaryPath, false, &name).remove(name);
}

// Returns the path the file ended up at, or an empty string on failure; finalizeDownload() picks
// the signal by that.
QString XFileDownload::renameTemporaryFile() const
{
    if (m_confinedFolder.isEmpty())
        return PX::renamePath(m_temporaryPath, m_targetPath);
    // The temporary file lies beside the target, in the one folder.
    QString temporaryName;
    const XFolderHandle folder = XFolderHandle::ofFile(m_confinedFolder, m_temporaryPath, false, &temporaryName);
    if (!folder.rename(temporaryName, QFileInfo(m_targetPath).fileName())) {
        qWarning() << "[FAIL] can't rename file" << m_temporaryPath << "->" << m_targetPath;
        return {};
    }
    return m_targetPath;
}

void XFileDownload::setFreeSpaceProbe(FreeSpaceProbe probe)
{
    m_freeSpaceProbe = std::move(probe);
}

// Runs before the file is removed, hashed or renamed. The null left in m_output makes the next
// saveDownload() open the file again and seek to the received count.
void XFileDownload::closeFile()
{
    if (!m_output)
        return;
    m_output->close();
    delete std::exchange(m_output, nullptr);
}

void XFileDownload::download(const QUrl &url, const QString &targetPath, const QString &md5, bool resume,
                             QObject *context, const Callback &callback)
{
    download(url, targetPath, md5, resume, nullptr, false, context, callback);
}

void XFileDownload::download(const QUrl &url, const QString &targetPath, const QString &md5, bool resume,
                             XDownloadLimit *limit, bool autoReschedule, QObject *context, const Callback &callback)
{
    // As a child of the context, the download is deleted with it if the context goes first.
    auto *download = new XFileDownload(context);
    // A limit that changes after the end may start the download again: only the first
    // result counts, and the download is gone after it.
    XTransferTasks::callBackOnce(download, &XFileDownload::downloadCompleted, &XFileDownload::downloadFailed, context,
                                 callback);
    // Posted ahead of the start, so that startNow() already finds the limit and respects its
    // download windows.
    download->setLimit(limit, autoReschedule);
    download->startDownload(url, targetPath, md5, resume);
}

QIODevice *XFileDownload::openFile(const QString &path)
{
    if (!m_confinedFolder.isEmpty()) {
        QString name;
        return XFolderHandle::ofFile(m_confinedFolder, path, false, &name).openFile(name);
    }
    // ReadWrite creates a missing file but keeps the content of an existing one, which a resume
    // builds on; WriteOnly alone would truncate it.
    auto *file = new QFile(path);
    // Unbuffered, so that a full disk shows in the write that hits it, not in a close.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        delete file;
        return nullptr;
    }
    return file;
}

QString XFileDownload::md5OfFile(const QString &path, qint64 size, std::atomic_bool &abort,
                                 const std::function<void(double)> &progress)
{
    Q_UNUSED(size)
    return QString::fromLatin1(PX::md5OfFile(path, abort, progress));
}

void XFileDownload::startNow(const QUrl &url, const QString &targetPath, const QString &md5, bool resume)
{
    // Both flags come before the checks: abortDownload() reports an error only for a download that
    // is running and not yet aborted, and the early exits below rely on that.
    m_running.store(true);
    m_aborted.store(false);
    m_url = url;
    m_targetPath = targetPath;
    m_md5 = md5;

    if (!url.isValid()) {
        abortDownload(InvalidArgument, QStringLiteral("source url is invalid: ") + url.toString());
        return;
    }
    if (targetPath.isEmpty()) {
        abortDownload(InvalidArgument, QStringLiteral("target path is empty"));
        return;
    }
    if (m_limit && m_limit->delayToStart() != 0) {
        rescheduleDownload();
        return;
    }
    // A reschedule silenced the failure signals; from here on they are reported again.
    m_quiet = false;
    if (!XNetworkContext::instance()->isAccessible()) {
        abortDownload(NetworkAccess, QStringLiteral("network is not accessable"));
        return;
    }

    const QFileInfo temporary(targetPath + TemporarySuffix);
    m_temporaryPath = temporary.absoluteFilePath();
    // Without its folder the file could never be written: say so before any data flow.
    if (!makeTemporaryFolder()) {
        qWarning() << "[FAIL] can't open file:" << m_temporaryPath;
        abortDownload(FileAccess, QStringLiteral("can't open file"));
        return;
    }
    // The average rate is measured from here. After a resume at 40 MB, 10 MB received in 5 s count
    // as 10 MB, not 50, so the old part causes no pauses.
    m_rateBaselineTime = now();
    m_rateBaselineBytes = 0;
    if (temporary.exists()) {
        if (resume)
            m_rateBaselineBytes = temporary.size();
        else
            removeTemporaryFile();
    }
    // -1 stands for "not known yet" until onProtocalStarted() stores the figures the protocol
    // reports.
    m_bytesReceived.store(-1);
    m_bytesTotal.store(-1);

    m_protocol = m_protocolFactory(this);
    if (m_limit)
        m_protocol->resetLimit(m_limit);
    // Connected before start(), so that no signal can be missed.
    connectProtocol();
    // The size of the kept temporary file is the offset to resume from; 0 asks for the whole file.
    m_protocol->start(url, m_rateBaselineBytes);
    // The first data may take twice the idle timeout, 10 s by default; after that each readyRead
    // sets the plain 5 s.
    setupIdleTimer(2 * m_idleTimeout.load());
}

void XFileDownload::connectProtocol()
{
    connect(m_protocol, &XFileDownloadProtocol::started, m_taskContext,
            [this](qlonglong offset, qlonglong total) { onProtocalStarted(offset, total); });
    connect(m_protocol, &XFileDownloadProtocol::readyRead, m_taskContext, [this] {
        onProtocalReadyRead();
        setupIdleTimer(m_idleTimeout.load());
    });
    connect(m_protocol, &XFileDownloadProtocol::finished, m_taskContext, [this](int error, const QString &reason) {
        // The timer must not outlive the transfer: firing during the MD5 check, it would abort a
        // download whose bytes are all there.
        setupIdleTimer(0);
        onProtocalFinished(error, reason);
    });
}

void XFileDownload::releaseProtocol()
{
    if (!m_protocol)
        return;
    // Cut off first, so that late signals of the old protocol reach no handler. It is deleted
    // later rather than at once because this also runs inside its own finished signal.
    m_protocol->disconnect(m_taskContext);
    m_protocol->deleteLater();
    m_protocol = nullptr;
}

void XFileDownload::setupIdleTimer(qint64 msecs)
{
    if (msecs < 1) {
        m_queue->remove(m_taskContext, TimeoutTag);
        return;
    }
    m_queue->postUniqueLater(m_taskContext, TimeoutTag, msecs,
                             [this] { abortDownload(IdleTimeout, QStringLiteral("download timeouted")); });
}

// A maximum of 0 or less means none was set, which leaves only the general bound.
qint64 XFileDownload::sizeBound() const
{
    const qint64 maximum = m_maximumSize.load();
    return maximum > 0 ? std::min(maximum, AbsurdFileSize) : AbsurdFileSize;
}

void XFileDownload::onProtocalStarted(qint64 offset, qint64 total)
{
    if (offset < 0 || total < 0 || offset > AbsurdFileSize || total > AbsurdFileSize) {
        abortDownload(InvalidArgument, QStringLiteral("invalid file size: %1 from %2").arg(total).arg(offset));
        return;
    }
    // A total of 0 passes here; saveDownload() then holds the received bytes to the same bound.
    if (total > sizeBound() || offset > sizeBound()) {
        qWarning() << "[FAIL] file larger than expected:" << total << ">" << sizeBound() << ":" << m_url;
        abortDownload(InvalidArgument, TooLargeReason);
        return;
    }
    // The sum saturates because a wrapped, negative one would pass as available. On false the
    // download is already aborted, so nothing is left to do here.
    if (!ensureFreeSpace(PXNumbers::saturatingAdd(total, m_reservedFreeSpace.load())))
        return;
    if (offset > 0) {
        qInfo() << "resume download" << m_targetPath << "from" << offset;
    } else if (!m_output) {
        // The server sends the whole file again: nothing of an older, perhaps longer,
        // temporary file may survive behind the new bytes.
        removeTemporaryFile();
    }
    // Stored only after the checks. saveDownload() seeks to this offset when it opens the file and
    // counts on from it.
    m_bytesReceived.store(offset);
    m_bytesTotal.store(total);
}

bool XFileDownload::ensureFreeSpace(qint64 bytes)
{
    const QString folder = QFileInfo(m_targetPath).absolutePath();
    // A confined download made its folder at the start, through the folder handle.
    if (m_confinedFolder.isEmpty() && !QFileInfo::exists(folder))
        PX::makePath(folder);
    qint64 available = freeBytes(folder);
    if (available >= bytes)
        return true;
    // A slot connected directly can make room before the second measurement; only if that falls
    // short too does the download fail.
    Q_EMIT freeSpaceRequired(bytes);
    available = freeBytes(folder);
    if (available >= bytes)
        return true;
    qWarning() << "[FAIL] free space required:" << bytes << "available:" << available;
    abortDownload(StorageSpace, QStringLiteral("free space required: %1, available: %2").arg(bytes).arg(available));
    return false;
}

qint64 XFileDownload::freeBytes(const QString &folder) const
{
    if (m_freeSpaceProbe)
        return m_freeSpaceProbe(folder);
    // Gives -1 when the folder belongs to no valid volume, which ensureFreeSpace() treats as too
    // little room.
    return QStorageInfo(folder).bytesAvailable();
}

void XFileDownload::onProtocalReadyRead()
{
    if (m_aborted.load() || !m_running.load() || !m_protocol)
        return;
    const qint64 received = m_bytesReceived.load();
    // Without a limit, or before the offset is known, there is no rate to judge and the bytes are
    // saved at once.
    if (received < 0 || !m_limit) {
        saveDownload();
        return;
    }
    const qint64 delay = m_limit->delayToRead(now() - m_rateBaselineTime, received - m_rateBaselineBytes);
    // Negative means that the download window has closed while the transfer was running.
    if (delay < 0) {
        if (m_autoReschedule)
            rescheduleDownload();
        else
            abortDownload(DownloadLimit, LimitReason);
        return;
    }
    // New data replaces a save still waiting, with a pause worked out afresh. Nothing is lost: the
    // unread bytes stay in the protocol until the next readAll().
    m_queue->remove(m_taskContext, SaveTag);
    if (delay == 0)
        saveDownload();
    else
        m_queue->postLater(m_taskContext, SaveTag, delay, [this] { saveDownload(); });
}

void XFileDownload::saveDownload()
{
    // Checked again because a delayed save can run after the download has ended.
    if (m_aborted.load() || !m_running.load() || !m_protocol)
        return;
    const QByteArray bytes = m_protocol->readAll();
    if (bytes.isEmpty())
        return;
    // A server that sends more than the file may have is stopped at the first surplus
    // byte, before any of it is written.
    if (bytes.size() > sizeBound() - std::max<qint64>(m_bytesReceived.load(), 0)) {
        // With a bound of 1000 and 900 bytes received, 100 more still fit; 101 end up here.
        qWarning() << "[FAIL] file larger than expected:" << m_url << "->" << m_targetPath;
        abortDownload(InvalidArgument, TooLargeReason);
        return;
    }

    // Opened with the first bytes, so after onProtocalStarted() has settled the offset and removed
    // a stale file.
    if (!m_output) {
        m_output = openFile(m_temporaryPath);
        if (!m_output) {
            qWarning() << "[FAIL] can't open file:" << m_temporaryPath;
            abortDownload(FileAccess, QStringLiteral("can't open file"));
            return;
        }
        const qint64 offset = m_bytesReceived.load();
        if (offset != 0 && !m_output->seek(offset)) {
            qWarning() << "[FAIL] can't seek file:" << m_temporaryPath << "to:" << offset;
            abortDownload(FileAccess, QStringLiteral("can't seek file"));
            return;
        }
    }
    // A short write counts as a failure as well. FileAccess makes abortDownload() remove the
    // temporary file, so no later resume builds on it.
    if (m_output->write(bytes) != bytes.size()) {
        qWarning() << "[FAIL] can't write file:" << m_temporaryPath;
        abortDownload(FileAccess, QStringLiteral("can't write file"));
        return;
    }
    // fetch_add() returns the old count, so the size is added once more for the signal: 4096 plus
    // 1024 new bytes reports 5120.
    const qint64 received = m_bytesReceived.fetch_add(bytes.size()) + bytes.size();
    Q_EMIT downloadProgress(received, m_bytesTotal.load(), false);
}

void XFileDownload::onProtocalFinished(int error, const QString &reason)
{
    int result = error;
    QString message = reason;
    // A pause for the rate cap may have held back the last bytes. They are saved now without
    // delay, since the protocol is released below.
    if (error == 0 && m_protocol && !m_protocol->atEnd()) {
        m_queue->remove(m_taskContext, SaveTag);
        saveDownload();
    }
    // A server may end a reply cleanly short of the size it announced; such a file must
    // not take the target's name.
    const qint64 received = m_bytesReceived.load();
    const qint64 total = m_bytesTotal.load();
    // A total of 0 or -1 gives nothing to compare with. With 900 of 1000 bytes the download fails,
    // but the file stays, so a resume can fetch the other 100.
    if (result == 0 && total > 0 && received >= 0 && received < total) {
        result = InvalidArgument;
        message = QStringLiteral("incomplete download: %1 of %2 bytes").arg(received).arg(total);
    }

    // False when an abort came first, be it from the last save above or from the stop() in
    // abortDownload(). The outcome is settled then, and only the cleanup remains.
    const bool wasRunning = m_running.exchange(false);
    closeFile();
    releaseProtocol();
    if (!wasRunning || m_quiet)
        return;
    if (spoilsTemporaryFile(result, message))
        removeTemporaryFile();

    if (result != 0) {
        qWarning() << "[FAIL] download failed, error:" << result << ":" << message << ":" << m_url << "->"
                   << m_targetPath;
        Q_EMIT downloadFailed(result, message);
        return;
    }
    qInfo() << "[DOWNLOADED]" << m_url << "->" << m_targetPath;
    if (m_md5.isEmpty())
        finalizeDownload();
    else
        verifyInBackground();
}

void XFileDownload::verifyInBackground()
{
    // Taken here and not in the background job, so that an abort arriving before the job has begun
    // waits for it as well.
    m_verificationGate.acquire();
    m_verifying = true;
    XDispatch::runInBackground(this, [this] {
        const QString digest = md5OfFile(m_temporaryPath, m_bytesTotal.load(), m_aborted, [this](double fraction) {
            // Emitted on the background thread; the flag true tells these reports from those of
            // the transfer.
            if (fraction < 1.0)
                Q_EMIT downloadProgress(m_bytesReceived.load(), m_bytesTotal.load(), true);
        });
        // Queued before the gate opens, so that whoever waits at the gate (an abort, the
        // destructor) finds the result already queued and can settle it.
        m_queue->post(m_taskContext, ResumeTag, [this, digest] { onVerified(digest); });
        m_verificationGate.release();
    });
}

void XFileDownload::onVerified(const QString &digest)
{
    // An abort has settled this check already.
    if (!std::exchange(m_verifying, false))
        return;
    // Compared as exact text, so the expected digest must use the same letter case as md5OfFile().
    // The digest of an aborted check does not get this far.
    if (digest == m_md5) {
        qInfo() << "[VERIFIED]" << m_targetPath;
        finalizeDownload();
        return;
    }
    removeTemporaryFile();
    qWarning() << "[FAIL] fail to verify file:" << m_targetPath << "expect-md5:" << m_md5 << "got-md5:" << digest;
    Q_EMIT downloadFailed(InvalidArgument, QStringLiteral("invalid md5"));
}

void XFileDownload::finalizeDownload()
{
    const QString path = renameTemporaryFile();
    if (path.isEmpty())
        Q_EMIT downloadFailed(InvalidArgument, QStringLiteral("can't rename file"));
    else
        Q_EMIT downloadCompleted(path);
}

void XFileDownload::abortDownload(int error, const QString &reason)
{
    // Only the first abort after a start counts; startNow() clears the flag. A write error is thus
    // not followed by a second failure from the stop it causes.
    if (m_aborted.exchange(true))
        return;
    closeFile();
    if (spoilsTemporaryFile(error, reason))
        removeTemporaryFile();
    // A running MD5 check sees the flag, stops and opens the gate.
    m_verificationGate.acquire();
    // Only the wait mattered, and the next check needs the gate again. As the wait blocks the
    // network thread, the background job may post to this queue but must not wait for it.
    m_verificationGate.release();

    // onProtocalFinished() has cleared m_running before the check began, so without this branch an
    // abort during the check would go unreported.
    if (std::exchange(m_verifying, false)) {
        // The check's own result, queued or still to come, is void now.
        if (!m_quiet)
            Q_EMIT downloadFailed(Aborted, AbortedReason);
        return;
    }
    if (!m_running.exchange(false))
        return;
    // Stopped only after m_running is cleared: a finished signal that follows then cleans up
    // without reporting a second result.
    if (m_protocol)
        m_protocol->stop();
    if (error != 0 && !m_quiet)
        Q_EMIT downloadFailed(error, reason);
}

void XFileDownload::rescheduleDownload()
{
    m_queue->remove(m_taskContext, Prefix, true);
    m_queue->post(m_taskContext, {}, [this] {
        // Keeps the abort posted by stopDownload() from showing up as a failure, as the download
        // is only interrupted.
        m_quiet = true;
        stopDownload();
        // With the window opening in 2 hours this is 7,200,000 ms; with the limit gone it is 0 and
        // the restart is due at once. The restart asks for a resume, so the bytes saved so far are
        // kept.
        const qint64 delay = m_limit ? m_limit->delayToStart() : 0;
        m_queue->postLater(m_taskContext, RescheduleTag, delay,
                           [this] { startDownload(m_url, m_targetPath, m_md5, true); });
    });
}

void XFileDownload::attachLimit(XDownloadLimit *limit, bool autoReschedule)
{
    // Drops only the connections to this download; others may share the same limit.
    if (m_limit)
        m_limit->disconnect(m_taskContext);
    m_limit = limit;
    m_autoReschedule = autoReschedule;
    if (m_protocol)
        m_protocol->resetLimit(limit);
    if (!limit)
        return;
    // The limit may emit on another thread; with the task context as receiver the handlers still
    // run on the network thread.
    connect(limit, &XDownloadLimit::settingChanged, m_taskContext, [this] { onLimitSettingChanged(); });
    connect(limit, &XDownloadLimit::bytesPerSecChanged, m_taskContext, [this] { onLimitBytesPerSecChanged(); });
}

void XFileDownload::onLimitSettingChanged()
{
    if (!m_limit)
        return;
    // A running transfer that is still allowed goes on untouched; a changed cap is announced by
    // its own signal.
    if (m_limit->delayToStart() == 0 && m_protocol && m_protocol->isRunning())
        return;
    // Also reached after the transfer has ended: with rescheduling on, the last URL is then
    // started again.
    if (m_autoReschedule)
        rescheduleDownload();
    else
        abortDownload(DownloadLimit, LimitReason);
}

void XFileDownload::onLimitBytesPerSecChanged()
{
    // The average starts anew with the new cap. Otherwise a minute at 1000 bytes per millisecond
    // would count against a new cap of 100 and keep the pauses at 1 s long after the change.
    m_rateBaselineTime = now();
    const qint64 received = m_bytesReceived.load();
    // Before the transfer has started the count is -1, and the baseline set by startNow() stays.
    if (received >= 0)
        m_rateBaselineBytes = received;
    if (m_protocol)
        m_protocol->resetLimit(m_limit);
}
