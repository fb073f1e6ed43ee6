/*
 * Checks how PX turns JSON values into plain C++ types with a fallback, and how it converts JSON
 * values and quoted strings to text and back. The opt... tests pass one QJsonValue and a default,
 * and expect either a conversion or that default, except optBinary, which takes no default and
 * falls back to an empty array. The toJsonValue and formatJsonValue tests pin each direction on
 * its own, then roundTrip chains the two. Text that cannot be parsed yields Undefined plus a
 * logged warning, which a test has to announce before making the call.
 */
#include "PX.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Null and Undefined are different JSON types: the opt... readers answer both with the default,
// while the parser and formatter must keep them apart.
const QJsonValue Undefined(QJsonValue::Undefined);
const QJsonValue Null(QJsonValue::Null);
const QJsonArray SomeArray{1, QStringLiteral("a")};
const QJsonObject SomeObject{{QStringLiteral("k"), true}};

// Must run before the call that logs. Each use covers one message, and Qt Test fails the test if
// the announced message does not arrive.
void expectParseWarning()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] json value parse error:")));
}

} // namespace

class tst_PXJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optBool_data();
    void optBool();
    void optInt_data();
    void optInt();
    void optInt64_data();
    void optInt64();
    void optDouble_data();
    void optDouble();
    void optString_data();
    void optString();
    void optColor_data();
    void optColor();
    void optDateTime();
    void optBinary();
    void toJsonValue_data();
    void toJsonValue();
    void parseWarningQuotesText();
    void formatJsonValue_data();
    void formatJsonValue();
    void roundTrip_data();
    void roundTrip();
    void toStringLiteral_data();
    void toStringLiteral();
    void fromStringLiteral_data();
    void fromStringLiteral();
};

void tst_PXJson::optBool_data()
{
    // For every value that is neither null nor undefined, the default is the opposite of the
    // expected result, so a wrongly returned default cannot pass as a conversion.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QJsonValue(true) << false << true;
    QTest::newRow("false") << QJsonValue(false) << true << false;
    QTest::newRow("number") << QJsonValue(0.5) << false << true;
    QTest::newRow("negative number") << QJsonValue(-2) << false << true;
    // A number this close to zero counts as false, so the check has a tolerance and is not a plain
    // comparison with 0. NaN, in contrast, counts as true.
    QTest::newRow("tiny number") << QJsonValue(1e-13) << true << false;
    QTest::newRow("zero") << QJsonValue(0) << true << false;
    QTest::newRow("NaN") << QJsonValue(std::nan("")) << false << true;
    QTest::newRow("string 1") << QJsonValue(QStringLiteral("1")) << false << true;
    QTest::newRow("string YES") << QJsonValue(QStringLiteral("YES")) << false << true;
    QTest::newRow("string True") << QJsonValue(QStringLiteral("True")) << false << true;
    QTest::newRow("string ' 1'") << QJsonValue(QStringLiteral(" 1")) << true << false;
    QTest::newRow("string 01") << QJsonValue(QStringLiteral("01")) << true << false;
    // A string is a usable value even if its word is unknown, so it gives false; the default is
    // kept for null and undefined.
    QTest::newRow("unknown string is false, not the default") << QJsonValue(QStringLiteral("maybe")) << true << false;
    QTest::newRow("array") << QJsonValue(SomeArray) << false << true;
    // Containers are judged by content: empty ones are false, others true.
    QTest::newRow("empty array") << QJsonValue(QJsonArray()) << true << false;
    QTest::newRow("object") << QJsonValue(SomeObject) << false << true;
    QTest::newRow("empty object") << QJsonValue(QJsonObject()) << true << false;
    QTest::newRow("null, default true") << Null << true << true;
    QTest::newRow("undefined, default false") << Undefined << false << false;
}

void tst_PXJson::optBool()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    QCOMPARE(PX::optBool(value, def), expected);
}

