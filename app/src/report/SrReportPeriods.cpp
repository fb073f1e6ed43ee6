#include "SrReportPeriods.h"

#include "SrReportConstants.h"

#include <QLocale>

namespace SrReportPeriods {

namespace {

// The report's texts are English whatever the user's language.
const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

Period weekOf(QDate date)
{
    // Monday is 1 and Sunday 7, so Sunday falls back by 0 days.
    const QDate sunday = date.addDays(-(date.dayOfWeek() % SrReportConstants::DaysPerWeek));
    return {sunday, sunday.addDays(SrReportConstants::DaysPerWeek - 1)};
}

Period monthOf(QDate date)
{
    const QDate first(date.year(), date.month(), 1);
    return {first, first.addDays(date.daysInMonth() - 1)};
}

QString rangeName(QDate first, QDate last)
{
    return english().toString(first, QStringLiteral("MMMdd")) + u'-'
           + english().toString(last, QStringLiteral("dd,yyyy"));
}

QStringList shortDayNames(QDate first, QDate last)
{
    QStringList names;
    for (QDate day = first; day <= last; day = day.addDays(1))
        names.append(english().toString(day, QStringLiteral("ddd")).left(2));
    return names;
}

QString monthName(QDate date)
{
    return english().monthName(date.month());
}

} // namespace SrReportPeriods
