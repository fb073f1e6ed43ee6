// Reading and switching a monitor's display modes through the xrandr tool: what is read
// from its answers and which commands a switch issues.
#include "MonitorInfo.h"
#include "SrDisplayModeTool.h"
#include "SrPlatform.h"

#include <QTest>

namespace {

// Answers like xrandr would and keeps every command it was given.
class FakeXrandr final : public SrDisplayModeTool
{
public:
    // Set by the tests: the name returned for whichever monitor is asked about, and the reply to
    // --query, where an empty optional stands for a run that failed.
    QString output;
    std::optional<QString> queryAnswer;
    bool switchSucceeds = true;
    QStringList commands;

    QString outputName(quint32) override { return output; }

    std::optional<QString> run(const QStringList &arguments) override
    {
        // Recorded before the outcome is decided, so a failing command is listed too. Arguments
        // are joined with single spaces, the form the expected commands are written in.
        commands.append(arguments.join(u' '));
        if (arguments == QStringList{QStringLiteral("--query")})
            return queryAnswer;
        // A successful switch returns an empty string, which is still a value; only nullopt means
        // failure.
        return switchSucceeds ? std::optional<QString>(QString()) : std::nullopt;
    }

    // Drops the queries, so tests can compare the commands that change something without depending
    // on how often the modes were read.
    QStringList switches() const
    {
        QStringList result = commands;
        result.removeAll(QStringLiteral("--query"));
        return result;
    }
};

// An asterisk marks the mode in use and a plus sign the preferred one. DP-1 is turned right and
// runs at 59.95 Hz, which the tests expect as pivot 90 and 60 Hz. It lists 1440x960 before
// 1440x900, so the ascending order expected of the resolutions cannot come from copying this text.
const QString kQuery = QStringLiteral(
    R"(Screen 0: minimum 320 x 200, current 4480 x 1440, maximum 16384 x 16384
DP-1 connected primary 2560x1440+0+0 right (normal left inverted right x axis y axis) 597mm x 336mm
   2560x1440     59.95*+ 144.00   120.00
   1920x1080     60.00    50.00
   1440x960      60.00
   1280x800      60.00
   1440x900      59.89
HDMI-1 connected 1920x1080+2560+0 (normal left inverted right x axis y axis) 527mm x 296mm
   1920x1080     60.00*+
DP-2 disconnected (normal left inverted right x axis y axis)
)");

} // namespace

class TestPlatformDisplayModes : public QObject
{
    Q_OBJECT

private:
    // Shared with the installed tool, so a test can still change the answers and read the commands
    // after init().
    std::shared_ptr<FakeXrandr> m_xrandr;
    QSharedPointer<MonitorInfo> m_info;

private Q_SLOTS:
    // Runs before every data row, so recorded commands and changed answers do not leak from one
    // row to the next.
    void init()
    {
        m_xrandr = std::make_shared<FakeXrandr>();
        m_xrandr->output = QStringLiteral("DP-1");
        m_xrandr->queryAnswer = kQuery;
        SrDisplayModeTool::setCurrent(m_xrandr);
        m_info.reset(new MonitorInfo(nullptr, 1, QStringLiteral("Device 1"), 1, 1));
    }

    // Takes the fake out again after each row, also when the row has failed.
    void cleanup() { SrDisplayModeTool::setCurrent(nullptr); }

    void readsTheCurrentMode_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("xrandrWorks");
        QTest::addColumn<int>("maxRate");
        QTest::addColumn<int>("pivot");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QList<QSize>>("resolutions");
        QTest::addColumn<bool>("asksXrandr");

