#pragma once

#include "MovrelGlobal.h"
#include "XDownloadWindows.h"

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QTime>

#include <atomic>
#include <functional>

class QTimer;

// When downloads may run and how fast: the allowed download windows and a rate cap,
// optionally in force only inside a window of its own, read from the user setting
// "DownloadLimit/setting". Every public operation may be called from any thread; the
// timer that follows the cap window belongs to the creating thread.
class MOVREL_EXPORT XDownloadLimit : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QTime()>;

    explicit XDownloadLimit(QObject *parent = nullptr);
    ~XDownloadLimit() override;

    // Applies the stored setting when it holds a non-empty JSON object; otherwise keeps
    // the configuration as it is.
    void loadSetting();
    // Replaces the whole configuration, also with an empty object.
    void loadSetting(const QJsonObject &setting);
    // Stores the setting without applying it.
    void saveSetting(const QJsonObject &setting);

    // 0 when downloads are allowed now, else the time until the next window opens.
    qint64 delayToStart() const;
    // -1 outside the download windows; else the pause that brings the average rate of
    // `bytes` received over `elapsedMsecs` down to the cap; 0 for none.
    qint64 delayToRead(qint64 elapsedMsecs, qint64 bytes) const;
    // The free space every download keeps beyond its own size: the environment's
    // "warning.storage" plus 32 MiB, or 500 MiB without one. Read once per process.
    static qint64 reservedStorageSpace();
    // The cap in force now, in bytes per millisecond; 0 = no cap. Lock-free.
    qint64 bytesPerSec() const { return m_capInForce.load(std::memory_order_relaxed); }

    // The local time of day the windows are compared with; replaceable so that a
    // simulated clock can drive the limit.
    void setClock(Clock clock);

Q_SIGNALS:
    void settingChanged();
    void bytesPerSecChanged();

private Q_SLOTS:
    void updateBytesPerSec();

private:
    int timeOfDay() const;

    mutable QMutex m_mutex;
    std::atomic<qint64> m_capInForce{0};
    qint64 m_configuredCap = 0;
    XDownloadWindows m_downloadWindows;
    XDownloadWindows m_capWindows;
    Clock m_clock;
    QTimer *const m_timer;
};
