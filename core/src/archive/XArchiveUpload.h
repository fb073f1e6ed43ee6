#pragma once

#include "XArchive.h"
#include "XArchiveUploadDelegate.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <type_traits>

class XDispatch;
class XFileUpload;

// Brings a remote asset store up to date with a local catalogue: asks the store (through
// the delegate) for its catalogue, uploads every asset it lacks or holds in another
// version by HTTP PUT, removes what the local catalogue no longer has, and ends every run
// that got under way with exactly one of uploadCompleted() and uploadFailed().
//
// At most maxConcurrentUploads assets are under way at once; an asset with the same size
// and MD5 as one under way waits for it. A failed transfer is tried 3 more times, and an
// asset the store asks to have sent again is sent at most MaxResends more times.
//
// Every step runs on a child queue of the network context's queue; startUpload,
// stopUpload and setMaxConcurrentUploads may be called from any thread; the signals come
// from the network thread.
class MOVREL_EXPORT XArchiveUpload : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxTransferRetries = 3;
    static constexpr int MaxResends = 3;

    // The delegate is not owned and must outlive the uploader.
    explicit XArchiveUpload(XArchiveUploadDelegate *delegate, QObject *parent = nullptr);
    ~XArchiveUpload() override;

    void startUpload(const XArchivePtr &local);
    // Ends a running upload with -901 "Upload aborted" and forgets the run.
    void stopUpload();
    // Values below 1 count as 1.
    void setMaxConcurrentUploads(int count);
    void resetArchive();

Q_SIGNALS:
    void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void uploadCompleted(const QStringList &assetsUpdated);
    void uploadFailed(int err, const QString &reason);

private:
    // One transfer, tied to the run that started it: a new run may begin before a
    // transfer stopped by the old one reports.
    struct Transfer
    {
        quint64 run;
        XArchivePtr local;
        QString path;
        int attempt;
        QString token;
        QUrl url;
    };

    // Calls the continuation on the queue with the delegate's answer, unless the given
    // run has ended by then.
    template <typename... Args>
    std::function<void(Args...)> answer(quint64 run, const QString &operation,
                                        std::type_identity_t<std::function<void(Args...)>> continuation);

    // Posts a step of the current run; it does nothing once another run has begun.
    void postStep(const QString &tag, qint64 delayMs, const std::function<void()> &step);
    void startNow(const XArchivePtr &local);
    void processArchive();
    void processNext();
    void processNextLater(bool progress);
    void processUpdatedItem(const QString &path, int attempt);
    void transferAsset(const QString &path, int attempt, const QString &token, const QUrl &url);
    void onTransferFailed(XFileUpload *upload, const Transfer &transfer, int error, const QString &reason);
    void onTransferCompleted(XFileUpload *upload, const Transfer &transfer);
    void processRemovedItem(const QString &path);
    void finishArchive(int result, const QString &text);
    void finishRemoteArchive(bool success, const std::function<void()> &continuation);
    // One call to the store per operation of the delegate; its answer comes back as a
    // task on the queue tagged "callback." and the operation's name.
    void doBeginUpdateArchive(const XArchiveUploadDelegate::ArchiveCallback &continuation);
    void doBeginUpdateAsset(const XArchive::Asset &asset, const XArchiveUploadDelegate::AssetCallback &continuation);
    void doEndUpdateAsset(const Transfer &transfer, bool transferred,
                          const XArchiveUploadDelegate::EndAssetCallback &continuation);
    void doRemoveAsset(const QString &path, const XArchiveUploadDelegate::ResultCallback &continuation);
    void doEndUpdateArchive(bool success, const XArchiveUploadDelegate::ResultCallback &continuation);
    void onAccessibleChanged();
    void emitProgress();
    void retireUpload(XFileUpload *upload);

    XArchiveUploadDelegate *const m_delegate;
    QMetaObject::Connection m_networkWatch;
    XArchivePtr m_local;
    XArchivePtr m_remote;
    QSharedPointer<XDispatch> m_queue;
    QStringList m_pendingAssets;
    QStringList m_removedAssets;
    QStringList m_assetsUpdated;
    QMap<QString, qint64> m_uploadingAssets;
    // A removal has been asked for and the store has not answered yet.
    bool m_removing = false;
    QMap<QString, int> m_resends;
    QList<QPointer<XFileUpload>> m_uploads;
    std::atomic_int m_maxConcurrentUploads{8};
    std::atomic<qint64> m_bytesTotal{0};
    std::atomic<qint64> m_bytesSent{0};
    std::atomic_bool m_running{false};
    std::atomic_bool m_aborted{false};
    // Counts runs, so that an answer to an ended run is recognised and dropped.
    quint64 m_run = 0;
};