void tst_PXJson::optInt_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    // Must equal the literal -7 that the optInt test passes as default, because the rows cannot
    // hand it over. The same pairing holds for optInt64 and, with -0.5, for optDouble.
    const int def = -7;
    QTest::newRow("true") << QJsonValue(true) << 1;
    QTest::newRow("false") << QJsonValue(false) << 0;
    // Numbers are cut towards zero: 12.9 gives 12 and -12.9 gives -12, where rounding down would
    // give -13.
    QTest::newRow("12.9") << QJsonValue(12.9) << 12;
    QTest::newRow("-12.9") << QJsonValue(-12.9) << -12;
    QTest::newRow("string 42") << QJsonValue(QStringLiteral("42")) << 42;
    QTest::newRow("string -42") << QJsonValue(QStringLiteral("-42")) << -42;
    // Strings are stricter than numbers: the whole text has to be a decimal integer, so "12.5"
    // gives the default although the number 12.9 is accepted.
    QTest::newRow("string 12.5") << QJsonValue(QStringLiteral("12.5")) << def;
    QTest::newRow("string 12abc") << QJsonValue(QStringLiteral("12abc")) << def;
    QTest::newRow("string beyond 32 bits") << QJsonValue(QStringLiteral("2147483648")) << def;
    QTest::newRow("string 32-bit maximum") << QJsonValue(QStringLiteral("2147483647")) << 2147483647;
    QTest::newRow("hexadecimal string") << QJsonValue(QStringLiteral("0x10")) << def;
    // Out-of-range input depends on its type: a number is clamped to the int limit, while the
    // string "2147483648" gives the default.
    QTest::newRow("number beyond 32 bits saturates") << QJsonValue(1e12) << std::numeric_limits<int>::max();
    QTest::newRow("array") << QJsonValue(SomeArray) << def;
    QTest::newRow("object") << QJsonValue(SomeObject) << def;
    QTest::newRow("null") << Null << def;
    QTest::newRow("undefined") << Undefined << def;
}

void tst_PXJson::optInt()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    QCOMPARE(PX::optInt(value, -7), expected);
}

void tst_PXJson::optInt64_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<qint64>("expected");
    const qint64 def = -7;
    QTest::newRow("beyond 32 bits") << QJsonValue(QStringLiteral("2147483648")) << qint64(2147483648);
    // A double cannot hold 9223372036854775807 exactly and would round it to 2^63, so this row
    // fails if the string is read by way of a double.
    QTest::newRow("64-bit maximum") << QJsonValue(QStringLiteral("9223372036854775807"))
                                    << std::numeric_limits<qint64>::max();
    QTest::newRow("beyond 64 bits") << QJsonValue(QStringLiteral("9223372036854775808")) << def;
    QTest::newRow("-1e15 number") << QJsonValue(-1e15) << qint64(-1000000000000000);
    QTest::newRow("2.5") << QJsonValue(2.5) << qint64(2);
    QTest::newRow("true") << QJsonValue(true) << qint64(1);
    QTest::newRow("null") << Null << def;
}

void tst_PXJson::optInt64()
{
    QFETCH(QJsonValue, value);
    QFETCH(qint64, expected);
    QCOMPARE(PX::optInt64(value, -7), expected);
}

void tst_PXJson::optDouble_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<double>("expected");
    const double def = -0.5;
    QTest::newRow("number") << QJsonValue(2.25) << 2.25;
    QTest::newRow("true") << QJsonValue(true) << 1.0;
    QTest::newRow("string") << QJsonValue(QStringLiteral("1e3")) << 1000.0;
    // The whole string has to be a number; a readable start such as 1e3 is not enough.
    QTest::newRow("unreadable string") << QJsonValue(QStringLiteral("1e3x")) << def;
    QTest::newRow("array") << QJsonValue(SomeArray) << def;
    QTest::newRow("undefined") << Undefined << def;
}

void tst_PXJson::optDouble()
{
    QFETCH(QJsonValue, value);
    QFETCH(double, expected);
    QCOMPARE(PX::optDouble(value, -0.5), expected);
}

