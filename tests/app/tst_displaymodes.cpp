// Choosing a display's mode: the sizes offered, the mode a switch takes, and the modes
// read from xrandr.
#include "SrDisplayModes.h"

#include <QTest>

using SrDisplayModes::HidpiMatchMode;

namespace {

// Flags of 1 make a usable mode and 0 an unusable one. HiDPI is expressed only through the scale,
// 2.0 against 1.0.
SrDisplayMode mode(int number, int width, int height, quint32 rate, bool hidpi = false, quint32 flags = 1)
{
    return SrDisplayMode{number, flags, width, height, rate, hidpi ? 2.0f : 1.0f};
}

// A display with HiDPI and plain modes of one size at several rates, and others around it.
const SrDisplayModeList &laptopModes()
{
    // Each number equals the entry's position, and the expected results of selectMode refer to
    // these numbers. Modes 0 and 3 differ in nothing else, which gives a tie to resolve. Changing
    // an entry or the order therefore changes expectations further down.
    static const SrDisplayModeList modes{
        mode(0, 1440, 900, 60, true),
        mode(1, 1440, 900, 60, false),
        mode(2, 1440, 900, 120, false),
        mode(3, 1440, 900, 60, true),
        mode(4, 1280, 800, 60, false),
        mode(5, 1440, 960, 60, false),
        mode(6, 1280, 800, 60, true),
        mode(7, 2880, 1800, 60, false, 0), // unusable
        mode(8, 0, 0, 60, false),
        mode(9, 1920, 1200, 144, false),
    };
    return modes;
}

// In xrandr's output a star marks the current rate and a plus the preferred one. The disconnected
// DP-1 has a mode line below it on purpose, so that a parser which ignores the connection state
// would return 1024x768.
const char *const kXrandrQuery = R"(Screen 0: minimum 320 x 200, current 1920 x 1080, maximum 16384 x 16384
HDMI-1 connected primary 1920x1080+0+0 (normal left inverted right x axis y axis) 527mm x 296mm
   1920x1080     60.00*+  50.00    59.94
   1920x1080i    60.00    50.00
   1280x720      60.00 +
DP-1 disconnected (normal left inverted right x axis y axis)
   1024x768      60.00
DP-2 connected (normal left inverted right x axis y axis)
   2560x1440     59.95 +
)";

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so types that are not
// Qt's own are declared to it.
Q_DECLARE_METATYPE(SrDisplayModeList)
Q_DECLARE_METATYPE(HidpiMatchMode)

class TestDisplayModes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void availableResolutions_data();
    void availableResolutions();
    void selectMode_data();
    void selectMode();
    void xrandrModes_data();
    void xrandrModes();
    void xrandrRotation_data();
    void xrandrRotation();
    void xrandrOutputByEdid_data();
    void xrandrOutputByEdid();
};

void TestDisplayModes::availableResolutions_data()
{
    QTest::addColumn<int>("maxRefreshRate");
    QTest::addColumn<QList<QSize>>("expected");

    // Each size appears once, ordered by width and then height, although 1440x900 has four modes.
    // The unusable 2880x1800 and the empty size of mode 8 are left out.
    const QList<QSize> all{{1280, 800}, {1440, 900}, {1440, 960}, {1920, 1200}};
    QTest::newRow("no limit") << 0 << all;
    QTest::newRow("negative is no limit") << -1 << all;
    // The limit is inclusive. 1440x900 stays because of its 60 Hz modes even though it also has
    // one at 120 Hz, while 1920x1200 exists only at 144 Hz and drops out.
    QTest::newRow("up to 60 Hz") << 60 << QList<QSize>{{1280, 800}, {1440, 900}, {1440, 960}};
    // No mode runs at 30 Hz or less, so the result is an empty list and not the slowest size.
    QTest::newRow("slower than every mode") << 30 << QList<QSize>{};
}

void TestDisplayModes::availableResolutions()
{
    QFETCH(int, maxRefreshRate);
    QFETCH(QList<QSize>, expected);

    QCOMPARE(SrDisplayModes::availableResolutions(laptopModes(), maxRefreshRate), expected);
}

