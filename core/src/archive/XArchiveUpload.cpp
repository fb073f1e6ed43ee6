/*
 * Brings a remote store in line with a local catalogue: assets the store lacks, or holds with
 * another MD5 or size, are sent, then those missing locally are removed. The store is reached
 * through a delegate that answers by callback, and its answers are posted back to the queue that
 * carries the run's steps. processNext is the hub: it fills the free upload slots, then starts one
 * removal at a time, and ends the run when nothing is left; an asset that is done schedules it
 * again. Run numbers keep late steps and answers from acting on a newer run. finishArchive closes
 * a run, telling the store before the final signal goes out.
 */
#include "XArchiveUpload.h"

#include "XArchiveUploadDelegate.h"
#include "XDispatch.h"
#include "XFileUpload.h"
#include "XNetworkContext.h"

#include <QFileInfo>

#include <type_traits>

namespace {

const QString StartTag = QStringLiteral("upload.start");
const QString StopTag = QStringLiteral("upload.stop");
const QString NextTag = QStringLiteral("upload.next");
const QString ProcessTag = QStringLiteral("upload.process");
const QString RetryTag = QStringLiteral("upload.retry");
// stopUpload drops all waiting steps by this prefix. Answers from the store carry the other prefix
// and stay queued, so the final answer of a stopped run still gets through.
const QString TagPrefix = QStringLiteral("upload.");
const QString CallbackPrefix = QStringLiteral("callback.");
constexpr qint64 NextStepDelayMs = 5;
constexpr qint64 RetryDelayMs = 500;
// The uploader's own failures, as the network codes name them.
constexpr int Aborted = -901;
// Also ends a run whose catalogue or asset file is missing, whose store gives no catalogue, or
// whose store asks for one asset too often.
constexpr int InvalidArgument = -902;
constexpr int NetworkAccess = -905;

} // namespace

XArchiveUploadDelegate::~XArchiveUploadDelegate() = default;

