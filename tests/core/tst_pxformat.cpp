/*
 * Pins the exact text that the PX helpers produce for colours, instants and durations, and what
 * they read back from good and bad text. Most checks are table-driven: a slot ending in _data
 * declares typed columns and rows, then Qt Test runs the slot of the same name once per row, and
 * QFETCH picks the values up by column name. blendColor and formatDateTime have no table and check
 * fixed values directly. No state passes between tests, but the toBool test and one toDuration row
 * feed a formatter's output back into its reader.
 */
#include "PX.h"

#include <QTest>

// Qt Test finds tests through the meta-object, so a test has to be a private slot, and its table
// slot needs the same name plus the _data suffix, or the rows are not found.
class tst_PXFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toBool_data();
    void toBool();
    void isNone_data();
    void isNone();
    void formatColor_data();
    void formatColor();
    void toColor_data();
    void toColor();
    void blendColor();
    void formatDateTime();
    void toDateTime_data();
    void toDateTime();
    void formatDuration_data();
    void formatDuration();
    void toDuration_data();
    void toDuration();
};

void tst_PXFormat::toBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("one") << "1" << true;
    QTest::newRow("YES") << "YES" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("yes") << "yes" << true;
    // Text is matched whole, without trimming or number parsing: " 1" and "01" are false although
    // both could be read as 1.
    QTest::newRow("blank before one") << " 1" << false;
    QTest::newRow("zero-padded one") << "01" << false;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("true with blank") << "true " << false;
}

void tst_PXFormat::toBool()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(PX::toBool(text), expected);
    // The words formatBool picks are not pinned, only that toBool reads them back to the same
    // value.
    QCOMPARE(PX::toBool(PX::formatBool(expected)), expected);
}

void tst_PXFormat::isNone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("none") << "none" << true;
    QTest::newRow("NoNe") << "NoNe" << true;
    QTest::newRow("nones") << "nones" << false;
    QTest::newRow("blank") << " " << false;
}

void tst_PXFormat::isNone()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(PX::isNone(text), expected);
}

void tst_PXFormat::formatColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opaque red") << QColor(255, 0, 0) << "#FF0000";
    // Alpha comes first, as #AARRGGBB, and is left out once it is 255.
    QTest::newRow("red, alpha 128") << QColor(255, 0, 0, 128) << "#80FF0000";
    // 0.999 * 255 = 254.7 rounds to 255, so the alpha pair is dropped: the rounded byte decides,
    // not the fraction.
    QTest::newRow("alpha 0.999 rounds to opaque") << QColor::fromRgbF(0, 0, 1, 0.999f) << "#0000FF";
    QTest::newRow("transparent") << QColor(Qt::transparent) << "#00000000";
    QTest::newRow("upper-case digits") << QColor(0xab, 0xcd, 0xef) << "#ABCDEF";
    // 0.5 * 255 = 127.5 rounds to 128, which is 80 in hexadecimal.
    QTest::newRow("half a step rounds up") << QColor::fromRgbF(0.5f, 0, 0) << "#800000";
}

void tst_PXFormat::formatColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(PX::formatColor(color), expected);
}

void tst_PXFormat::toColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("empty is transparent") << "" << true << QColor(Qt::transparent);
    QTest::newRow("name") << "red" << true << QColor(255, 0, 0);
    QTest::newRow("rgb") << "#00ff80" << true << QColor(0, 255, 128);
    QTest::newRow("argb") << "#80FF0000" << true << QColor(255, 0, 0, 128);
    QTest::newRow("unreadable") << "not a colour" << false << QColor();
}

void tst_PXFormat::toColor()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, expected);
    const QColor color = PX::toColor(text);
    QCOMPARE(color.isValid(), valid);
    // An invalid colour has no channels worth comparing. rgba() compares the four 8-bit channels,
    // whereas QColor's own equality also looks at the colour spec and its wider stored components.
    if (valid)
        QCOMPARE(color.rgba(), expected.rgba());
}

void tst_PXFormat::blendColor()
{
    const QColor white(255, 255, 255, 255);
    const QColor clear(0, 0, 0, 0);

    // The ratio weighs the first colour: 255 * 0.25 + 0 * 0.75 = 63.75, rounded to 64.
    const QColor quarter = PX::blendColor(white, QColor(Qt::black), 0.25, 1.0);
    QCOMPARE(quarter.red(), 64);
    QCOMPARE(quarter.blue(), 64);
    QCOMPARE(quarter.alpha(), 255);

    // Alpha blends like the channels, then takes the extra opacity factor.
    const QColor faded = PX::blendColor(white, clear, 0.5, 0.5);
    // Red is 127.5 rounded to 128 even though the second colour is fully transparent, so channels
    // are not weighted by alpha. Alpha is 0.5 from the blend times 0.5 opacity, or 0.25; it is
    // compared in whole percent because QColor stores it rounded.
    QCOMPARE(faded.red(), 128);
    QCOMPARE(qRound(faded.alphaF() * 100), 25);

    // The two-argument form scales alpha alone: 200 * 0.5 = 100, with red kept.
    const QColor halfRed = PX::blendColor(QColor(255, 0, 0, 200), 0.5);
    QCOMPARE(halfRed.red(), 255);
    QCOMPARE(halfRed.alpha(), 100);
}

