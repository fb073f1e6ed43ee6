/*
 * The readers first take a value whose type already converts to the wanted one, and otherwise
 * parse its text. Points and sizes share pairFromText() and differ only in type and separator.
 * Text without the needed separators gives an invalid QVariant, so callers can tell it from a zero
 * value.
 */
#include "MovrelValues.h"

#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>

namespace {

// Two numbers written as text with a separator: "3,4" or "640x480". Further parts are
// ignored; a part that is no number counts 0.
template <typename Pair>
QVariant pairFromText(const QVariant &value, QChar separator)
{
    if (value.canConvert<Pair>())
        return QVariant::fromValue(value.value<Pair>());
    const QStringList parts = value.toString().split(separator);
    if (parts.size() < 2)
        return {};
    return QVariant::fromValue(Pair(parts.at(0).toDouble(), parts.at(1).toDouble()));
}

} // namespace

QVariant MovrelValues::asColor(const QVariant &value)
{
    if (value.canConvert<QColor>())
        return QVariant::fromValue(value.value<QColor>());
    const QColor color = QColor::fromString(value.toString());
    return color.isValid() ? QVariant::fromValue(color) : QVariant();
}

QVariant MovrelValues::asPoint(const QVariant &value)
{
    return pairFromText<QPointF>(value, QLatin1Char(','));
}

QVariant MovrelValues::asSize(const QVariant &value)
{
    return pairFromText<QSizeF>(value, QLatin1Char('x'));
}

QVariant MovrelValues::asRect(const QVariant &value)
{
    if (value.canConvert<QRectF>())
        return QVariant::fromValue(value.value<QRectF>());
    static const QRegularExpression rectText(QStringLiteral("([^,]+),([^,]+),([^x]+)x(.+)"));
    const QRegularExpressionMatch match = rectText.match(value.toString());
    if (!match.hasMatch())
        return {};
    return QVariant::fromValue(QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(),
                                      match.captured(3).toDouble(), match.captured(4).toDouble()));
}

double MovrelValues::colorBlackness(const QColor &color)
{
    // Opaque black gives 1, black at half alpha about 0.5, and white 0 at any alpha.
    return color.blackF() * color.alphaF();
}

QVariant MovrelValues::stored(const QVariant &found, const QVariant &def)
{
    if (!found.isValid())
        return def;
    // Only text is converted: a found int stays an int even when the default is a bool.
    if (!def.isValid() || found.typeId() != QMetaType::QString || def.typeId() == QMetaType::QString)
        return found;
    switch (def.typeId()) {
    case QMetaType::Bool:
        // As text, "false", "0" and the empty string are false; anything else, even "no", is true.
        return found.toBool();
    case QMetaType::Int:
        return found.toInt();
    case QMetaType::LongLong:
        return found.toLongLong();
    case QMetaType::Double:
        return found.toDouble();
    default:
        return found;
    }
}