void tst_PXJson::optString_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("true") << QJsonValue(true) << "true";
    // Numbers are written with at most 15 significant digits, hence fifteen threes.
    QTest::newRow("one third") << QJsonValue(1.0 / 3.0) << "0.333333333333333";
    QTest::newRow("1e21") << QJsonValue(1e21) << "1e+21";
    QTest::newRow("integer") << QJsonValue(42) << "42";
    QTest::newRow("string") << QJsonValue(QStringLiteral("text")) << "text";
    // Containers become compact JSON text, without blanks or line breaks.
    QTest::newRow("object") << QJsonValue(SomeObject) << "{\"k\":true}";
    QTest::newRow("array") << QJsonValue(SomeArray) << "[1,\"a\"]";
    QTest::newRow("null") << Null << "default";
    QTest::newRow("undefined") << Undefined << "default";
}

void tst_PXJson::optString()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    QCOMPARE(PX::optString(value, QStringLiteral("default")), expected);
}

void tst_PXJson::optColor_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QColor>("expected");
    const QColor def(1, 2, 3);
    QTest::newRow("name") << QJsonValue(QStringLiteral("blue")) << QColor(0, 0, 255);
    QTest::newRow("argb") << QJsonValue(QStringLiteral("#80FF0000")) << QColor(255, 0, 0, 128);
    // Differs from PX::toColor, which reads empty text as valid transparent; here an empty string
    // counts as no colour given.
    QTest::newRow("empty string gives the default") << QJsonValue(QString()) << def;
    QTest::newRow("unreadable") << QJsonValue(QStringLiteral("#12")) << def;
    QTest::newRow("number") << QJsonValue(255) << def;
    QTest::newRow("null") << Null << def;
}

void tst_PXJson::optColor()
{
    QFETCH(QJsonValue, value);
    QFETCH(QColor, expected);
    QCOMPARE(PX::optColor(value, QColor(1, 2, 3)).rgba(), expected.rgba());
}

void tst_PXJson::optDateTime()
{
    const QDateTime def(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // A number is taken as milliseconds since the epoch, and its fraction is cut, not rounded: .9
    // does not carry 123 to 124.
    const QDateTime fromNumber = PX::optDateTime(QJsonValue(1700000000123.9), def);
    QCOMPARE(fromNumber.toMSecsSinceEpoch(), qint64(1700000000123));
    QCOMPARE(fromNumber.timeSpec(), Qt::LocalTime);

    // 22:13:20Z on that day is 1700000000 seconds after the epoch. The text is in UTC, yet the
    // result is expected in local time, as with numbers.
    const QDateTime fromText = PX::optDateTime(QJsonValue(QStringLiteral("2023-11-14T22:13:20Z")), def);
    QCOMPARE(fromText.toMSecsSinceEpoch(), qint64(1700000000000));
    QCOMPARE(fromText.timeSpec(), Qt::LocalTime);

    // Unreadable text, a boolean and null all give the default.
    QCOMPARE(PX::optDateTime(QJsonValue(QStringLiteral("soon")), def), def);
    QCOMPARE(PX::optDateTime(QJsonValue(true), def), def);
    QCOMPARE(PX::optDateTime(Null, def), def);
}

void tst_PXJson::optBinary()
{
    // Strings are read as Base64. The explicit length 4 is needed because the expected data starts
    // with a zero byte, which would otherwise end the C string at once.
    QCOMPARE(PX::optBinary(QJsonValue(QStringLiteral("AAEC/w=="))), QByteArray("\x00\x01\x02\xff", 4));
    QCOMPARE(PX::optBinary(QJsonValue(12)), QByteArray());
    QCOMPARE(PX::optBinary(Undefined), QByteArray());
}

void tst_PXJson::toJsonValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<bool>("warns");
    // Empty text and the word undefined give Undefined silently; other text with no reading gives
    // the same value but also warns. The warns column is what separates the two cases.
    QTest::newRow("empty") << "" << Undefined << false;
    QTest::newRow("null") << "null" << Null << false;
    // The literals are case-sensitive.
    QTest::newRow("NULL is no literal") << "NULL" << Undefined << true;
    QTest::newRow("true") << "true" << QJsonValue(true) << false;
    QTest::newRow("false") << "false" << QJsonValue(false) << false;
    QTest::newRow("undefined") << "undefined" << Undefined << false;
    QTest::newRow("42") << "42" << QJsonValue(42.0) << false;
    // More lenient than JSON itself, which allows no leading plus sign: +1.5e2 is 150.
    QTest::newRow("signed number") << "+1.5e2" << QJsonValue(150.0) << false;
    QTest::newRow("negative") << "-0.25" << QJsonValue(-0.25) << false;
    QTest::newRow("12abc") << "12abc" << Undefined << true;
    // Quotes are honoured first, so the content is not parsed a second time as an array.
    QTest::newRow("quoted JSON stays a string") << "\"[1,2]\"" << QJsonValue(QStringLiteral("[1,2]")) << false;
    QTest::newRow("single quotes") << "'it\\'s'" << QJsonValue(QStringLiteral("it's")) << false;
    // Gives an empty string and no warning, in line with fromStringLiteral, which returns empty
    // text when the first and last characters differ.
    QTest::newRow("unclosed literal") << "\"abc" << QJsonValue(QString()) << false;
    QTest::newRow("array") << "[1,2]" << QJsonValue(QJsonArray{1, 2}) << false;
    QTest::newRow("object") << "{\"k\":true}" << QJsonValue(SomeObject) << false;
    QTest::newRow("broken object") << "{\"k\":" << Undefined << true;
    QTest::newRow("bare word") << "hello" << Undefined << true;
}

