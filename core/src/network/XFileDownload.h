#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QIODevice;
class XDispatch;
class XDownloadLimit;
class XFileDownloadProtocol;

// Fetches one remote file into a local path. The data go into "<target>.download" beside
// the target, which takes the target's name only once the transfer is complete (and its
// MD5 matches, when one is expected), so a failed download never leaves a target that
// looks whole. An interrupted transfer resumes from the temporary file; the download
// windows and rate cap of a limit are respected; room for the file plus a reserve is
// checked as soon as the server tells the size; a transfer without data for the idle
// timeout is given up.
//
// Every step runs as a task on a child queue of the network context's queue. The public
// operations only post tasks and may be called from any thread; the signals come from
// the network thread (progress during the MD5 check from the thread pool).
class MOVREL_EXPORT XFileDownload : public QObject
{
    Q_OBJECT

public:
    // The transfers' own failures; beside them a download reports negated Qt network
    // errors and HTTP statuses passed on unchanged.
    enum Error {
        Aborted = -901,
        InvalidArgument = -902,
        FileAccess = -903,
        StorageSpace = -904,
        NetworkAccess = -905,
        DownloadLimit = -906,
        IdleTimeout = -907,
    };

    using ProtocolFactory = std::function<XFileDownloadProtocol *(XFileDownload *)>;
    using Callback = std::function<void(int error, const QString &reason)>;
    // The free bytes of the volume that holds a folder.
    using FreeSpaceProbe = std::function<qint64(const QString &folder)>;

    explicit XFileDownload(QObject *parent = nullptr);
    // An empty factory selects the HTTP protocol.
    explicit XFileDownload(ProtocolFactory factory, QObject *parent = nullptr);
    ~XFileDownload() override;

    // Stops what runs and starts afresh. With resume an existing temporary file is kept
    // and only the rest of the file is asked for. An empty MD5 skips the check.
    void startDownload(const QUrl &url, const QString &targetPath, const QString &md5, bool resume);
    // Ends the transfer (or the MD5 check) with -901.
    void stopDownload();
    // Attaches a limit (null: none). Outside its windows the download waits for the next
    // one with autoReschedule, and fails with -906 without.
    void setLimit(XDownloadLimit *limit, bool autoReschedule);
    // The free space to keep beyond the file itself. Call before starting.
    void setReservedFreeSpace(qint64 bytes);
    // Milliseconds without data after which a transfer is given up (twice that for the
    // first data); takes effect at once on a running transfer.
    void setTimeout(qint64 msecs);
    // The most bytes the file may have (0: no bound but the absurd). A transfer whose
    // file is announced larger, or that runs on beyond it, stops at once with -902 "file
    // larger than expected" and its temporary file is deleted. Call before starting.
    void setMaximumSize(qint64 bytes);
    // Writes nothing but below folder: the temporary file is made, opened, renamed and
    // removed through a handle of its own folder reached from there without following
    // symbolic links (the target must lie below folder by its text, beside its temporary
    // file), so a folder swapped for a link meanwhile fails the transfer with -903. A
    // target that cannot be replaced then fails with "can't rename file" instead of
    // taking a variant name. Call before starting.
    void setConfinedFolder(const QString &folder);
    QString confinedFolder() const { return m_confinedFolder; }
    // Replaces the measuring of free space (for tests). Call before starting.
    void setFreeSpaceProbe(FreeSpaceProbe probe);
    void closeFile();

    // Downloads once and calls back with 0 and an empty reason, or the failure, on the
    // context's thread; the download goes away after its first result.
    static void download(const QUrl &url, const QString &targetPath, const QString &md5, bool resume,
                         QObject *context, const Callback &callback);
    static void download(const QUrl &url, const QString &targetPath, const QString &md5, bool resume,
                         XDownloadLimit *limit, bool autoReschedule, QObject *context, const Callback &callback);

Q_SIGNALS:
    // After each write (verbose false) and during the MD5 check (verbose true).
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal, bool verbose);
    // With the path the file finally has.
    void downloadCompleted(const QString &filePath);
    void downloadFailed(int err, const QString &reason);
    // The volume lacks room; a receiver connected directly may free some before it is
    // measured again.
    void freeSpaceRequired(qlonglong bytes);

protected:
    // Opens the temporary file for reading and writing without truncating it.
    virtual QIODevice *openFile(const QString &path);
    // The lower-case hexadecimal MD5 of the file; empty when it cannot be read or abort
    // became true. Runs on the thread pool: a subclass that overrides it stops the
    // download in its own destructor, before its part of the object is gone.
    virtual QString md5OfFile(const QString &path, qint64 size, std::atomic_bool &abort,
                              const std::function<void(double)> &progress);

    void onProtocalStarted(qint64 offset, qint64 total);
    void onProtocalReadyRead();
    void onProtocalFinished(int error, const QString &reason);
    bool ensureFreeSpace(qint64 bytes);
    void saveDownload();
    void abortDownload(int error, const QString &reason);
    void rescheduleDownload();
    void finalizeDownload();
    void setupIdleTimer(qint64 msecs);

private:
    void startNow(const QUrl &url, const QString &targetPath, const QString &md5, bool resume);
    void connectProtocol();
    void releaseProtocol();
    void attachLimit(XDownloadLimit *limit, bool autoReschedule);
    void onLimitSettingChanged();
    void onLimitBytesPerSecChanged();
    void verifyInBackground();
    void onVerified(const QString &digest);
    qint64 freeBytes(const QString &folder) const;
    // The most bytes the file may have: the maximum size, or the absurd.
    qint64 sizeBound() const;
    bool makeTemporaryFolder() const;
    void removeTemporaryFile() const;
    // The path the file finally has; empty on failure.
    QString renameTemporaryFile() const;

    QSharedPointer<XDispatch> m_queue;
    // Lives on the network thread: the context of every step and the receiver of the
    // protocol's and the limit's signals, deleted there as the download goes.
    QObject *m_taskContext;
    ProtocolFactory m_protocolFactory;
    XFileDownloadProtocol *m_protocol = nullptr;
    QUrl m_url;
    QString m_targetPath;
    QString m_md5;
    QString m_temporaryPath;
    QIODevice *m_output = nullptr;
    std::atomic<qint64> m_bytesReceived{-1};
    std::atomic<qint64> m_bytesTotal{-1};
    std::atomic_bool m_running{false};
    std::atomic_bool m_aborted{false};
    // Held while the MD5 check runs in the background.
    QSemaphore m_verificationGate{1};
    // An MD5 check was started and its result is not settled yet.
    bool m_verifying = false;
    qint64 m_rateBaselineBytes = 0;
    qint64 m_rateBaselineTime = 0;
    QPointer<XDownloadLimit> m_limit;
    std::atomic<qint64> m_reservedFreeSpace;
    std::atomic<qint64> m_idleTimeout;
    std::atomic<qint64> m_maximumSize{0};
    bool m_autoReschedule = true;
    // A rescheduled transfer waits for its window: its stop reports nothing.
    bool m_quiet = false;
    FreeSpaceProbe m_freeSpaceProbe;
    QString m_confinedFolder;
};