void TestDisplayModes::selectMode_data()
{
    QTest::addColumn<SrDisplayModeList>("modes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxRefreshRate");
    QTest::addColumn<bool>("hidpi");
    QTest::addColumn<HidpiMatchMode>("matchMode");
    QTest::addColumn<int>("expected"); // -1: none

    const SrDisplayModeList modes = laptopModes();
    const QSize size(1440, 900);
    const auto required = SrDisplayModes::HidpiMatchRequired;
    const auto preferred = SrDisplayModes::HidpiMatchPreferred;
    // Modes 1 and 2 are the plain ones of this size, at 60 and 120 Hz, and the faster one is
    // taken.
    QTest::newRow("fastest plain mode") << modes << size << 0 << false << required << 2;
    // The limit of 60 rules out mode 2, which leaves mode 1.
    QTest::newRow("rate limit") << modes << size << 60 << false << required << 1;
    // Modes 0 and 3 are both HiDPI at 60 Hz, so the earlier entry decides.
    QTest::newRow("equal rates: first in the list") << modes << size << 0 << true << required << 0;
    // Sizes must match exactly. No nearest size is chosen, not even when the HiDPI state is only
    // preferred.
    QTest::newRow("unknown size") << modes << QSize(800, 600) << 0 << false << preferred << -1;
    // Mode 7 has exactly this size, so only its flags of 0 keep it from being chosen.
    QTest::newRow("unusable mode is never taken") << modes << QSize(2880, 1800) << 0 << false << preferred << -1;
    // Mode 8 matches 0x0 and has usable flags, so the missing size alone must exclude it.
    QTest::newRow("no size is never taken") << modes << QSize(0, 0) << 0 << false << preferred << -1;

    // 1440x960 exists only without HiDPI.
    QTest::newRow("required state missing") << modes << QSize(1440, 960) << 60 << true << required << -1;
    // Same request as the row above except for the match mode: mode 5 is plain, and is accepted
    // because HiDPI is only a preference.
    QTest::newRow("falls back to the other state") << modes << QSize(1440, 960) << 60 << true << preferred << 5;
    // A matching mode wins over a faster one of the other state.
    QTest::newRow("wished state before speed") << modes << size << 0 << true << preferred << 0;
    // None of the three is HiDPI, so the fallback has to choose by rate. The 120 Hz mode stands in
    // the middle, so taking simply the first or the last entry would fail.
    QTest::newRow("fastest of the other state")
        << SrDisplayModeList{mode(0, 1440, 900, 60), mode(1, 1440, 900, 120), mode(2, 1440, 900, 90)} << size << 0
        << true << preferred << 1;
    // Plain modes of this size exist, so it is the match mode alone that leads to no result.
    QTest::newRow("unknown match mode takes nothing")
        << modes << size << 0 << false << static_cast<HidpiMatchMode>(2) << -1;
    QTest::newRow("no modes") << SrDisplayModeList{} << size << 0 << false << preferred << -1;
}

void TestDisplayModes::selectMode()
{
    QFETCH(SrDisplayModeList, modes);
    QFETCH(QSize, size);
    QFETCH(int, maxRefreshRate);
    QFETCH(bool, hidpi);
    QFETCH(HidpiMatchMode, matchMode);
    QFETCH(int, expected);

    // An absent result becomes -1, which cannot be confused with a mode because the numbers in the
    // lists start at 0.
    QCOMPARE(SrDisplayModes::selectMode(modes, size, maxRefreshRate, hidpi, matchMode).value_or(-1), expected);
}

void TestDisplayModes::xrandrModes_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("expectedModes"); // "<width>x<height>@<rate>"
    QTest::addColumn<int>("expectedCurrent");

    // Rates are rounded to whole numbers, so 59.94 becomes 60. The interlaced 1920x1080i is listed
    // as plain 1920x1080, and equal entries are kept in the order of the text. The current mode is
    // an index into this list: the star stands at the first rate, which gives 0.
    QTest::newRow("connected output")
        << "HDMI-1"
        << QStringList{"1920x1080@60", "1920x1080@50", "1920x1080@60", "1920x1080@60", "1920x1080@50", "1280x720@60"}
        << 0;
    // 59.95 rounds to 60. The plus alone marks a preferred mode, not a current one, so the index
    // is -1.
    QTest::newRow("output without current mode") << "DP-2" << QStringList{"2560x1440@60"} << -1;
    QTest::newRow("disconnected output") << "DP-1" << QStringList{} << -1;
    QTest::newRow("unknown output") << "VGA-1" << QStringList{} << -1;
    // "DP" is the beginning of both DP-1 and DP-2, so a prefix search would find an output here.
    QTest::newRow("name is matched whole") << "DP" << QStringList{} << -1;
}

void TestDisplayModes::xrandrModes()
{
    QFETCH(QString, output);
    QFETCH(QStringList, expectedModes);
    QFETCH(int, expectedCurrent);

    const SrDisplayModes::XrandrOutputModes parsed = SrDisplayModes::parseXrandrModes(QString::fromLatin1(kXrandrQuery), output);
    QStringList modes;
    for (qsizetype i = 0; i < parsed.modes.size(); ++i) {
        const SrDisplayMode &m = parsed.modes.at(i);
        // A mode's number is its position among the modes of this output, counted across sizes and
        // rates.
        QCOMPARE(m.number, int(i));
        // Modes read from xrandr all count as usable and have no HiDPI scale.
        QVERIFY(m.isUsable() && !m.isHiDpi());
        modes.append(QStringLiteral("%1x%2@%3").arg(m.width).arg(m.height).arg(m.refreshRate));
    }
    QCOMPARE(modes, expectedModes);
    QCOMPARE(parsed.current, expectedCurrent);
}

