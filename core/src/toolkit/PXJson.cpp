/*
 * Reads loosely typed JSON values as plain C++ types and converts JSON values to and from text.
 * The opt functions switch on the type a value really has, convert where that makes sense and
 * otherwise mostly fall back to the caller's default. Text in UTF-8 or UTF-16 goes through one
 * template, parseJson, which handles bare scalars itself and leaves arrays and objects to
 * QJsonDocument. Undefined is its result for empty input as well as for a failed parse, so callers
 * can't tell these apart by the value. String literals have their own writer and reader, which
 * formatting and parsing use.
 */
#include "PX.h"

#include "PXJson_p.h"
#include "PXNumbers_p.h"

#include <QDebug>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

QString toString(const QJsonArray &array, bool indented)
{
    return QString::fromUtf8(PX::toByteArray(array, indented));
}

QString toString(const QJsonObject &object, bool indented)
{
    return QString::fromUtf8(PX::toByteArray(object, indented));
}

QJsonDocument::JsonFormat jsonFormat(bool indented)
{
    return indented ? QJsonDocument::Indented : QJsonDocument::Compact;
}

// Numbers go through PXNumbers::truncated, while strings must be whole decimal integers within the
// range of Integer. The string "12.5" therefore gives def, and so does "3000000000" when an int is
// asked for. Null, Undefined, arrays and objects give def too.
template <typename Integer>
Integer optInteger(const QJsonValue &value, Integer def)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Double:
        return PXNumbers::truncated<Integer>(value.toDouble());
    case QJsonValue::String: {
        bool ok = false;
        const qlonglong number = value.toString().toLongLong(&ok, 10);
        return ok && std::in_range<Integer>(number) ? Integer(number) : def;
    }
    default:
        return def;
    }
}

// The text forms toJsonValue accepts, for UTF-16 and UTF-8 input alike.
QString decoded(QStringView text) { return text.toString(); }
QString decoded(const QByteArray &bytes) { return QString::fromUtf8(bytes); }
QByteArray encoded(QStringView text) { return text.toUtf8(); }
// Returns its argument by reference to avoid copying the input, so the result is valid only as
// long as that argument.
const QByteArray &encoded(const QByteArray &bytes) { return bytes; }

bool isLiteral(const QByteArray &bytes, const char *literal) { return bytes == literal; }
bool isLiteral(QStringView text, const char *literal) { return text == QLatin1String(literal); }
// The cast through uchar keeps bytes from 0x80 up from being sign-extended where char is signed.
// Both overloads need non-empty text, which parseJson checks first.
char16_t firstUnit(const QByteArray &bytes) { return uchar(bytes.front()); }
char16_t firstUnit(QStringView text) { return text.front().unicode(); }

// Tries the cheap forms in order before the document parser. The literals must match exactly,
// including case and surrounding spaces.
template <typename Text>
QJsonValue parseJson(const Text &text, PXJson::FailedText failedText)
{
    if (text.isEmpty() || isLiteral(text, "undefined"))
        return QJsonValue(QJsonValue::Undefined);
    if (isLiteral(text, "null"))
        return QJsonValue(QJsonValue::Null);
    if (isLiteral(text, "true"))
        return true;
    if (isLiteral(text, "false"))
        return false;

    const char16_t first = firstUnit(text);
    // Single quotes are accepted besides the double quotes of JSON. A literal whose closing quote
    // doesn't match gives an empty string here, not Undefined.
    if (first == u'"' || first == u'\'')
        return PX::fromStringLiteral(decoded(text));
    // This also takes forms that JSON forbids, such as "+5". Text that only begins like a number,
    // such as "12abc", falls through so that the document parser reports the error.
    if (first == u'+' || first == u'-' || (first >= u'0' && first <= u'9')) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok)
            return number;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(encoded(text), &error);
    if (error.error != QJsonParseError::NoError) {
        // Only this mode writes the whole input to the log; the other keeps the content out and
        // logs just the parser's message.
        if (failedText == PXJson::FailedText::Logged)
            qWarning() << "[FAIL] json value parse error:" << error.errorString() << "\n" << decoded(text);
        else
            qWarning() << "[FAIL] json value parse error:" << error.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

QJsonValue PXJson::parse(const QByteArray &bytes, FailedText failedText)
{
    return parseJson(bytes, failedText);
}

// A string never yields def: one that toBool doesn't recognise, even an empty one, is false
// although def may be true. Containers count as true when they have content.
bool PX::optBool(const QJsonValue &value, bool def)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        // Written so that NaN counts as true.
        return !(std::abs(value.toDouble()) <= 1e-12);
    case QJsonValue::String:
        return toBool(value.toString());
    case QJsonValue::Array:
        return !value.toArray().isEmpty();
    case QJsonValue::Object:
        return !value.toObject().isEmpty();
    default:
        return def;
    }
}

int PX::optInt(const QJsonValue &value, int def)
{
    return optInteger<int>(value, def);
}

qint64 PX::optInt64(const QJsonValue &value, qint64 def)
{
    return optInteger<qint64>(value, def);
}

double PX::optDouble(const QJsonValue &value, double def)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String: {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok ? number : def;
    }
    default:
        return def;
    }
}