XArchiveUpload::XArchiveUpload(XArchiveUploadDelegate *delegate, QObject *parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_queue(QSharedPointer<XDispatch>::create(XNetworkContext::instance()->dispatch()))
{
    // The connection is kept so that the destructor can cut it, since the lambda captures this
    // object. The handler posts with an empty tag, which the removal by prefix in stopUpload does
    // not match.
    m_networkWatch = connect(XNetworkContext::instance(), &XNetworkContext::accessibleChanged, m_queue->context(),
                             [this] { m_queue->post(nullptr, {}, [this] { onAccessibleChanged(); }); });
}

XArchiveUpload::~XArchiveUpload()
{
    stopUpload();
    // Waits behind the stop step just posted, so the run has ended and its transfers have been
    // told to stop before they are deleted below.
    m_queue->sync(nullptr, {});
    // Transfers stopped by the last run may still report, and the queue's context may
    // outlive this object: nothing of theirs may reach it or the delegate any more. Both
    // signals come from the network thread, so cutting them there leaves none half-delivered.
    QObject *context = m_queue->context();
    m_queue->sync(nullptr, [this, context] {
        disconnect(m_networkWatch);
        // Found by parent rather than through m_uploads, because finishArchive has emptied that
        // list by now; retired uploads still waiting for deleteLater are children as well.
        const QList<XFileUpload *> uploads = context->findChildren<XFileUpload *>(Qt::FindDirectChildrenOnly);
        for (XFileUpload *upload : uploads)
            upload->disconnect(context);
        qDeleteAll(uploads);
    });
}

// Wraps a continuation so that the delegate may answer from another thread: the call only posts to
// the queue, and the continuation runs there. The continuation's type takes no part in deduction,
// so the callers name the argument types themselves.
template <typename... Args>
std::function<void(Args...)> XArchiveUpload::answer(quint64 run, const QString &operation,
                                                    std::type_identity_t<std::function<void(Args...)>> continuation)
{
    const QString tag = CallbackPrefix + operation;
    // The arguments are copied as plain values, because a reference such as const QString & could
    // be gone by the time the posted step runs.
    return [this, run, tag, continuation](Args... args) {
        m_queue->post(nullptr, tag, [this, run, continuation, ... values = std::decay_t<Args>(args)] {
            // The run has ended (and may have released its catalogues): the answer is void.
            if (run != m_run || !m_running.load())
                return;
            continuation(values...);
        });
    };
}

// The stop step goes first even when nothing runs: its resetArchive clears the lists, the byte
// counts and the abort flag that startNow and processArchive expect to find empty.
void XArchiveUpload::startUpload(const XArchivePtr &local)
{
    stopUpload();
    m_queue->post(nullptr, StartTag, [this, local] { startNow(local); });
}

// The flag is set at once, so a processNext already under way can end the run before the posted
// step does. The step then finds the run ended and just resets. A start still waiting in the queue
// is dropped too, without a signal.
void XArchiveUpload::stopUpload()
{
    m_aborted.store(true);
    m_queue->remove(nullptr, TagPrefix, true);
    m_queue->post(nullptr, StopTag, [this] {
        // Must come before resetArchive: it acts only while m_running is set, and it hands m_local
        // to the store.
        finishArchive(Aborted, tr("Upload aborted"));
        resetArchive();
    });
}

void XArchiveUpload::setMaxConcurrentUploads(int count)
{
    // At least one: with zero slots processNext would start nothing and schedule nothing, and the
    // run would hang. A new value counts from the next slot check; lowering it leaves uploads
    // under way alone.
    m_maxConcurrentUploads.store(qMax(1, count));
}

void XArchiveUpload::resetArchive()
{
    m_local.reset();
    m_remote.reset();
    m_pendingAssets.clear();
    m_removedAssets.clear();
    m_uploadingAssets.clear();
    m_removing = false;
    m_bytesSent.store(0);
    m_bytesTotal.store(0);
    m_running.store(false);
    m_aborted.store(false);
}

// A new run number voids the steps and answers of earlier runs. The number stays the same after
// the run ends, which is why m_running is checked as well.
void XArchiveUpload::startNow(const XArchivePtr &local)
{
    ++m_run;
    m_running.store(true);
    m_local = local;
    m_remote.reset();
    m_resends.clear();
    if (!local) {
        finishArchive(InvalidArgument, tr("No asset from data source"));
        return;
    }
    doBeginUpdateArchive([this](int result, const XArchivePtr &remote) {
        // A store that answers without a catalogue has not told what it holds.
        if (result != 0 || !remote) {
            finishArchive(result != 0 ? result : InvalidArgument, tr("Can't get the assets"));
            return;
        }
        m_remote = remote;
        processArchive();
    });
}

// Sorts the differences into assets to send and assets to remove. With a local {a, b} and a store
// holding {b, c} where b is equal, a is sent and c is removed; the total counts just the size of
// a.
void XArchiveUpload::processArchive()
{
    if (!m_running.load())
        return;
    for (const QString &path : m_local->paths()) {
        const XArchive::Asset *asset = m_local->get(path);
        const XArchive::Asset *stored = m_remote->get(path);
        if (!stored || stored->md5 != asset->md5 || stored->size != asset->size) {
            m_pendingAssets.append(path);
            m_bytesTotal += asset->size;
        }
    }
    for (const QString &path : m_remote->paths()) {
        if (!m_local->get(path))
            m_removedAssets.append(path);
    }
    // Comes before the network check, so equal catalogues complete even when the connection has
    // been lost meanwhile.
    if (m_pendingAssets.isEmpty() && m_removedAssets.isEmpty()) {
        finishArchive(0, QString());
        return;
    }
    if (!XNetworkContext::instance()->isAccessible()) {
        finishArchive(NetworkAccess, tr("Upload aborted due to lost internet connection"));
        return;
    }
    processNextLater(false);
}

void XArchiveUpload::processNextLater(bool progress)
{
    if (progress)
        Q_EMIT uploadProgress(m_bytesSent.load(), m_bytesTotal.load());
    postStep(NextTag, NextStepDelayMs, [this] { processNext(); });
}

// Safe to run more often than needed: it acts on the lists as they stand, and returns while
// uploads or a removal are still open. Whichever of those ends next schedules it again.
void XArchiveUpload::processNext()
{
    if (!m_running.load())
        return;
    if (!m_local || !m_remote) {
        finishArchive(0, QString());
        return;
    }
    if (m_aborted.load()) {
        finishArchive(Aborted, tr("Upload aborted"));
        return;
    }

    // Assets with the same size and MD5 as one under way are held back. If a and b are equal, b is
    // begun after a is done, when the store may answer that it needs no transfer.
    QStringList waiting;
    while (!m_pendingAssets.isEmpty() && m_uploadingAssets.size() < m_maxConcurrentUploads.load()
           && m_running.load()) {
        const QString path = m_pendingAssets.takeFirst();
        const XArchive::Asset *asset = m_local->get(path);
        if (!asset) {
            finishArchive(InvalidArgument, tr("the item is not found: %1").arg(path));
            return;
        }
        bool sameContentUnderWay = false;
        for (auto uploading = m_uploadingAssets.cbegin(); uploading != m_uploadingAssets.cend(); ++uploading) {
            const XArchive::Asset *other = m_local->get(uploading.key());
            if (!other) {
                finishArchive(InvalidArgument, tr("the item is not found: %1").arg(uploading.key()));
                return;
            }
            if (other->size == asset->size && other->md5 == asset->md5) {
                sameContentUnderWay = true;
                break;
            }
        }
        if (sameContentUnderWay) {
            waiting.append(path);
            continue;
        }
        m_uploadingAssets.insert(path, 0);
        postStep(ProcessTag, 0, [this, path] { processUpdatedItem(path, 0); });
    }
    // Held-back assets return to the front, keeping the order. They need no step of their own:
    // something is uploading whenever one is held back, and its end leads here again.
    m_pendingAssets = waiting + m_pendingAssets;

    // Two uploads that end together schedule two steps: the second must not end the run
    // while the removal the first one started is still under way.
    if (!m_pendingAssets.isEmpty() || !m_uploadingAssets.isEmpty() || m_removing)
        return;
    if (m_removedAssets.isEmpty()) {
        finishArchive(0, QString());
        return;
    }
    // Removals begin once no upload is pending or open, so a failed upload ends the run before
    // anything is removed from the store.
    const QString path = m_removedAssets.takeFirst();
    m_removing = true;
    postStep(ProcessTag, 0, [this, path] { processRemovedItem(path); });
}

// Asks the store where to send one asset, for the first try and for repeats. The attempt starts at
// 0 and grows with each repeat; the path holds its upload slot throughout.
void XArchiveUpload::processUpdatedItem(const QString &path, int attempt)
{
    if (!m_running.load())
        return;
    const XArchive::Asset *asset = m_local->get(path);
    if (!asset) {
        finishArchive(InvalidArgument, tr("the item is not found: %1").arg(path));
        return;
    }
    const QFileInfo file(m_local->resolveLocalFile(path));
    if (!file.exists()) {
        finishArchive(InvalidArgument, tr("The asset doesn't exist: %1 file: %2").arg(path, file.absoluteFilePath()));
        return;
    }
    // Sets the partial bytes back to 0, as a repeat sends the file from the start.
    m_uploadingAssets.insert(path, 0);
    doBeginUpdateAsset(*asset, [this, path, attempt](int result, const QString &token, const QUrl &url) {
        if (result != 0) {
            finishArchive(result, tr("Cannot update the asset: %1").arg(path));
            return;
        }
        // Success without a valid URL means there is nothing to transfer. The size still counts as
        // sent, otherwise finishArchive would find fewer bytes than the total and report a
        // failure.
        if (!url.isValid()) {
            m_uploadingAssets.remove(path);
            m_bytesSent += m_local->get(path)->size;
            processNextLater(true);
            return;
        }
        transferAsset(path, attempt, token, url);
    });
}

void XArchiveUpload::transferAsset(const QString &path, int attempt, const QString &token, const QUrl &url)
{
    // Keeps the run and its catalogue with the transfer, so that a report arriving after the run
    // has ended can still be passed to the store with the right ones.
    const Transfer transfer{m_run, m_local, path, attempt, token, url};
    QObject *context = m_queue->context();
    auto *upload = new XFileUpload(context);
    m_uploads.append(upload);
    // The check that the path is still uploading matters: a late report would otherwise insert it
    // again, and processNext would wait for an upload that no longer exists.
    connect(upload, &XFileUpload::uploadProgress, context, [this, transfer](qlonglong sent, qlonglong) {
        if (transfer.run != m_run || !m_running.load() || !m_uploadingAssets.contains(transfer.path))
            return;
        m_uploadingAssets.insert(transfer.path, sent);
        emitProgress();
    });
    connect(upload, &XFileUpload::uploadFailed, context, [this, upload, transfer](int error, const QString &reason) {
        onTransferFailed(upload, transfer, error, reason);
    });
    connect(upload, &XFileUpload::uploadCompleted, context,
            [this, upload, transfer] { onTransferCompleted(upload, transfer); });
    upload->startUpload(m_local->resolveLocalFile(path), url, true);
}

void XArchiveUpload::onTransferFailed(XFileUpload *upload, const Transfer &transfer, int error, const QString &reason)
{
    retireUpload(upload);
    const QString &path = transfer.path;
    const int attempt = transfer.attempt;
    const QUrl &url = transfer.url;
    // The store is told first and the repeat waits for its answer, whatever the result. Attempts 0
    // to MaxTransferRetries - 1 are repeated; after the last one the store's error goes before the
    // transfer's.
    doEndUpdateAsset(transfer, false, [this, path, attempt, url, error, reason](int result, bool) {
        if (attempt < MaxTransferRetries) {
            postStep(RetryTag, RetryDelayMs, [this, path, attempt] { processUpdatedItem(path, attempt + 1); });
            return;
        }
        finishArchive(result != 0 ? result : error, reason + tr(" (from: %1 to: %2)").arg(path, url.toString()));
    });
}

void XArchiveUpload::onTransferCompleted(XFileUpload *upload, const Transfer &transfer)
{
    retireUpload(upload);
    const QString &path = transfer.path;
    const int attempt = transfer.attempt;
    doEndUpdateAsset(transfer, true, [this, path, attempt](int result, bool again) {
            const XArchive::Asset *asset = m_local->get(path);
            if (!asset) {
                finishArchive(InvalidArgument, tr("the item is not found: %1").arg(path));
                return;
            }
            // Counted before the answer is examined; a repeat takes bytes off again below.
            m_bytesSent += asset->size;
            m_uploadingAssets.remove(path);
            if (!again) {
                if (result == 0)
                    processNextLater(true);
                else
                    finishArchive(result, tr("Cannot end to upload the asset: %1").arg(path));
                return;
            }
            // A store that keeps asking for the same asset would keep the run going forever.
            if (++m_resends[path] > MaxResends) {
                finishArchive(InvalidArgument, tr("The store keeps asking for the asset again: %1").arg(path));
                return;
            }
            // The file may have changed, so the entry is refreshed and its new size is taken off.
            // With 100 counted and a new size of 120, the count stands at -20 and returns to 100
            // after the resend, matching the unchanged total.
            asset = m_local->update(path, asset->type, asset->url, 0, QString(), true);
            m_bytesSent -= asset->size;
            m_uploadingAssets.insert(path, 0);
            m_assetsUpdated.append(path);
            // A resend also raises the attempt, so it uses up one of the transfer retries.
            postStep(RetryTag, RetryDelayMs, [this, path, attempt] { processUpdatedItem(path, attempt + 1); });
    });
}

// Runs a step later, bound to the current run. It does not check m_running, so the steps do that
// themselves.
void XArchiveUpload::postStep(const QString &tag, qint64 delayMs, const std::function<void()> &step)
{
    const quint64 run = m_run;
    m_queue->postLater(nullptr, tag, delayMs, [this, run, step] {
        // A step of an ended run finds another run's state: it must not act on it.
        if (run == m_run)
            step();
    });
}

void XArchiveUpload::processRemovedItem(const QString &path)
{
    if (!m_running.load())
        return;
    // The mark is cleared before the next step is scheduled, or processNext would return without
    // going on.
    doRemoveAsset(path, [this, path](int result) {
        m_removing = false;
        if (result == 0)
            processNextLater(true);
        else
            finishArchive(result, tr("Cannot remove the asset: %1").arg(path));
    });
}

// The exchange lets the first ending win; later calls return without a second signal. Partly
// filled lists stay until the next stop step resets them.
void XArchiveUpload::finishArchive(int result, const QString &text)
{
    if (!m_running.exchange(false))
        return;
    // The list is taken out first, because an upload that reports while being stopped leads to
    // retireUpload, which changes m_uploads.
    const QList<QPointer<XFileUpload>> uploads = std::exchange(m_uploads, {});
    for (const QPointer<XFileUpload> &upload : uploads) {
        if (upload)
            upload->stopUpload();
    }

    if (result != 0) {
        qWarning() << "[FAIL] upload failed, error:" << result << ":" << text;
        finishRemoteArchive(false, [this, result, text] { Q_EMIT uploadFailed(result, text); });
        return;
    }
    const qint64 sent = m_bytesSent.load();
    const qint64 total = m_bytesTotal.load();
    // A result of 0 is not enough: with 80 of 100 bytes counted, the store is told of a failure
    // and the run fails with -901.
    if (sent < total) {
        qWarning() << "[FAIL] upload finished with sending data size:" << sent << "<" << total;
        finishRemoteArchive(false, [this, sent, total] {
            Q_EMIT uploadFailed(Aborted, tr("upload aborted, sent: %1 < %2").arg(sent).arg(total));
        });
        return;
    }
    finishRemoteArchive(true, [this, updated = m_assetsUpdated] { Q_EMIT uploadCompleted(updated); });
}

// A set m_remote means the store has begun an update that must be closed; without it the signal
// goes out directly. A store error while closing turns a success into a failure, but does not
// replace the error of a run that had already failed.
void XArchiveUpload::finishRemoteArchive(bool success, const std::function<void()> &continuation)
{
    if (!m_remote) {
        continuation();
        return;
    }
    m_remote.reset();
    doEndUpdateArchive(success, [this, success, continuation](int result) {
        if (success && result != 0) {
            qWarning() << "[FAIL] can't finish update remore archive, error:" << result;
            Q_EMIT uploadFailed(result, tr("Cannot finish to update the file"));
            return;
        }
        continuation();
    });
}

void XArchiveUpload::doBeginUpdateArchive(const XArchiveUploadDelegate::ArchiveCallback &continuation)
{
    m_delegate->beginUpdateArchive(
        m_local, answer<int, const XArchivePtr &>(m_run, QStringLiteral("beginUpdateArchive"), continuation));
}

void XArchiveUpload::doBeginUpdateAsset(const XArchive::Asset &asset,
                                        const XArchiveUploadDelegate::AssetCallback &continuation)
{
    m_delegate->beginUpdateAsset(
        m_local, asset,
        answer<int, const QString &, const QUrl &>(m_run, QStringLiteral("beginUpdateAsset"), continuation));
}

void XArchiveUpload::doEndUpdateAsset(const Transfer &transfer, bool transferred,
                                      const XArchiveUploadDelegate::EndAssetCallback &continuation)
{
    // A transfer stopped as its run ended still tells the store, with its own run's
    // catalogue; the store's answer is void then, even once another run is under way.
    m_delegate->endUpdateAsset(transfer.local, transfer.path, transfer.token, transferred,
                               answer<int, bool>(transfer.run, QStringLiteral("endUpdateAsset"), continuation));
}

void XArchiveUpload::doRemoveAsset(const QString &path, const XArchiveUploadDelegate::ResultCallback &continuation)
{
    m_delegate->removeAsset(m_local, path, answer<int>(m_run, QStringLiteral("removeAsset"), continuation));
}

void XArchiveUpload::doEndUpdateArchive(bool success, const XArchiveUploadDelegate::ResultCallback &continuation)
{
    // The run has ended already: this answer is awaited whatever happens meanwhile, so
    // that every run ends with exactly one signal.
    const QString tag = CallbackPrefix + QStringLiteral("endUpdateArchive");
    m_delegate->endUpdateArchive(m_local, success, [this, tag, continuation](int result) {
        m_queue->post(nullptr, tag, [continuation, result] { continuation(result); });
    });
}

// Only the loss of the connection matters here; its return does not resume a run.
void XArchiveUpload::onAccessibleChanged()
{
    if (m_running.load() && !XNetworkContext::instance()->isAccessible())
        finishArchive(NetworkAccess, tr("Upload aborted due to lost internet connection"));
}

void XArchiveUpload::emitProgress()
{
    // Finished assets plus the partial bytes of open uploads: 100 done with 30 and 20 under way
    // gives 150.
    qint64 sent = m_bytesSent.load();
    for (const qint64 bytes : std::as_const(m_uploadingAssets))
        sent += bytes;
    Q_EMIT uploadProgress(sent, m_bytesTotal.load());
}

void XArchiveUpload::retireUpload(XFileUpload *upload)
{
    m_uploads.removeAll(upload);
    // Deleted later because this runs inside a signal of the same object.
    upload->deleteLater();
}
