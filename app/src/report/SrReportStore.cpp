/*
 * Keeps the day records in a sorted map in memory and mirrors that map to one setting. load()
 * fills it and drops what it cannot use; putDay() writes the whole map back, so load() has to come
 * first, or the stored days are replaced by the one just put. The readers work on the map alone.
 */
#include "SrReportStore.h"

#include "XSealedSettings.h"

#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

const QString StoreKey = QStringLiteral("app/SereloReportScreenTime");

// Sums over damaged values must not overflow; they saturate instead.
int saturated(qint64 sum)
{
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QString SrReportStore::dayKey(QDate day)
{
    return day.toString(Qt::ISODate);
}

void SrReportStore::load(QDate reportDay)
{
    // The day is cut to the month's length: 30 April 2024 gives 29 February 2024.
    const QDate oldest = reportDay.addMonths(-2);
    m_days = QSettings().value(StoreKey).toMap();
    for (auto it = m_days.begin(); it != m_days.end();) {
        const QDate day = QDate::fromString(it.key(), Qt::ISODate);
        // A key can parse and still be spelled differently from dayKey(); lookups would never find
        // such an entry, so it goes too.
        const bool keep = day.isValid() && it.key() == dayKey(day) && day >= oldest && day <= reportDay
                          && it.value().typeId() == QMetaType::QVariantMap;
        it = keep ? std::next(it) : m_days.erase(it);
    }
}

bool SrReportStore::hasDay(QDate day) const
{
    return m_days.contains(dayKey(day));
}

QVariantMap SrReportStore::day(QDate day) const
{
    return m_days.value(dayKey(day)).toMap();
}

int SrReportStore::value(QDate day, const QString &key) const
{
    return this->day(day).value(key).toInt();
}

void SrReportStore::putDay(QDate day, const QVariantMap &record)
{
    m_days.insert(dayKey(day), record);
    QSettings().setValue(StoreKey, m_days);
    XSealedSettings::checkWrittenLater();
}

QDate SrReportStore::oldestDay() const
{
    // ISO dates with four-digit years sort as text in date order, so the map's first key is the
    // oldest day.
    return m_days.isEmpty() ? QDate() : QDate::fromString(m_days.firstKey(), Qt::ISODate);
}

int SrReportStore::total(QDate first, QDate last, const QString &key) const
{
    qint64 sum = 0;
    for (QDate day = first; day <= last; day = day.addDays(1))
        sum += value(day, key);
    return saturated(sum);
}

double SrReportStore::average(QDate first, QDate last, const QString &key) const
{
    double sum = 0;
    int days = 0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // Days without a record do not dilute the mean: records of 60 and 30 within three days
        // give 45, not 30.
        if (!hasDay(day))
            continue;
        sum += value(day, key);
        ++days;
    }
    return days == 0 ? 0 : sum / days;
}