// The angles count clockwise, which is why "left" is 270 and not 90.
void TestDisplayModes::xrandrRotation_data()
{
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<int>("degrees");

    QTest::newRow("not rotated") << "normal" << 0;
    QTest::newRow("clockwise") << "right" << 90;
    QTest::newRow("upside down") << "inverted" << 180;
    QTest::newRow("counter-clockwise") << "left" << 270;
}

// Reading a rotation back gives the angle that was set with its name.
void TestDisplayModes::xrandrRotation()
{
    QFETCH(QString, rotation);
    QFETCH(int, degrees);
    // For an output that is not rotated the line carries no rotation word before the parenthesis,
    // so "normal" is replaced by nothing. The parenthesis names all four rotations in every case,
    // so the parser must not take its answer from there.
    const QString query = QStringLiteral("HDMI-1 connected primary 1080x1920+0+0 %1 (normal left inverted right x "
                                         "axis y axis) 527mm x 296mm\n   1920x1080     60.00*+\n")
                              .arg(rotation == QLatin1String("normal") ? QString() : rotation);
    QCOMPARE(SrDisplayModes::parseXrandrRotation(query, QStringLiteral("HDMI-1")), degrees);
    // The way back does give a name for 0 degrees, "normal", although the query has no such word
    // in the current position.
    QCOMPARE(SrDisplayModes::xrandrRotationName(degrees), rotation);
}

namespace {

// Two monitors whose EDIDs span two lines each, and a disconnected output whose EDID
// property is left over from a monitor that was unplugged.
const char *const kXrandrProps = "Screen 0: minimum 320 x 200, current 3840 x 1080, maximum 16384 x 16384\n"
                                 "HDMI-1 connected primary 1920x1080+0+0 (normal left inverted right x axis y axis)\n"
                                 "\tEDID: \n"
                                 "\t\t00ffffffffffff000e6f\n"
                                 "\t\t0a0b0c0d\n"
                                 "\tBroadcastRGB: Automatic \n"
                                 "   1920x1080     60.00*+\n"
                                 "DP-1 disconnected (normal left inverted right x axis y axis)\n"
                                 "\tEDID: \n"
                                 "\t\t00ffffffffffff001111\n"
                                 "DP-2 connected 1920x1080+1920+0 (normal left inverted right x axis y axis)\n"
                                 "\tEDID: \n"
                                 "\t\t00ffffffffffff002222\n"
                                 "\t\t3344\n";

} // namespace

void TestDisplayModes::xrandrOutputByEdid_data()
{
    QTest::addColumn<QByteArray>("edidHex");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first output") << QByteArray("00ffffffffffff000e6f0a0b0c0d") << "HDMI-1";
    // The EDID of DP-2 is the last thing in the text, so no further line marks its end.
    QTest::newRow("EDID ends the text") << QByteArray("00ffffffffffff0022223344") << "DP-2";
    // These bytes match the EDID left at DP-1 completely, so only the connection state can reject
    // them.
    QTest::newRow("disconnected output") << QByteArray("00ffffffffffff001111") << "";
    // The first line of HDMI-1's EDID is not enough: the lines are joined and compared as a whole,
    // not by their beginning.
    QTest::newRow("only the first line of an EDID") << QByteArray("00ffffffffffff000e6f") << "";
    QTest::newRow("unknown monitor") << QByteArray("00ffffffffffff009999") << "";
    // An empty EDID identifies no monitor and must not match any output.
    QTest::newRow("display without EDID") << QByteArray() << "";
}

// The kernel's connector names differ from the X drivers' output names, so the output is
// found by the monitor's EDID.
void TestDisplayModes::xrandrOutputByEdid()
{
    QFETCH(QByteArray, edidHex);
    QFETCH(QString, expected);
    // The expected bytes are decoded from hex here, while the xrandr text holds its EDIDs as hex
    // digits split over indented lines.
    QCOMPARE(SrDisplayModes::xrandrOutputWithEdid(QString::fromLatin1(kXrandrProps), QByteArray::fromHex(edidHex)),
             expected);
}

// No GUI application is needed: the modes come from lists and texts written above.
QTEST_GUILESS_MAIN(TestDisplayModes)
#include "tst_displaymodes.moc"
