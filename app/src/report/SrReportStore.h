#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

// The usage report's days as kept in the user settings: one record (a map of values)
// per local day under its ISO date "yyyy-MM-dd", all in the setting
// "app/SereloReportScreenTime". Every change writes the whole map again.
class SrReportStore
{
public:
    static QString dayKey(QDate day);

    // Reads the setting, keeping the days from two months before `reportDay` up to it.
    // What cannot be a day record (a key that is no date, a value that is no map) is
    // left out, so one damaged entry costs only itself.
    void load(QDate reportDay);

    bool hasDay(QDate day) const;
    QVariantMap day(QDate day) const;
    // A value of the day as a whole number; 0 for a missing day or key.
    int value(QDate day, const QString &key) const;
    // Stores the day's record and writes the whole store to the settings.
    void putDay(QDate day, const QVariantMap &record);
    // The oldest day held; invalid while the store is empty.
    QDate oldestDay() const;

    // Over the days from `first` to `last` that have a record: the sum of the key's
    // values, and their mean (0 when no day has a record; a record without the key
    // counts as 0).
    int total(QDate first, QDate last, const QString &key) const;
    double average(QDate first, QDate last, const QString &key) const;

private:
    QVariantMap m_days;
};
