#include "IsolatedHome.h"
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Generous: a sanitizer build of the program starting on a loaded machine.
constexpr int StartTimeoutMs = 120000;

const QByteArray MonitorLine("[monitor] Model:");

bool listsBothMonitors(const QByteArray &text)
{
    return text.contains(QByteArray(MonitorLine + " \"E27SX\"")) && text.contains(QByteArray(MonitorLine + " \"B24LB\""));
}

// Everything the program logged into the home folder of the test.
QByteArray homeLog(const SereluxTest::IsolatedHome &home)
{
    const QDir folder(home.filePath(QStringLiteral(".local/share/Corvane/Serelux/log")));
    QByteArray text;
    for (const QString &name : folder.entryList({QStringLiteral("Serelux-*.log")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}

// One run of the built program as a user starts it: the environment of the test (its home
// folder, runtime folder and X server) and the simulated monitors given, two unless said,
// with any further variables. Both output channels are kept.
class ProgramRun
{
public:
    explicit ProgramRun(const QString &monitors = QStringLiteral("sensors,lowblue"),
                        const QProcessEnvironment &variables = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SERELUX_SIMULATED_MONITORS"), monitors);
        environment.insert(variables);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(SERELUX_PROGRAM), QStringList());
    }

    ~ProgramRun() { kill(); }

    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    QProcess &process() { return m_process; }

    QByteArray output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    // Ends it without any clean-up, as a crash would.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(StartTimeoutMs);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// The built program in its own process: the single-instance lock, the log in the home
// folder and the monitor list at start, past the consent pages answered before.
class tst_ProgramRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsMonitorsIntoItsLog();
    void secondInstanceGivesUp();
    void startsAfterACrashedInstance();
    void startsWithoutTheMediaFramework();
    void drawsOnItsRenderThreadsAlone();
};

void tst_ProgramRun::listsMonitorsIntoItsLog()
{
    SereluxTest::IsolatedHome home;
    storeConsent(home);
    ProgramRun program;
    QTRY_VERIFY_WITH_TIMEOUT(listsBothMonitors(program.output()), StartTimeoutMs);
    // The logger writes its file a moment after the lines come.
    QTRY_VERIFY_WITH_TIMEOUT(listsBothMonitors(homeLog(home)), StartTimeoutMs);
    QCOMPARE(program.process().state(), QProcess::Running);
}

void tst_ProgramRun::secondInstanceGivesUp()
{
    SereluxTest::IsolatedHome home;
    storeConsent(home);
    ProgramRun first;
    QTRY_VERIFY_WITH_TIMEOUT(listsBothMonitors(first.output()), StartTimeoutMs);

    QElapsedTimer waited;
    waited.start();
    ProgramRun second;
    QVERIFY(second.process().waitForFinished(StartTimeoutMs));
    // It gave the lock time to come free, and it did not wait for the first to end.
    QVERIFY(waited.elapsed() >= 450);
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 1);
    QVERIFY2(second.output().contains("[UI] prevent multiple application instances"), second.output().constData());
    QVERIFY(!second.output().contains(MonitorLine));

    QCOMPARE(first.process().state(), QProcess::Running);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("runtime/Serelux.lock"))));
}

void tst_ProgramRun::startsAfterACrashedInstance()
{
    SereluxTest::IsolatedHome home;
    storeConsent(home);
    {
        ProgramRun crashed;
        QTRY_VERIFY_WITH_TIMEOUT(listsBothMonitors(crashed.output()), StartTimeoutMs);
        crashed.kill();
    }
    // Left behind by its dead owner.
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("runtime/Serelux.lock"))));

    ProgramRun next;
    QTRY_VERIFY_WITH_TIMEOUT(listsBothMonitors(next.output()), StartTimeoutMs);
    QCOMPARE(next.process().state(), QProcess::Running);
}

// The media framework takes megabytes and its own start-up time, and most runs play no
// sound: a start up to the home page leaves it out of the process.
void tst_ProgramRun::startsWithoutTheMediaFramework()
{
    SereluxTest::IsolatedHome home;
    storeConsent(home);
    // One monitor: the start-up step chooses it and shows the home page, which asks for
    // the audio output, and the volume, of that monitor.
    ProgramRun program(QStringLiteral("sensors"));
    QTRY_VERIFY_WITH_TIMEOUT(program.output().contains("Default audio output:"), StartTimeoutMs);

    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray libraries = maps.readAll();
    QVERIFY(libraries.contains("libQt6Multimedia"));
    QVERIFY(!libraries.contains("libgstreamer"));
}

// A software rasteriser would wake a thread of its own per core for each frame of a
// window that changes once a second; the program's frames are drawn by its render
// threads, unless the user set the rasteriser's threads.
void tst_ProgramRun::drawsOnItsRenderThreadsAlone()
{
    const auto rasteriserThreads = [](qint64 processId) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
        int count = 0;
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("llvmpipe"))
                ++count;
        }
        return count;
    };
    const auto homePageShown = [](ProgramRun &program) {
        return QTest::qWaitFor([&] { return program.output().contains("Default audio output:"); }, StartTimeoutMs);
    };
    SereluxTest::IsolatedHome home;
    storeConsent(home);

    QProcessEnvironment usersChoice;
    usersChoice.insert(QStringLiteral("LP_NUM_THREADS"), QStringLiteral("2"));
    {
        ProgramRun chosen(QStringLiteral("sensors"), usersChoice);
        QVERIFY(homePageShown(chosen));
        if (rasteriserThreads(chosen.process().processId()) == 0)
            QSKIP("the X server's OpenGL is not rasterised by llvmpipe");
    }
    ProgramRun program(QStringLiteral("sensors"));
    QVERIFY(homePageShown(program));
    QCOMPARE(rasteriserThreads(program.process().processId()), 0);
}

QTEST_GUILESS_MAIN(tst_ProgramRun)

#include "tst_programrun.moc"