        // The size expected when no mode can be read; pivot and frequency are then 0.
        const QSize none(-1, -1);
        QTest::newRow("rotated output, every rate")
            << true << "DP-1" << true << 0 << 90 << QSize(2560, 1440) << 60
            << QList<QSize>{{1280, 800}, {1440, 900}, {1440, 960}, {1920, 1080}, {2560, 1440}} << true;
        // The cap applies to the list and not to the mode in use: only 1920x1080 offers a rate of
        // 50 or less, while the current 2560x1440 at 60 is still reported. A cap of 0 means no
        // limit.
        QTest::newRow("rates capped") << true << "DP-1" << true << 50 << 90 << QSize(2560, 1440) << 60
                                      << QList<QSize>{{1920, 1080}} << true;
        QTest::newRow("second output") << true << "HDMI-1" << true << 0 << 0 << QSize(1920, 1080) << 60
                                       << QList<QSize>{{1920, 1080}} << true;
        QTest::newRow("output disconnected") << true << "DP-2" << true << 0 << 0 << none << 0 << QList<QSize>() << true;
        QTest::newRow("xrandr missing or failing") << true << "DP-1" << false << 0 << 0 << none << 0 << QList<QSize>()
                                                   << true;
        QTest::newRow("no record") << false << "DP-1" << true << 0 << 0 << none << 0 << QList<QSize>() << false;
        // An output name that could pass for an option, or for several arguments as in the next
        // row, must be turned down before any command runs, so not even a query is expected.
        QTest::newRow("name read as an option") << true << "--output" << true << 0 << 0 << none << 0 << QList<QSize>()
                                                << false;
        QTest::newRow("name with a space") << true << "DP-1 --off" << true << 0 << 0 << none << 0 << QList<QSize>()
                                           << false;
    }

    void readsTheCurrentMode()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, output);
        QFETCH(bool, xrandrWorks);
        QFETCH(int, maxRate);
        m_xrandr->output = output;
        // Only the query fails here; it then returns no value instead of an empty text.
        if (!xrandrWorks)
            m_xrandr->queryAnswer.reset();
        if (!hasRecord)
            m_info.reset();

        QTEST(SrPlatform::getMonitorPivot(m_info), "pivot");
        QTEST(SrPlatform::getMonitorResolution(m_info), "resolution");
        QTEST(SrPlatform::getMonitorFrequency(m_info), "frequency");
        QTEST(SrPlatform::availableMonitorResolutions(m_info, maxRate), "resolutions");
        QVERIFY(!SrPlatform::getMonitorHiDPI(m_info));
        // Reading must not change the monitor, so only queries may have been issued by now.
        QVERIFY(m_xrandr->switches().isEmpty());
        QTEST(!m_xrandr->commands.isEmpty(), "asksXrandr");
    }

    void switchesToTheBestMode_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxRate");
        QTest::addColumn<bool>("hidpi");
        QTest::addColumn<int>("matchMode");
        QTest::addColumn<bool>("xrandrWorks");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QStringList>("switches");

        // With no cap the highest of the rates 59.95, 144 and 120 wins. A cap of 120 in the next
        // row but one is inclusive and picks 120.
        const QString fastest = QStringLiteral("--output DP-1 --mode 2560x1440 --rate 144");
        QTest::newRow("fastest of the size") << QSize(2560, 1440) << 0 << false << 0 << true << true
                                             << QStringList{fastest};
        QTest::newRow("rate capped") << QSize(2560, 1440) << 120 << false << 0 << true << true
                                     << QStringList{QStringLiteral("--output DP-1 --mode 2560x1440 --rate 120")};
        // The sample offers no HiDPI mode. Match mode 0 then fails without issuing a command,
        // while mode 1 below settles for the fastest ordinary mode.
        QTest::newRow("HiDPI required, none offered")
            << QSize(2560, 1440) << 0 << true << 0 << true << false << QStringList();
        QTest::newRow("HiDPI preferred falls back") << QSize(2560, 1440) << 0 << true << 1 << true << true
                                                    << QStringList{fastest};
        QTest::newRow("unknown match mode") << QSize(2560, 1440) << 0 << false << 7 << true << false << QStringList();
        QTest::newRow("size not offered") << QSize(800, 600) << 0 << false << 0 << true << false << QStringList();
        // The command is still issued, and its failure has to come back as false.
        QTest::newRow("switch fails") << QSize(2560, 1440) << 0 << false << 0 << false << false
                                      << QStringList{fastest};
    }

    void switchesToTheBestMode()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxRate);
        QFETCH(bool, hidpi);
        QFETCH(int, matchMode);
        QFETCH(bool, xrandrWorks);
        // The query keeps answering in every row, so a mode can be chosen even when the switch
        // itself is made to fail.
        m_xrandr->switchSucceeds = xrandrWorks;

        // The match mode travels as an int and is cast here, which lets a row pass the unknown
        // value 7.
        QTEST(SrPlatform::setResolution(m_info, size, maxRate, hidpi, SrPlatform::HidpiMatchMode(matchMode)),
              "switched");
        QTEST(m_xrandr->switches(), "switches");
    }

    void switchesFromTheCurrentMode_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QStringList>("switches");

        QTest::newRow("frequency 120") << "frequency" << 120 << true
                                       << QStringList{QStringLiteral("--output DP-1 --mode 2560x1440 --rate 120")};
        QTest::newRow("frequency not offered") << "frequency" << 30 << false << QStringList();
        // Stays at the current rate, 59.95 written as 60, although the size also offers 144.
        QTest::newRow("HiDPI off keeps the rate")
            << "hidpi" << 0 << true << QStringList{QStringLiteral("--output DP-1 --mode 2560x1440 --rate 60")};
        QTest::newRow("HiDPI on, no such mode") << "hidpi" << 1 << false << QStringList();
        // A pivot of 270 becomes "left", the counterpart of the "right" that is read as 90. An
        // angle such as 45 issues no command.
        QTest::newRow("pivot 270") << "pivot" << 270 << true
                                   << QStringList{QStringLiteral("--output DP-1 --rotate left")};
        QTest::newRow("pivot 45") << "pivot" << 45 << true << QStringList();
    }

    void switchesFromTheCurrentMode()
    {
        QFETCH(QString, change);
        QFETCH(int, value);

        // Stays true for the pivot rows, where no result is taken from the call, so those rows are
        // decided by the recorded commands alone.
        bool switched = true;
        if (change == QLatin1String("frequency"))
            switched = SrPlatform::setMonitorFrequency(m_info, value);
        else if (change == QLatin1String("hidpi"))
            switched = SrPlatform::setMonitorHiDPI(m_info, value != 0);
        else
            SrPlatform::setMonitorPivot(m_info, value);
        QTEST(switched, "switched");
        QTEST(m_xrandr->switches(), "switches");
    }
};

// A core application is enough, since the fake answers for the monitor and no window is opened.
QTEST_GUILESS_MAIN(TestPlatformDisplayModes)
#include "tst_platformdisplaymodes.moc"
