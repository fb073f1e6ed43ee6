#include "IsolatedHome.h"
#include "PrivateBus.h"
#include "ProgramSettings.h"
#include "TrayHost.h"
#include "TrayItem.h"
#include "WindowManager.h"
#include "XDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

using namespace SereluxTest;

namespace {

// Generous: a sanitizer build of the program starting on a loaded machine.
constexpr int StartTimeoutMs = 120000;
// Generous too, for each step the program takes after a click.
constexpr int StepTimeoutMs = 60000;
// How long a page may keep changing before it is shot as it is: long enough for a page
// to settle after a switch, short enough for one that animates for good.
constexpr int SettleTimeoutMs = 5000;
// A picture the same after this long holds still: longer than a frame of an animation.
constexpr int StillIntervalMs = 400;

const QSize WindowSize(320, 550);
const QSize BadgeSize(100, 49);

// Where the pages have their controls, in window coordinates. The consent pages: the
// title bar (34 px) over a 320 px page whose text panel ends 440 px down and whose
// buttons sit 20 px above its bottom.
const QPoint TextPanel(160, 250);
const QPoint CheckBoxAtTheEnd(45, 414);
const QPoint AcceptButton(216, 512);
// The title bar's icon, name and buttons: one plain colour where a page hides the bar.
const QRect TitleBar(20, 5, 280, 25);
const QPoint MinimiseButton(260, 15);
const QPoint CloseButton(290, 15);
// The home page: the start control beside the countdown at the bottom.
const QPoint StartButton(272, 497);
// A dialog of 280 x 300 px centred over the window: its left button.
const QPoint DialogLeftButton(97, 387);

// The warnings of the program's log; those of a machine without a sound server, or
// without a region service configured, are the machine's, not the program's.
QStringList programWarnings(const IsolatedHome &home)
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

// The image of the area once the predicate holds for it; a null image when it never did.
QImage waitForScreen(const QRect &area, const std::function<bool(const QImage &)> &holds, int timeoutMs = StepTimeoutMs)
{
    QImage shown;
    const bool held = QTest::qWaitFor(
        [&] {
            shown = grabScreen(area);
            return holds(shown);
        },
        timeoutMs);
    return held ? shown : QImage();
}

} // namespace

// The built program as a user meets it, worked with real clicks on an X server of the
// test's own with a window manager, a tray host and simulated monitors: a first start
// through the licence and the privacy question to the home page, a countdown started, the
// window minimised to the countdown badge and brought back, and the quit confirmed in
// its dialog. Screenshots of each step are kept.
class tst_ProgramEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstStartToQuitWithTheCountdownRunning();
    void licenceAnsweredBeforeClosedFromTheTitleBar();

private:
    enum class Shot { WhenStill, AtOnce };

    // Starts the program in the test's home, on the test's bus, and waits for its window
    // and its tray item. The run's screenshots are named after it.
    bool start(const QString &run);
    bool mainWindowShown();
    QRect mainWindow();
    bool click(QPoint inWindow);
    // Moves the pointer off the window, as a user does after a click.
    bool pointOutside();
    // The title bar is drawn, or (on the welcome page) not.
    bool waitForTitleBar(bool shown);
    // Scrolls the page's text to its end, ticks the check box there and accepts; true
    // once the page has gone.
    bool accept();
    // From the first consent page, each accepted, through the welcome to the home page.
    bool throughTheConsentToHome(const QStringList &consentPages);
    // The area once something is drawn in it, and unless AtOnce, once the picture holds
    // still or has kept moving for a while; numbered in the order of the run's steps.
    bool shoot(const QString &step, Shot when = Shot::WhenStill);
    bool shoot(const QString &step, const QRect &area, Shot when = Shot::WhenStill);
    // The program has ended by itself, normally, with 0; the settings it sealed hold the
    // answers of the consent pages and its log no warning.
    void verifyEndedWithTheConsentStored();

    QTemporaryDir m_busFolder;
    std::unique_ptr<WindowManager> m_windowManager;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<TrayHost> m_trayHost;
    std::unique_ptr<IsolatedHome> m_home;
    std::unique_ptr<QProcess> m_program;
    // The X window of the program's main window, the same while it is minimised.
    QString m_window;
    QString m_run;
    int m_shots = 0;
};

void tst_ProgramEndToEnd::initTestCase()
{
    m_windowManager = std::make_unique<WindowManager>();
    QVERIFY(m_windowManager->isRunning());
    m_bus = std::make_unique<PrivateBus>(m_busFolder.path());
    QVERIFY(m_bus->isRunning());
    m_trayHost = std::make_unique<TrayHost>(*m_bus);
    QVERIFY(m_trayHost->isRunning());
}

