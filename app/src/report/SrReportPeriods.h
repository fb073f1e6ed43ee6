#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The calendar of the usage report: Sunday-start weeks, calendar months and the
// English texts the report pages show for dates.
namespace SrReportPeriods {

struct Period
{
    QDate first;
    QDate last;
};

// Sunday to Saturday around the date.
Period weekOf(QDate date);
// Day 1 to the last day of the date's month.
Period monthOf(QDate date);

// "Dec09-15,2026": the first date as month abbreviation and day, then the last date's
// day and year.
QString rangeName(QDate first, QDate last);
// One two-letter day name ("Mo", "Tu", ...) per date from `first` to `last`.
QStringList shortDayNames(QDate first, QDate last);
// The month's full English name.
QString monthName(QDate date);

} // namespace SrReportPeriods
