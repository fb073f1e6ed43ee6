#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// The application's update cycle: an application-specific check for a newer version,
// the download of its package under the global download limit, and its installation
// through the platform layer once the package has proved to come from the owner of the
// update key. The package's detached signature is downloaded before the package, so a
// complete package in the download folder has its signature beside it.
//
// The object lives on the thread that made it (the GUI thread) and is used there only.
// Subclasses supply the check itself (onCheckUpdate).
class XFileDownload;

class MOVREL_EXPORT MovrelAppUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QUrl downloadFolder READ downloadFolder WRITE setDownloadFolder NOTIFY downloadFolderChanged)

public:
    enum State {
        StateUnknown = 0,
        StateChecking = 1,
        StateChecked = 2,
        StateDownloading = 3,
        StateDownloaded = 4,
        StateInstalling = 5,
        StateCompleted = 6,
        StateFailed = 7,
    };
    Q_ENUM(State)

    enum Status {
        StatusUnknown = 0,
        StatusUpToDate = 1,
        StatusNewVersionAvailable = 2,
        StatusNewVersionDownloaded = 3,
        StatusNetworkError = 4,
        // Set only when a package fails its check before installation.
        StatusSignatureInvalid = 5,
        StatusOtherError = 6,
    };
    Q_ENUM(Status)

    enum Error {
        // Data arrived outside the allowed download window.
        ErrorDownloadLimit = -906,
    };
    Q_ENUM(Error)

    using FoundCallback = std::function<void(const QString &version, const QUrl &packageUrl, const QString &md5)>;
    using ResultCallback = std::function<void(Status status)>;
    using DoneCallback = std::function<void(State state)>;

    explicit MovrelAppUpdate(QObject *parent = nullptr);
    ~MovrelAppUpdate() override;

    State state() const { return m_state; }
    Status status() const { return m_status; }
    QString version() const { return m_version; }
    QUrl downloadFolder() const { return m_downloadFolder; }
    void setDownloadFolder(const QUrl &folder);

    // Back to no check and no download; what the last check found is kept.
    Q_INVOKABLE void reset();
    // Asks the subclass for the newest version; a running download goes on.
    Q_INVOKABLE void checkUpdate();
    // Downloads the package the last check found, resuming what an earlier download left.
    // With autoReschedule the download waits for the next allowed window instead of
    // failing when it falls outside the windows.
    Q_INVOKABLE void startDownload(bool autoReschedule = false);
    Q_INVOKABLE void stopDownload();
    // Installs the package the last check found, once it has passed its check.
    Q_INVOKABLE void installUpdate(const QStringList &extraParams = {});
    // Whether a download started now would have to wait for an allowed window.
    Q_INVOKABLE bool isDelayed() const;

Q_SIGNALS:
    void stateChanged();
    void statusChanged();
    void versionChanged();
    void downloadFolderChanged();
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadCompleted();
    // err is a network result code (-904 when the space is short).
    void downloadFailed(int err, const QString &reason);
    void freeSpaceRequired(qlonglong bytes);

protected:
    void setState(State state);
    void setStatus(Status status);
    // Whether the folder's volume has the bytes free; a receiver of freeSpaceRequired
    // gets one chance to make room, after which downloadFailed reports the shortage.
    bool ensureFreeSpace(const QString &folder, qint64 bytes);

    // Starts the check; the subclass later calls exactly one of the two, on this
    // object's thread. Calls that come when no check is open any more are ignored.
    virtual void onCheckUpdate(FoundCallback found, ResultCallback result) = 0;
    // Installs a verified package and tells done StateCompleted or StateFailed. By
    // default the platform layer's installer does it and then ends the application.
    virtual void onInstallUpdate(const QString &packagePath, const QStringList &extraParams, DoneCallback done);

private:
    void onFound(const QString &version, const QUrl &packageUrl, const QString &md5);
    void onResult(Status status);
    // Downloads one file with a downloader of its own, which becomes the current one.
    void fetch(const QUrl &url, const QString &targetPath, const QString &md5, bool resume);
    void onDownloadCompleted();
    void onDownloadFailed(int err, const QString &reason);
    void releaseDownloader();

    State m_state = StateUnknown;
    Status m_status = StatusUnknown;
    QString m_version;
    QUrl m_downloadFolder;
    QUrl m_packageUrl;
    QString m_md5;
    QString m_targetPath;
    XFileDownload *m_downloader = nullptr;
    bool m_autoReschedule = false;
    // The signature is on its way; the package follows.
    bool m_fetchingSignature = false;
};