void tst_ProgramEndToEnd::cleanupTestCase()
{
    m_trayHost.reset();
    m_bus.reset();
    m_windowManager.reset();
}

void tst_ProgramEndToEnd::init()
{
    m_home = std::make_unique<IsolatedHome>();
}

void tst_ProgramEndToEnd::cleanup()
{
    // A failed step leaves the program running: it must not outlive its test.
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
    m_program.reset();
    m_home.reset();
    m_window.clear();
}

bool tst_ProgramEndToEnd::start(const QString &run)
{
    m_run = run;
    m_shots = 0;
    const int itemsBefore = m_trayHost->registeredItems();
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SERELUX_SIMULATED_MONITORS"), QStringLiteral("sensors"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
    // The exit code is the program's own here. A graphics or sound library that unloads
    // itself at exit leaves allocations whose frames no suppression can name, so leaks
    // are left to the in-process tests.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    m_program->setProcessEnvironment(environment);
    m_program->setProcessChannelMode(QProcess::ForwardedChannels);
    m_program->start(QStringLiteral(SERELUX_PROGRAM), QStringList());
    if (!m_program->waitForStarted(StartTimeoutMs))
        return false;
    // At first the main window is the program's only one.
    const bool windowShown = QTest::qWaitFor(
        [this] {
            const QStringList windows = visibleWindows(m_program->processId());
            if (windows.size() == 1 && xdotool({QStringLiteral("getwindowname"), windows.first()}) == "Serelux")
                m_window = windows.first();
            return !m_window.isEmpty();
        },
        StartTimeoutMs);
    return windowShown
        && QTest::qWaitFor([&] { return m_trayHost->registeredItems() == itemsBefore + 1; }, StartTimeoutMs);
}

bool tst_ProgramEndToEnd::mainWindowShown()
{
    return visibleWindows(m_program->processId()).contains(m_window);
}

QRect tst_ProgramEndToEnd::mainWindow()
{
    return windowGeometry(m_window);
}

bool tst_ProgramEndToEnd::click(QPoint inWindow)
{
    return clickAt(mainWindow().topLeft() + inWindow);
}

bool tst_ProgramEndToEnd::pointOutside()
{
    const QPoint outside = mainWindow().bottomRight() + QPoint(300, 100);
    return xdotool({QStringLiteral("mousemove"), QString::number(outside.x()), QString::number(outside.y())}).has_value();
}

bool tst_ProgramEndToEnd::waitForTitleBar(bool shown)
{
    const QRect titleBar = TitleBar.translated(mainWindow().topLeft());
    return !waitForScreen(titleBar, [shown](const QImage &bar) { return isBlank(bar) != shown; }).isNull();
}

bool tst_ProgramEndToEnd::accept()
{
    // The check box lies under the text: scrolled to, as a user does, with the pointer
    // coming in from outside the window as it does after reading.
    const QRect window = mainWindow();
    const QPoint panel = window.topLeft() + TextPanel;
    if (!pointOutside()
        || !xdotool({QStringLiteral("mousemove"), QString::number(panel.x()), QString::number(panel.y())})
        || !xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("60"),
                     QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("5")}))
        return false;
    // Ticked, the box enables the button; once that is drawn, the click goes to it.
    const QRect button(window.topLeft() + AcceptButton - QPoint(40, 10), QSize(80, 20));
    const QImage disabled = grabScreen(button);
    if (!click(CheckBoxAtTheEnd)
        || waitForScreen(button, [&](const QImage &shown) { return shown != disabled; }).isNull())
        return false;
    const QImage page = grabScreen(window);
    return click(AcceptButton) && !waitForScreen(window, [&](const QImage &shown) { return shown != page; }).isNull();
}

bool tst_ProgramEndToEnd::throughTheConsentToHome(const QStringList &consentPages)
{
    if (!waitForTitleBar(true))
        return false;
    for (const QString &page : consentPages) {
        if (!shoot(page) || !accept())
            return false;
    }
    // The welcome has no title bar, and lasts a few seconds; the home page brings it back.
    return waitForTitleBar(false) && shoot(QStringLiteral("welcome"), Shot::AtOnce) && waitForTitleBar(true)
        && shoot(QStringLiteral("home"));
}

bool tst_ProgramEndToEnd::shoot(const QString &step, Shot when)
{
    return shoot(step, mainWindow(), when);
}

