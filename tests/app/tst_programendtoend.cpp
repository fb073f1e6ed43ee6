#include "IsolatedHome.h"
#include "ProgramSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

// Generous: a sanitizer build of the program starting on a loaded machine.
constexpr int StartTimeoutMs = 120000;

// Where the consent pages have their check box and buttons, in window coordinates: the
// title bar (34 px) over a 320 px page whose text panel ends 440 px down and whose
// buttons sit 20 px above its bottom.
const QPoint TextPanel(160, 250);
const QPoint CheckBoxAtTheEnd(45, 414);
const QPoint AcceptButton(216, 512);
const QPoint CloseButton(290, 15);

QByteArray run(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(30000);
    return xdotool.readAllStandardOutput().trimmed();
}

// The warnings of the program's log; those of a machine without a sound server, or
// without a region service configured, are the machine's, not the program's.
QStringList programWarnings(const SereluxTest::IsolatedHome &home)
{
    const QDir folder(home.filePath(QStringLiteral(".local/share/Corvane/Serelux/log")));
    static const QRegularExpression machineWarnings(QStringLiteral("PulseAudio|pactl|audio output|qt\\.multimedia|fail to get server urls|server location is unknown"));
    QStringList warnings;
    for (const QString &name : folder.entryList({QStringLiteral("Serelux-*.log")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if ((line.startsWith(QLatin1String("W ")) || line.startsWith(QLatin1String("C ")))
                && !machineWarnings.match(line).hasMatch())
                warnings.append(line);
        }
    }
    return warnings;
}

} // namespace

// The built program as a user meets it on a first start, worked with real clicks on the
// X server of the test run: through the licence and the privacy question to the home
// page, then closed. Screenshots of each step are kept.
class tst_ProgramEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartThroughTheConsent_data();
    void firstStartThroughTheConsent();

private:
    // The program's window, once it is mapped; empty when it never comes.
    QString waitForWindow();
    QRect geometry(const QString &window);
    void click(const QString &window, QPoint at);
    void shoot(const QString &window, const QString &step);
};

QString tst_ProgramEndToEnd::waitForWindow()
{
    QString window;
    QTest::qWaitFor(
        [&window] {
            window = QString::fromLatin1(run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), QStringLiteral("^Serelux$")}));
            return !window.isEmpty();
        },
        StartTimeoutMs);
    return window.section(QLatin1Char('\n'), 0, 0);
}

QRect tst_ProgramEndToEnd::geometry(const QString &window)
{
    const QByteArray shell = run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    QVariantMap values;
    for (const QByteArray &line : shell.split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() == 2)
            values.insert(QString::fromLatin1(pair[0]), pair[1].toInt());
    }
    return QRect(values.value(QStringLiteral("X")).toInt(), values.value(QStringLiteral("Y")).toInt(),
                 values.value(QStringLiteral("WIDTH")).toInt(), values.value(QStringLiteral("HEIGHT")).toInt());
}

void tst_ProgramEndToEnd::click(const QString &window, QPoint at)
{
    const QPoint onScreen = geometry(window).topLeft() + at;
    run({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
         QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(500);
}

void tst_ProgramEndToEnd::shoot(const QString &window, const QString &step)
{
    QTest::qWait(500);
    const QRect area = geometry(window);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    QDir().mkpath(QStringLiteral(SERELUX_SCREENSHOT_FOLDER));
    QVERIFY(shot.save(QStringLiteral(SERELUX_SCREENSHOT_FOLDER "/EndToEnd-%1.png").arg(step)));
}

void tst_ProgramEndToEnd::firstStartThroughTheConsent_data()
{
    QTest::addColumn<bool>("licenceAnswered");
    QTest::newRow("first start") << false;
    QTest::newRow("licence answered before") << true;
}

void tst_ProgramEndToEnd::firstStartThroughTheConsent()
{
    QFETCH(bool, licenceAnswered);
    SereluxTest::IsolatedHome home;
    if (licenceAnswered)
        programSettings(home)->setValue(QStringLiteral("eulaVersion"), 1);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SERELUX_SIMULATED_MONITORS"), QStringLiteral("sensors"));
    // The exit code is the program's own here. A graphics or sound library that unloads
    // itself at exit leaves allocations whose frames no suppression can name, so leaks
    // are left to the in-process tests.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(SERELUX_PROGRAM), QStringList());

    const QString window = waitForWindow();
    QVERIFY(!window.isEmpty());
    QCOMPARE(geometry(window).size(), QSize(320, 550));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    shoot(window, tag + QStringLiteral("-1-licence"));
    // The check box lies under the text: scrolled to, as a user does, with the pointer
    // coming in from outside the window as it does after reading.
    for (const QString &page : licenceAnswered ? QStringList{QStringLiteral("3-welcome")}
                                               : QStringList{QStringLiteral("2-privacy"), QStringLiteral("3-welcome")}) {
        const QPoint panel = geometry(window).topLeft() + TextPanel;
        run({QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("900")});
        QTest::qWait(300);
        run({QStringLiteral("mousemove"), QString::number(panel.x()), QString::number(panel.y())});
        QTest::qWait(300);
        run({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("60"), QStringLiteral("--delay"),
             QStringLiteral("60"), QStringLiteral("5")});
        click(window, CheckBoxAtTheEnd);
        click(window, AcceptButton);
        shoot(window, tag + QLatin1Char('-') + page);
    }
    // Past the welcome, with the title bar back.
    QTest::qWait(4000);
    shoot(window, tag + QStringLiteral("-4-home"));

    click(window, CloseButton);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, StartTimeoutMs);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const std::unique_ptr<QSettings> settings = programSettings(home);
    QCOMPARE(settings->value(QStringLiteral("eulaVersion")).toInt(), 1);
    QCOMPARE(settings->value(QStringLiteral("gdprVersion")).toInt(), 1);
    QCOMPARE(settings->value(QStringLiteral("gdprAgreed")).toBool(), true);
    QCOMPARE(settings->value(QStringLiteral("app/Disclaimer")).toBool(), true);
    const QStringList warnings = programWarnings(home);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    tst_ProgramEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programendtoend.moc"
