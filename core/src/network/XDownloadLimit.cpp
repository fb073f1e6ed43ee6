/*
 * Turns the stored JSON setting into two sets of time windows and a rate cap, and works out from
 * them how long a download must wait before it starts or reads on. Loading replaces the windows
 * and the configured cap under the mutex, then updateBytesPerSec() picks the cap that holds now
 * and arms the timer for the next edge of the cap window, so the cap follows the clock by itself.
 * The delay queries read the windows under the same mutex, while the cap in force is an atomic of
 * its own.
 */
#include "XDownloadLimit.h"

#include "PX.h"
#include "XEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTimer>

namespace {

const QString SettingKey = QStringLiteral("DownloadLimit/setting");

constexpr qint64 MinReadPause = 10;
constexpr qint64 MaxReadPause = 1000;
constexpr qint64 StorageWarningMargin = 32 * 1024 * 1024;
constexpr qint64 DefaultReservedStorage = 500 * 1024 * 1024;

__extension__ typedef __int128 WideInt;

bool flag(const QJsonObject &setting, const QString &key)
{
    return PX::optBool(setting.value(key), false);
}

// A missing key or a value that is not a string gives an empty text, which parseTime() counts as
// midnight.
int timeOf(const QJsonObject &object, const QString &key)
{
    return XDownloadWindows::parseTime(object.value(key).toString());
}

} // namespace

XDownloadLimit::XDownloadLimit(QObject *parent)
    : QObject(parent)
    , m_clock(&QTime::currentTime)
    , m_timer(new QTimer(this))
{
    // One shot per window edge: each run of updateBytesPerSec() works out the next interval anew.
    m_timer->setSingleShot(true);
    // Cap windows are hours long; a coarse timer could fire minutes early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &XDownloadLimit::updateBytesPerSec);
}

XDownloadLimit::~XDownloadLimit()
{
    m_timer->stop();
}

void XDownloadLimit::loadSetting()
{
    const QString text = QSettings().value(SettingKey).toString();
    const QJsonObject setting = PX::toJsonValue(text).toObject();
    if (!setting.isEmpty())
        loadSetting(setting);
}

void XDownloadLimit::loadSetting(const QJsonObject &setting)
{
    {
        // The lock ends with this block because updateBytesPerSec() takes the same non-recursive
        // mutex.
        QMutexLocker locker(&m_mutex);
        m_downloadWindows.clear();
        m_capWindows.clear();
        m_configuredCap = 0;

        // With the switch off the list stays empty, which delayToStart() and delayToRead() take as
        // "allowed all day".
        if (flag(setting, QStringLiteral("download_timing_switch"))) {
            const QJsonArray windows = setting.value(QStringLiteral("download_timing_list")).toArray();
            for (const QJsonValue &window : windows) {
                const QJsonObject object = window.toObject();
                m_downloadWindows.insert(timeOf(object, QStringLiteral("download_start")),
                                         timeOf(object, QStringLiteral("download_end")));
            }
        }
        if (flag(setting, QStringLiteral("download_max_switch"))) {
            // Without a window of its own the cap holds all day.
            if (flag(setting, QStringLiteral("download_limit_timing_switch"))) {
                m_capWindows.insert(timeOf(setting, QStringLiteral("download_limit_start")),
                                    timeOf(setting, QStringLiteral("download_limit_end")));
            }
            // A cap that is not a whole number (or too large to hold) means no cap.
            m_configuredCap = setting.value(QStringLiteral("download_max")).toInteger(0);
        }
    }
    updateBytesPerSec();
    Q_EMIT settingChanged();
}

void XDownloadLimit::saveSetting(const QJsonObject &setting)
{
    QSettings().setValue(SettingKey, QString::fromUtf8(QJsonDocument(setting).toJson(QJsonDocument::Compact)));
}

qint64 XDownloadLimit::delayToStart() const
{
    QMutexLocker locker(&m_mutex);
    if (m_downloadWindows.isEmpty())
        return 0;
    // Read once, so that both lookups below judge the same instant.
    const int now = timeOfDay();
    return m_downloadWindows.contains(now) ? 0 : m_downloadWindows.msecsUntilOpen(now);
}

qint64 XDownloadLimit::delayToRead(qint64 elapsedMsecs, qint64 bytes) const
{
    QMutexLocker locker(&m_mutex);
    if (!m_downloadWindows.isEmpty() && !m_downloadWindows.contains(timeOfDay()))
        return -1;
    const qint64 cap = m_capInForce.load(std::memory_order_relaxed);
    if (cap <= 0 || elapsedMsecs <= 0 || bytes <= 0)
        return 0;
    // Whole bytes per millisecond: 3,000,000 bytes in 2000 ms are 1500. Against a cap of 1000, x
    // below becomes 1500 and the pause 500 ms; a rate of 1001 would give 1 ms, raised to 10.
    const qint64 rate = bytes / elapsedMsecs;
    if (rate <= cap)
        return 0;

    // The pause is (rate / cap - 1) seconds, kept between 10 ms and 1 s; rate × 1000 is
    // worked out in 128 bits so that no setting and no byte count can overflow it.
    const WideInt x = WideInt(rate) * 1000 / cap;
    return static_cast<qint64>(qBound(WideInt(MinReadPause), x - 1000, WideInt(MaxReadPause)));
}

qint64 XDownloadLimit::reservedStorageSpace()
{
    static const qint64 reserve = [] {
        // A value that does not parse as a number reads as 0 and so leads to the default.
        const qint64 warning = XEnvironment::var(QStringLiteral("warning.storage")).toLongLong();
        return warning > 0 ? warning + StorageWarningMargin : DefaultReservedStorage;
    }();
    return reserve;
}

void XDownloadLimit::setClock(Clock clock)
{
    QMutexLocker locker(&m_mutex);
    // An empty function brings the system clock back. The cap in force is not recomputed here; the
    // new clock counts from the next updateBytesPerSec().
    m_clock = clock ? std::move(clock) : Clock(&QTime::currentTime);
}

void XDownloadLimit::updateBytesPerSec()
{
    QMutexLocker locker(&m_mutex);
    const int now = timeOfDay();
    qint64 cap = m_configuredCap;
    if (m_capWindows.isEmpty()) {
        m_timer->stop();
    } else if (m_capWindows.contains(now)) {
        // A window whose end is not after its start holds only its start instant:
        // look again right after it instead of leaving the cap on for good.
        m_timer->start(qMax(1, m_capWindows.msecsUntilClose(now)));
    } else {
        // Outside its window the cap is lifted until the next opening, 12 hours ahead for a 20:00
        // window seen at 08:00.
        cap = 0;
        m_timer->start(m_capWindows.msecsUntilOpen(now));
    }
    if (cap == m_capInForce.load(std::memory_order_relaxed))
        return;
    m_capInForce.store(cap, std::memory_order_relaxed);
    // Slots connected directly may call delayToRead() or another locking method, which would
    // deadlock if the mutex were still held.
    locker.unlock();
    Q_EMIT bytesPerSecChanged();
}

// Callers hold m_mutex, which guards m_clock against setClock().
int XDownloadLimit::timeOfDay() const
{
    return m_clock().msecsSinceStartOfDay();
}