bool tst_ProgramEndToEnd::shoot(const QString &step, const QRect &area, Shot when)
{
    // The page as it is, not as the pointer's hovering shows it.
    if (!pointOutside())
        return false;
    QImage shot = waitForScreen(area, [](const QImage &shown) { return !isBlank(shown); });
    if (shot.isNull())
        return false;
    QElapsedTimer settling;
    settling.start();
    while (when == Shot::WhenStill && settling.elapsed() < SettleTimeoutMs) {
        QTest::qWait(StillIntervalMs);
        const QImage previous = std::exchange(shot, grabScreen(area));
        if (previous == shot)
            break;
    }
    QDir().mkpath(QStringLiteral(SERELUX_SCREENSHOT_FOLDER));
    return shot.save(QStringLiteral(SERELUX_SCREENSHOT_FOLDER "/EndToEnd-%1-%2-%3.png").arg(m_run).arg(++m_shots).arg(step));
}

void tst_ProgramEndToEnd::verifyEndedWithTheConsentStored()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_program->state(), QProcess::NotRunning, StartTimeoutMs);
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);

    const std::unique_ptr<QSettings> settings = programSettings(*m_home);
    QCOMPARE(settings->value(QStringLiteral("eulaVersion")).toInt(), shippedConsentVersion(QStringLiteral("eula")));
    QCOMPARE(settings->value(QStringLiteral("gdprVersion")).toInt(), shippedConsentVersion(QStringLiteral("gdpr")));
    QCOMPARE(settings->value(QStringLiteral("gdprAgreed")).toBool(), true);
    QCOMPARE(settings->value(QStringLiteral("app/Disclaimer")).toBool(), true);
    const QStringList warnings = programWarnings(*m_home);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_ProgramEndToEnd::firstStartToQuitWithTheCountdownRunning()
{
    // The badge is the user's choice in the settings, off at first.
    programSettings(*m_home)->setValue(QStringLiteral("app/FloatingWindowEnable"), true);
    QVERIFY(start(QStringLiteral("first-start")));
    QCOMPARE(mainWindow().size(), WindowSize);
    QVERIFY(throughTheConsentToHome({QStringLiteral("licence"), QStringLiteral("privacy")}));

    QVERIFY(click(StartButton));
    TrayItem tray(*m_bus, m_trayHost->lastItem());
    QTRY_VERIFY_WITH_TIMEOUT(tray.shownLabels().contains(QStringLiteral("Pause timer")), StepTimeoutMs);
    // Shot counting down.
    const QString started = tray.toolTipTitle();
    QTRY_VERIFY_WITH_TIMEOUT(tray.toolTipTitle() != started, StepTimeoutMs);
    QVERIFY(shoot(QStringLiteral("countdown")));

    // Minimised, the window leaves the screen and the badge counts down in its place.
    QVERIFY(click(MinimiseButton));
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindowShown(), StepTimeoutMs);
    QRect badge;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QStringList windows = visibleWindows(m_program->processId());
            badge = windows.size() == 1 ? windowGeometry(windows.first()) : QRect();
            return badge.size() == BadgeSize;
        }(),
        StepTimeoutMs);
    QVERIFY(shoot(QStringLiteral("badge"), badge));

    // Brought back from the tray, the window takes the badge's place again.
    QVERIFY(tray.choose(QStringLiteral("Open Serelux")));
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(m_program->processId()), QStringList{m_window}, StepTimeoutMs);
    QVERIFY(shoot(QStringLiteral("restored")));

    // While the countdown runs, quitting asks first.
    const QRect window = mainWindow();
    const QImage beforeDialog = grabScreen(window);
    QVERIFY(tray.choose(QStringLiteral("Exit Serelux")));
    QVERIFY(!waitForScreen(window, [&](const QImage &shown) { return shown != beforeDialog; }).isNull());
    QVERIFY(shoot(QStringLiteral("quit-dialog")));
    QVERIFY(click(DialogLeftButton));
    verifyEndedWithTheConsentStored();
}

void tst_ProgramEndToEnd::licenceAnsweredBeforeClosedFromTheTitleBar()
{
    programSettings(*m_home)->setValue(QStringLiteral("eulaVersion"), 1);
    QVERIFY(start(QStringLiteral("licence-answered-before")));
    QVERIFY(throughTheConsentToHome({QStringLiteral("privacy")}));

    // Without keep-running, closing the window ends the program.
    QVERIFY(click(CloseButton));
    verifyEndedWithTheConsentStored();
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    tst_ProgramEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programendtoend.moc"