void tst_PXJson::toJsonValue()
{
    QFETCH(QString, text);
    QFETCH(QJsonValue, expected);
    QFETCH(bool, warns);

    // The text and the UTF-8 forms read alike.
    if (warns)
        expectParseWarning();
    const QJsonValue fromText = PX::toJsonValue(text);
    // The first expectation was used up by the text call, so the UTF-8 call needs its own.
    if (warns)
        expectParseWarning();
    const QJsonValue fromBytes = PX::toJsonValue(text.toUtf8());

    QCOMPARE(fromText.type(), expected.type());
    QCOMPARE(fromText, expected);
    QCOMPARE(fromBytes.type(), expected.type());
    QCOMPARE(fromBytes, expected);
}

void tst_PXJson::parseWarningQuotesText()
{
    // The offending text has to appear after a line break in the message. Without
    // DotMatchesEverythingOption the dots stop at line ends, and the pattern would miss text
    // placed further down.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] json value parse error:.*\\n.*12abc"),
                                                          QRegularExpression::DotMatchesEverythingOption));
    QCOMPARE(PX::toJsonValue(QStringLiteral("12abc")), Undefined);
}

void tst_PXJson::formatJsonValue_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("indented");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("null") << Null << false << QByteArray("null");
    // Not valid JSON, but toJsonValue reads the word back as Undefined.
    QTest::newRow("undefined") << Undefined << false << QByteArray("undefined");
    QTest::newRow("false") << QJsonValue(false) << false << QByteArray("false");
    QTest::newRow("one third") << QJsonValue(1.0 / 3.0) << false << QByteArray("0.333333333333333");
    QTest::newRow("string with escapes") << QJsonValue(QStringLiteral("a\"b\\\n")) << false
                                         << QByteArray("\"a\\\"b\\\\\\n\"");
    QTest::newRow("non-ASCII as UTF-8") << QJsonValue(QStringLiteral("grüße")) << false
                                        << QStringLiteral("\"grüße\"").toUtf8();
    QTest::newRow("compact object") << QJsonValue(SomeObject) << false << QByteArray("{\"k\":true}");
    // Indented output uses four blanks per level and ends with a line feed.
    QTest::newRow("indented array") << QJsonValue(QJsonArray{1}) << true << QByteArray("[\n    1\n]\n");
}

void tst_PXJson::formatJsonValue()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, indented);
    QFETCH(QByteArray, expected);
    QCOMPARE(PX::formatJsonValue(value, indented), expected);
}