QString PX::optString(const QJsonValue &value, const QString &def)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return formatBool(value.toBool());
    case QJsonValue::Double:
        // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3". Larger integers
        // lose digits and switch to exponent form: 1234567890123456 becomes
        // "1.23456789012346e+15".
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return toString(value.toArray(), false);
    case QJsonValue::Object:
        return toString(value.toObject(), false);
    default:
        return def;
    }
}

QColor PX::optColor(const QJsonValue &value, const QColor &def)
{
    if (!value.isString())
        return def;
    const QColor color = QColor::fromString(value.toString());
    // An empty string is an invalid colour and gives def, unlike in toColor, where it means
    // transparent.
    return color.isValid() ? color : def;
}

QDateTime PX::optDateTime(const QJsonValue &value, const QDateTime &def)
{
    // A number is milliseconds since the Unix epoch, so 1000 is one second after it. Strings are
    // read as ISO dates, and both forms end up in local time.
    if (value.isDouble())
        return QDateTime::fromMSecsSinceEpoch(PXNumbers::truncated<qint64>(value.toDouble()));
    if (!value.isString())
        return def;
    const QDateTime dateTime = QDateTime::fromString(value.toString(), Qt::ISODate);
    return dateTime.isValid() ? dateTime.toLocalTime() : def;
}

QByteArray PX::optBinary(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    // The default decoding skips characters outside the Base64 alphabet, so malformed text yields
    // whatever bytes remain instead of an error. An empty result can also mean that the value was
    // no string.
    return QByteArray::fromBase64(value.toString().toUtf8());
}

QByteArray PX::toByteArray(const QJsonArray &array, bool indented)
{
    return QJsonDocument(array).toJson(jsonFormat(indented));
}

QByteArray PX::toByteArray(const QJsonObject &object, bool indented)
{
    return QJsonDocument(object).toJson(jsonFormat(indented));
}

QByteArray PX::formatJsonValue(const QJsonValue &value, bool indented)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QByteArrayLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QJsonValue::Double:
        // A double that needs more than fifteen digits doesn't survive a round trip exactly: one
        // third is written as 0.333333333333333.
        return QByteArray::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return toStringLiteral(value.toString(), u'"').toUtf8();
    case QJsonValue::Array:
        return toByteArray(value.toArray(), indented);
    case QJsonValue::Object:
        return toByteArray(value.toObject(), indented);
    case QJsonValue::Undefined:
        break;
    }
    // This isn't JSON, but parseJson maps the word back to Undefined.
    return QByteArrayLiteral("undefined");
}

QJsonValue PX::toJsonValue(QStringView text)
{
    return parseJson(text, PXJson::FailedText::Logged);
}

QJsonValue PX::toJsonValue(const QByteArray &bytes)
{
    return parseJson(bytes, PXJson::FailedText::Logged);
}

QString PX::toStringLiteral(QStringView text, QChar quote)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += quote;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\b': literal += u"\\b"; break;
        case u'\t': literal += u"\\t"; break;
        case u'\n': literal += u"\\n"; break;
        case u'\f': literal += u"\\f"; break;
        case u'\r': literal += u"\\r"; break;
        case u'\\': literal += u"\\\\"; break;
        default:
            if (c == quote)
                literal += QLatin1Char('\\') + c;
            else if (c.unicode() < 32)
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    literal += quote;
    return literal;
}

namespace {

// The character of a "\uXXXX" escape whose four digits are `digits`, or none.
std::optional<QChar> unicodeEscape(QStringView digits)
{
    const auto isHexDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    // The digits are checked one by one because toUShort alone would also accept forms such as a
    // leading plus sign. A surrogate pair arrives as two escapes, whose units join up in the
    // result string.
    if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    return QChar(char16_t(digits.toUShort(nullptr, 16)));
}

QChar namedEscape(QChar c)
{
    switch (c.unicode()) {
    case u'b': return u'\b';
    case u'f': return u'\f';
    case u'n': return u'\n';
    case u'r': return u'\r';
    case u't': return u'\t';
    // Quotes, backslash and slash stand for themselves after a backslash, and so does any unknown
    // letter. The caller handles "u" before it gets here.
    default: return c;
    }
}

} // namespace

QString PX::fromStringLiteral(QStringView text)
{
    // A lone quote is rejected by the size check, since it would otherwise serve as both opening
    // and closing quote. Only equality of the two ends is tested, not that they are quotes.
    if (text.size() < 2 || text.front() != text.back())
        return {};

    const QStringView body = text.sliced(1, text.size() - 2);
    QString result;
    result.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != u'\\') {
            result += body[i];
            continue;
        }
        if (++i == body.size())
            break; // a backslash just before the closing quote ends the literal
        if (body[i] != u'u') {
            result += namedEscape(body[i]);
            continue;
        }
        // left(4) returns fewer characters near the end of the body, which unicodeEscape rejects.
        if (const auto escaped = unicodeEscape(body.sliced(i + 1).left(4))) {
            result += *escaped;
            i += 4;
        } else {
            result += u"\\u"; // a truncated escape is kept as written
        }
    }
    return result;
}
