/*
 * Parses times of day and answers window questions from one map ordered by start: windowAt() finds
 * the window holding a time for contains() and msecsUntilClose(), while msecsUntilOpen() looks
 * straight for the next start.
 */
#include "XDownloadWindows.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of exactly two ASCII digits, or -1.
int twoDigits(QStringView text)
{
    if (text.size() != 2 || !isAsciiDigit(text[0]) || !isAsciiDigit(text[1]))
        return -1;
    return (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
}

} // namespace

int XDownloadWindows::parseTime(const QString &text)
{
    // Lets a window reach the end of the day; "00:00" as its end would be 0, which lies after no
    // start.
    if (text == QLatin1String("24:00"))
        return DayMsecs;
    if (text.size() != 5 || text[2] != QLatin1Char(':'))
        return 0;
    const int hour = twoDigits(QStringView(text).first(2));
    const int minute = twoDigits(QStringView(text).sliced(3));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return 0;
    return (hour * 60 + minute) * 60 * 1000;
}

QMap<int, int>::const_iterator XDownloadWindows::windowAt(int time) const
{
    // The first start after the time; the entry before it, if there is one, is the only candidate.
    auto it = m_windows.upperBound(time);
    if (it == m_windows.cbegin())
        return m_windows.cend();
    --it;
    // A window holds its start instant and everything before its end.
    return it.key() == time || it.value() > time ? it : m_windows.cend();
}

bool XDownloadWindows::contains(int time) const
{
    return windowAt(time) != m_windows.cend();
}

int XDownloadWindows::msecsUntilClose(int time) const
{
    const auto it = windowAt(time);
    return it == m_windows.cend() ? 0 : it.value() - time;
}

int XDownloadWindows::msecsUntilOpen(int time) const
{
    const auto next = m_windows.upperBound(time);
    // A sole window at 01:00 seen at 23:00 opens at hour 25, so in 2 hours.
    const int opening = next != m_windows.cend() ? next.key() : m_windows.firstKey() + DayMsecs;
    return opening - time;
}