void tst_PXFormat::formatDateTime()
{
    // One fixed UTC instant is written at two offsets given in seconds: +3600 moves hour 3 to 4,
    // -7200 moves it to 1.
    const QDateTime instant(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
    QCOMPARE(PX::formatDateTime(instant, QTimeZone(3600)),
             QStringLiteral("2024-01-02T04:04:05.006+01:00"));
    QCOMPARE(PX::formatDateTime(instant, QTimeZone(-7200)), QStringLiteral("2024-01-02T01:04:05.006-02:00"));
}

void tst_PXFormat::toDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("utc") << "2024-01-02T03:04:05Z" << QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    QTest::newRow("offset") << "2024-01-02T04:04:05.250+01:00"
                            << QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 250), Qt::UTC);
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("unreadable") << "yesterday" << QDateTime();
}

void tst_PXFormat::toDateTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime parsed = PX::toDateTime(text);
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (expected.isValid()) {
        // The result is in local time, so its clock reading depends on the machine. Comparing
        // milliseconds since the epoch keeps the test independent of the time zone.
        QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
        QCOMPARE(parsed.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }
}

void tst_PXFormat::formatDuration_data()
{
    // Streamed values must have exactly the column's type, hence the qint64 casts. The step, in
    // milliseconds, sets the last unit shown: 60000 stops at minutes, 1000 at seconds, 100, 10 and
    // 1 give one to three decimals, and 0 trims trailing zeros.
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("fixedFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero, seconds") << qint64(0) << 1000 << false << "0:00";
    QTest::newRow("fraction trimmed") << qint64(61500) << 0 << false << "1:01.5";
    QTest::newRow("hours, exact") << qint64(3723004) << 0 << false << "1:02:03.004";
    QTest::newRow("negative") << qint64(-90000) << 1000 << false << "-1:30";
    QTest::newRow("fixed") << qint64(5000) << 1000 << true << "00:00:05";
    // 300000 ms is five minutes, shown as hours and minutes; with a step of 1000 the same "0:05"
    // would mean five seconds.
    QTest::newRow("minute step shows hours") << qint64(300000) << 60000 << false << "0:05";
    QTest::newRow("minute step, fixed") << qint64(3723004) << 60000 << true << "01:02";
    QTest::newRow("tenths truncated") << qint64(1999) << 100 << false << "0:01.9";
    QTest::newRow("hundredths") << qint64(1234) << 10 << false << "0:01.23";
    QTest::newRow("small fraction") << qint64(50) << 0 << false << "0:00.05";
    QTest::newRow("hours not wrapped") << qint64(90061001) << 1 << false << "25:01:01.001";
    QTest::newRow("negative step: milliseconds") << qint64(1020) << -5 << false << "0:01.020";
    QTest::newRow("below a minute step") << qint64(59999) << 59999 << false << "0:59";
    QTest::newRow("negative, fraction") << qint64(-1500) << 0 << false << "-0:01.5";
    // The magnitude, 9223372036854775808 ms, is 2562047788015 whole hours and 12 whole minutes. It
    // does not fit in a qint64, so simply negating the value would overflow.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << 60000 << false
                                   << "-2562047788015:12";
}

void tst_PXFormat::formatDuration()
{
    QFETCH(qint64, duration);
    QFETCH(int, step);
    QFETCH(bool, fixedFormat);
    QFETCH(QString, expected);
    QCOMPARE(PX::formatDuration(duration, step, fixedFormat), expected);
}

void tst_PXFormat::toDuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("minutes") << "1:30" << qint64(90000);
    QTest::newRow("hours, fraction") << "1:02:03.5" << qint64(3723500);
    // The sign has to come from the text, since the leading field is zero and -0 as an integer
    // loses it.
    QTest::newRow("negative") << "-0:30" << qint64(-30000);
    QTest::newRow("fraction truncated") << "1.2345" << qint64(1234);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("unreadable minutes") << "x:10" << qint64(10000);
    // The last three fields count: 2 h + 3 min + 4 s = 7200000 + 180000 + 4000.
    QTest::newRow("leading part ignored") << "1:2:3:4" << qint64(7384000);
    QTest::newRow("inner signs dropped") << "-1:-30" << qint64(-90000);
    QTest::newRow("empty parts kept") << "1::" << qint64(3600000);
    // Minutes that do not fit in 32 bits count as zero, like unreadable ones, which leaves the 5
    // seconds.
    QTest::newRow("minutes beyond 32 bits") << "99999999999:5" << qint64(5000);
    // As a double, 1.001 * 1000 falls just below 1001, so truncating that product would lose a
    // millisecond.
    QTest::newRow("decimal milliseconds kept") << "0:01.001" << qint64(1001);
    QTest::newRow("round trip of formatDuration") << PX::formatDuration(90061001, 1, false) << qint64(90061001);
    QTest::newRow("unreadable seconds") << "1:xx" << qint64(60000);
}

void tst_PXFormat::toDuration()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(PX::toDuration(text), expected);
}

// Runs without an application object. The moc file has to be included afterwards because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(tst_PXFormat)
#include "tst_pxformat.moc"