void tst_PXJson::roundTrip_data()
{
    // The numbers here fit in 15 significant digits. One third would not survive: it is written as
    // 0.333333333333333, which reads back as a different double.
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("undefined") << Undefined;
    QTest::newRow("null") << Null;
    QTest::newRow("true") << QJsonValue(true);
    QTest::newRow("negative number") << QJsonValue(-12.75);
    QTest::newRow("large number") << QJsonValue(1e21);
    QTest::newRow("empty string") << QJsonValue(QString());
    // The quotes written around a string keep "42" from coming back as a number.
    QTest::newRow("string that looks like a number") << QJsonValue(QStringLiteral("42"));
    QTest::newRow("string with controls") << QJsonValue(QStringLiteral("tab\tesc\x1b quote\" back\\ uni\u00e9"));
    QTest::newRow("array") << QJsonValue(QJsonArray{1, QStringLiteral("x"), QJsonValue::Null});
    QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("a"), SomeArray}});
}

void tst_PXJson::roundTrip()
{
    QFETCH(QJsonValue, value);
    // Both layouts must read back alike, so the parser has to accept the line breaks, indentation
    // and final line feed of the indented form.
    for (const bool indented : {false, true}) {
        const QJsonValue back = PX::toJsonValue(PX::formatJsonValue(value, indented));
        QCOMPARE(back.type(), value.type());
        QCOMPARE(back, value);
    }
}

void tst_PXJson::toStringLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("quote");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc" << QChar(u'"') << "\"abc\"";
    QTest::newRow("named escapes") << "\b\t\n\f\r" << QChar(u'"') << "\"\\b\\t\\n\\f\\r\"";
    QTest::newRow("escape character") << "\x1b" << QChar(u'"') << "\"\\u001b\"";
    QTest::newRow("backslash") << "a\\b" << QChar(u'"') << "\"a\\\\b\"";
    // Only the quote in use is escaped: double quotes stay bare between single quotes, while the
    // apostrophe in the next-but-one row gets a backslash.
    QTest::newRow("double quote inside single quotes") << "say \"hi\"" << QChar(u'\'') << "'say \"hi\"'";
    QTest::newRow("single quote escaped") << "it's" << QChar(u'\'') << "'it\\'s'";
    // With a line feed as the quote, the one inside is still written as \n, not as a backslash
    // before a raw line feed. The outer two are written raw.
    QTest::newRow("named escape wins over the quote") << "\n" << QChar(u'\n') << "\n\\n\n";
    QTest::newRow("non-ASCII copied") << "\u00e9\u4e2d" << QChar(u'"') << "\"\u00e9\u4e2d\"";
}

void tst_PXJson::toStringLiteral()
{
    QFETCH(QString, text);
    QFETCH(QChar, quote);
    QFETCH(QString, expected);
    QCOMPARE(PX::toStringLiteral(text, quote), expected);
}

void tst_PXJson::fromStringLiteral_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    // The first character defines the quote, whatever it is; the literal only has to end with the
    // same one.
    QTest::newRow("same letter as quotes") << "abca" << "bc";
    // A lone quote cannot serve as both opening and closing mark, so the result is empty.
    QTest::newRow("one character") << "\"" << "";
    QTest::newRow("quotes differ") << "\"abc'" << "";
    QTest::newRow("empty literal") << "''" << "";
    QTest::newRow("named escapes") << "\"\\b\\f\\n\\r\\t\"" << "\b\f\n\r\t";
    QTest::newRow("unicode escape") << "\"\\u00e9\\u001B\"" << "\u00e9\x1b";
    QTest::newRow("truncated unicode escape") << "\"\\u12\"" << "\\u12";
    QTest::newRow("unicode escape with non-hex digits") << "\"\\u12g4\"" << "\\u12g4";
    // Only three digits precede the closing quote, which must not be consumed as the fourth.
    QTest::newRow("unicode escape reaching the quote") << "\"\\u123\"" << "\\u123";
    QTest::newRow("escaped quote and backslash") << "\"\\\"\\\\\"" << "\"\\";
    QTest::newRow("other escaped character") << "\"\\q\"" << "q";
    // The closing quote is found by position, as the last character, so the backslash before it
    // escapes nothing and is dropped.
    QTest::newRow("backslash before closing quote") << "\"ab\\\"" << "ab";
}

void tst_PXJson::fromStringLiteral()
{
    QFETCH(QString, literal);
    QFETCH(QString, expected);
    QCOMPARE(PX::fromStringLiteral(literal), expected);
}

QTEST_APPLESS_MAIN(tst_PXJson)
#include "tst_pxjson.moc"
