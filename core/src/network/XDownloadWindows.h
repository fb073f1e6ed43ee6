#pragma once

#include <QMap>
#include <QString>

// Time-of-day windows, as milliseconds since local midnight. One end per start: a later
// window with the same start replaces the earlier one. Lookup looks only at the window
// that starts last at or before a time, so of two overlapping windows the later-starting
// one decides, and a window whose end is not after its start holds only its start instant.
class XDownloadWindows
{
public:
    static constexpr int DayMsecs = 24 * 60 * 60 * 1000;

    // "hh:mm" on the 24-hour clock, or "24:00" for the end of the day; anything else
    // counts as midnight.
    static int parseTime(const QString &text);

    void clear() { m_windows.clear(); }
    bool isEmpty() const { return m_windows.isEmpty(); }
    void insert(int start, int end) { m_windows.insert(start, end); }

    bool contains(int time) const;
    // Time left until the window holding `time` closes; only meaningful when contains(time).
    int msecsUntilClose(int time) const;
    // Time until the next window opens after `time`, wrapping to the first window of the
    // next day; only meaningful when not empty.
    int msecsUntilOpen(int time) const;

private:
    QMap<int, int>::const_iterator windowAt(int time) const;

    QMap<int, int> m_windows;
};
