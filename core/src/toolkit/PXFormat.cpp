/*
 * Turns booleans, colours, points in time and durations into text and back, and blends colours.
 * The functions keep no state, and the two duration functions share the millisecond unit
 * constants. Reading is lenient: text that can't be understood gives false, an invalid colour or
 * date, or a duration field of zero, and nothing is logged. Duration fields are read from the
 * right, so a lone number means seconds.
 */
#include "PX.h"

#include "PXNumbers_p.h"

#include <cmath>

namespace {

constexpr qint64 MsPerSecond = 1000;
constexpr qint64 MsPerMinute = 60 * MsPerSecond;
constexpr qint64 MsPerHour = 60 * MsPerMinute;

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. An alpha of 0.999 becomes 255,
// which formatColor treats as opaque.
int channelByte(float channel)
{
    return int(std::lround(double(channel) * 255.0));
}

// The fraction that a step of step_ms can still show, truncated, never rounded.
QString durationFraction(qint64 milliseconds, int step_ms)
{
    // Step 0 shows just the digits needed: 250 gives ".25", while 5 is padded to "005" first so
    // that it reads ".005" and not ".5". Zero returns early because stripping "000" would leave a
    // bare dot.
    if (step_ms == 0) {
        if (milliseconds == 0)
            return {};
        QString digits = QStringLiteral("%1").arg(milliseconds, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        return QLatin1Char('.') + digits;
    }
    if (step_ms < 10)
        return QStringLiteral(".%1").arg(milliseconds, 3, 10, QLatin1Char('0'));
    if (step_ms < 100)
        return QStringLiteral(".%1").arg(milliseconds / 10, 2, 10, QLatin1Char('0'));
    if (step_ms < 1000)
        return QStringLiteral(".%1").arg(milliseconds / 100);
    return {};
}

// One clock field of toDuration: unreadable text counts as nothing, signs inside a
// field are dropped (only a leading "-" of the whole text makes it negative).
qint64 clockField(QStringView text, qint64 unit)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // A number outside the int range fails to parse and counts as zero as well. The value is
    // widened before std::abs because the magnitude of the lowest int doesn't fit an int.
    return ok ? std::abs(qint64(value)) * unit : 0;
}

} // namespace

bool PX::isNone(QStringView text)
{
    return text.isEmpty() || text.compare(u"none", Qt::CaseInsensitive) == 0;
}

QString PX::formatBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool PX::toBool(QStringView text)
{
    return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0
        || text.compare(u"yes", Qt::CaseInsensitive) == 0;
}

QString PX::formatColor(const QColor &color)
{
    const int alpha = channelByte(color.alphaF());
    const int red = channelByte(color.redF());
    const int green = channelByte(color.greenF());
    const int blue = channelByte(color.blueF());
    if (alpha == 255)
        return QString::asprintf("#%02X%02X%02X", red, green, blue);
    // Alpha comes first, the order QColor::fromString expects for eight digits, so toColor can
    // read the text back. Half-transparent red gives "#80FF0000".
    return QString::asprintf("#%02X%02X%02X%02X", alpha, red, green, blue);
}

QColor PX::toColor(QStringView text)
{
    if (text.isEmpty())
        return QColor(Qt::transparent);
    return QColor::fromString(text);
}

QColor PX::blendColor(const QColor &fg, const QColor &bg, double f, double a)
{
    // f is the weight of the front colour: with f = 0.25, a front of 1.0 over a back of 0.0 gives
    // 0.25. Alpha is mixed the same way and then scaled by a.
    const auto mix = [f](float front, float back) { return float(front * f + back * (1.0 - f)); };
    return QColor::fromRgbF(mix(fg.redF(), bg.redF()), mix(fg.greenF(), bg.greenF()),
                            mix(fg.blueF(), bg.blueF()), float(mix(fg.alphaF(), bg.alphaF()) * a));
}

QColor PX::blendColor(const QColor &color, double a)
{
    QColor result = color;
    result.setAlphaF(float(color.alphaF() * a));
    return result;
}

QString PX::formatDateTime(const QDateTime &dateTime, const QTimeZone &timeZone)
{
    return dateTime.toTimeZone(timeZone).toString(Qt::ISODateWithMs);
}

QDateTime PX::toDateTime(QStringView text)
{
    if (text.isEmpty())
        return {};
    // Text without an offset is taken as local time; text with an offset or "Z" is converted to
    // it.
    return QDateTime::fromString(text.toString(), Qt::ISODate).toLocalTime();
}

QString PX::formatDuration(qint64 duration, int step_ms, bool fixedFormat)
{
    // The magnitude is unsigned so that the most negative duration has one too.
    const quint64 magnitude = duration < 0 ? 0 - quint64(duration) : quint64(duration);
    // Hours aren't wrapped into days. For 3723004 ms this gives 1 hour, 62 % 60 = 2 minutes, 3
    // seconds and 4 ms, so step 0 prints "1:02:03.004".
    const quint64 hours = magnitude / MsPerHour;
    const quint64 minutes = (magnitude / MsPerMinute) % 60;
    const quint64 seconds = (magnitude / MsPerSecond) % 60;
    const qint64 milliseconds = qint64(magnitude % MsPerSecond);
    const bool minuteResolution = step_ms > 59999;

    QString text = duration < 0 ? QStringLiteral("-") : QString();
    // Hours are shown even when zero if seconds are left out, so one minute reads "0:01" there.
    // Otherwise 65000 ms gives "1:05", or "00:01:05" in the fixed format.
    if (minuteResolution || hours > 0 || fixedFormat) {
        text += QStringLiteral("%1:%2")
                    .arg(hours, fixedFormat ? 2 : 0, 10, QLatin1Char('0'))
                    .arg(minutes, 2, 10, QLatin1Char('0'));
    } else {
        text += QString::number(minutes);
    }
    if (minuteResolution)
        return text;

    text += QStringLiteral(":%1").arg(seconds, 2, 10, QLatin1Char('0'));
    return text + durationFraction(milliseconds, step_ms);
}

qint64 PX::toDuration(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QList<QStringView> parts = text.split(u':');

    bool ok = false;
    const double seconds = parts.last().toDouble(&ok);
    // Settle the value to whole microseconds before truncating to milliseconds:
    // 1.001 is 1.000999... in binary and must still give 1001 ms.
    const double milliseconds = std::round(seconds * 1e6) / 1e3;
    // Signs are dropped from each field and the leading one is applied once at the end, so
    // "-1:02:03.5" adds 3500, 120000 and 3600000 and returns -3723500. Fields further left than
    // hours are ignored.
    qint64 total = ok ? PXNumbers::saturatingAbs(PXNumbers::truncated<qint64>(milliseconds)) : 0;
    if (parts.size() >= 2)
        total = PXNumbers::saturatingAdd(total, clockField(parts.at(parts.size() - 2), MsPerMinute));
    if (parts.size() >= 3)
        total = PXNumbers::saturatingAdd(total, clockField(parts.at(parts.size() - 3), MsPerHour));
    return negative ? -total : total;
}
