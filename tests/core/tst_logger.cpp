/*
 * Tests the two halves of the log: XLogFormat, which turns a message into a line and masks
 * secrets, and XLogWriter, which collects lines and writes them to a file for the day. The format
 * tests are tables of input and expected text. The writer tests share a temporary folder, a queue
 * and a day that init() sets up anew, and makeWriter() ties a writer to them. Lines wait in memory
 * until an immediate flush, enough waiting bytes, a quiet spell, a synchronous write or the
 * writer's destruction brings them to disk.
 */
#include "TestFiles.h"
#include "XDispatch.h"
#include "XLogFormat.h"
#include "XLogWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using SereluxTest::readFile;

namespace {

const QByteArray Name("Probe");
const QDate FirstDay(2026, 5, 1);
// An hour is far longer than a test should run, so the quiet wait flushes nothing unless a test
// passes a shorter delay.
constexpr qint64 NeverQuietMs = 3600 * 1000;

// The given time is the file's age for recycling. QVERIFY fails by returning, so it leaves only
// this helper: the test is marked as failed but runs on.
void makeFile(const QString &path, const QDateTime &modified)
{
    QVERIFY(SereluxTest::writeFile(path, "old\n", modified));
}

// Thread and index make each line unique, so a lost, torn or doubled line can be told from the
// rest.
QByteArray numberedLine(int thread, int index)
{
    return QStringLiteral("I 00:00:00.000 thread %1 line %2 %3").arg(thread).arg(index).arg(QString(40, u'x')).toUtf8();
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void decorate_data();
    void decorate();
    void lineFormat_data();
    void lineFormat();
    void secretsAreMasked_data();
    void secretsAreMasked();

    void whenLinesReachTheFile_data();
    void whenLinesReachTheFile();
    void quietLinesArriveAfterTheWait();
    void closingFlushesWhatIsLeft();
    void newDayGoesToANewFile();
    void recyclingKeepsSevenOwnAndSevenOtherFiles();
    void concurrentWritersGiveWholeLinesOnce();
    void unwritableFolderKeepsABoundedBuffer();

private:
    std::unique_ptr<XLogWriter> makeWriter(qint64 quietDelayMs = NeverQuietMs);
    QString folder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QSharedPointer<XDispatch> m_queue;
    // The day the writer is told. Tests move it on to cross midnight without waiting.
    QDate m_today;
};

void TestLogger::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_queue = QSharedPointer<XDispatch>::create(QStringLiteral("LoggerProbe"));
    m_today = FirstDay;
}

// The queue goes first, so the folder still exists while the queue is being released.
void TestLogger::cleanup()
{
    m_queue.reset();
    m_dir.reset();
}

// The lambda reads m_today at each call, so changing the member also reaches a writer that already
// exists. It uses the test object, and the writer uses the folder, so a writer should be gone
// before cleanup().
std::unique_ptr<XLogWriter> TestLogger::makeWriter(qint64 quietDelayMs)
{
    return std::make_unique<XLogWriter>(folder(), Name, m_queue, [this] { return m_today; }, quietDelayMs);
}

// Only the path is made here. Creating the folder is left to the writer, and a test can put
// something else in its place beforehand.
QString TestLogger::folder() const
{
    return m_dir->filePath(QStringLiteral("log"));
}

void TestLogger::decorate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QByteArray file("/a/b/Foo.cpp");
    const QByteArray function("void Foo::bar(int)");
    // With a mark in the text the place goes there and no prefix is added; the prefix in the next
    // row is for a warning without a mark.
    QTest::newRow("marks filled") << int(QtWarningMsg) << file << 12 << function << QStringLiteral("a {*} b {*}")
                                  << QStringLiteral("a (Foo.cpp:12 Foo::bar) b (Foo.cpp:12 Foo::bar)");
    QTest::newRow("warning prefixed") << int(QtWarningMsg) << file << 12 << function << QStringLiteral("[FAIL] x")
                                      << QStringLiteral("(Foo.cpp:12 Foo::bar) [FAIL] x");
    QTest::newRow("info left alone") << int(QtInfoMsg) << file << 12 << function << QStringLiteral("hello")
                                     << QStringLiteral("hello");
    QTest::newRow("info with mark") << int(QtInfoMsg) << file << 12 << function << QStringLiteral("at {*}")
                                    << QStringLiteral("at (Foo.cpp:12 Foo::bar)");
    // Without a file there is no place to name, though line and function are known, so the mark
    // just vanishes.
    QTest::newRow("no file: marks removed") << int(QtWarningMsg) << QByteArray() << 12 << function
                                            << QStringLiteral("a{*}b") << QStringLiteral("ab");
    QTest::newRow("no line") << int(QtCriticalMsg) << file << 0 << function << QStringLiteral("m")
                             << QStringLiteral("(Foo.cpp Foo::bar) m");
    QTest::newRow("function without parentheses")
        << int(QtWarningMsg) << file << 3 << QByteArray("int Foo::bar") << QStringLiteral("m")
        << QStringLiteral("(Foo.cpp:3 Foo::bar) m");
    QTest::newRow("function of one word") << int(QtWarningMsg) << file << 3 << QByteArray("main")
                                          << QStringLiteral("m") << QStringLiteral("(Foo.cpp:3 main) m");
    // The name is the last word before the parenthesis. The last word of the whole signature would
    // be "&)".
    QTest::newRow("long signature")
        << int(QtWarningMsg) << file << 3
        << QByteArray("static bool XQml::setQmlProperty(QObject *, const QString &, const QJSValue &)")
        << QStringLiteral("m") << QStringLiteral("(Foo.cpp:3 XQml::setQmlProperty) m");
    QTest::newRow("only a leading slash") << int(QtWarningMsg) << QByteArray("/Foo.cpp") << 3 << QByteArray()
                                          << QStringLiteral("m") << QStringLiteral("(/Foo.cpp:3) m");
    QTest::newRow("backslashes") << int(QtWarningMsg) << QByteArray("C:\\src\\Foo.cpp") << 3 << QByteArray()
                                 << QStringLiteral("m") << QStringLiteral("(Foo.cpp:3) m");
}

void TestLogger::decorate()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, function);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    // The context keeps bare pointers and copies nothing, so file and function must outlive it. An
    // empty column becomes nullptr, which Qt passes when it has no source information.
    const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line,
                                     function.isEmpty() ? nullptr : function.constData(), "default");
    QCOMPARE(XLogFormat::decorate(QtMsgType(type), context, message), expected);
}

void TestLogger::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("pattern");

    const QString time = QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d");
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("default") << QStringLiteral("^D %1 text$").arg(time);
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("default") << QStringLiteral("^I %1 text$").arg(time);
    // The category is named only when it is not "default".
    QTest::newRow("warning in category") << int(QtWarningMsg) << QByteArray("qml")
                                         << QStringLiteral("^W %1 qml: text$").arg(time);
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("default") << QStringLiteral("^E %1 text$").arg(time);
    QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("default") << QStringLiteral("^F %1 text$").arg(time);
}

void TestLogger::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QString, pattern);

    // Qt keeps one message pattern for the whole process, so it stays set after this test.
    qSetMessagePattern(QString::fromLatin1(XLogFormat::messagePattern()));
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    const QString line = QString::fromUtf8(XLogFormat::line(QtMsgType(type), context, QStringLiteral("text")));
    QVERIFY2(QRegularExpression(pattern).match(line).hasMatch(), qPrintable(line));
}

void TestLogger::secretsAreMasked_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // A value ends at & or #, so the fragment is kept. The signature after a space shows that a
    // name needs no ? or & in front of it.
    QTest::newRow("query items")
        << QStringLiteral("[REQUEST] https://h/x?idsite=20&token_auth=0123abcd&key=k1#f signature=s1")
        << QStringLiteral("[REQUEST] https://h/x?idsite=20&token_auth=***&key=***#f signature=***");
    QTest::newRow("quoted by the debug stream") << QStringLiteral("[REQUEST] \"https://h/?Token=abc\"")
                                                << QStringLiteral("[REQUEST] \"https://h/?Token=***\"");
    QTest::newRow("JSON members") << QStringLiteral("{\"token_auth\": \"abc\", \"requests\": [\"?a=1\"]}")
                                  << QStringLiteral("{\"token_auth\": \"***\", \"requests\": [\"?a=1\"]}");
    // The inner quotes are escaped here, so the value has to end at the backslash.
    QTest::newRow("escaped JSON") << QStringLiteral("body: \"{\\\"key\\\":\\\"abc\\\"}\"")
                                  << QStringLiteral("body: \"{\\\"key\\\":\\\"***\\\"}\"");
    // Signature-Time begins like a masked name but must stay readable, so names have to match as a
    // whole.
    QTest::newRow("headers") << QStringLiteral("App-Key: a1\nSignature: s2\nSignature-Time: 1700000000")
                             << QStringLiteral("App-Key: ***\nSignature: ***\nSignature-Time: 1700000000");
    QTest::newRow("look-alikes stay") << QStringLiteral("monkey=1 keyboard=2 ?tokens=3 hotkey: F1")
                                      << QStringLiteral("monkey=1 keyboard=2 ?tokens=3 hotkey: F1");
}

void TestLogger::secretsAreMasked()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(XLogFormat::redact(message), expected);
}

void TestLogger::whenLinesReachTheFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<bool>("written");

    QTest::newRow("quiet line waits") << QByteArray("I quiet") << false << false;
    QTest::newRow("warning without wait") << QByteArray("W warned") << true << true;
    QTest::newRow("16 KiB waiting") << QByteArray(XLogWriter::ImmediateBytes, 'x') << false << true;
    // The newline adds one byte, which makes ImmediateBytes - 1 and stays just below the limit.
    QTest::newRow("just under 16 KiB") << QByteArray(XLogWriter::ImmediateBytes - 2, 'x') << false << false;
}

void TestLogger::whenLinesReachTheFile()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, immediate);
    QFETCH(bool, written);

    auto writer = makeWriter();
    writer->write(line, immediate, false);
    // Every flush that is due now has run once the barrier returns.
    QVERIFY(m_queue->sync(nullptr, {}));
    QCOMPARE(readFile(writer->filePath(FirstDay)).contains(line), written);
    QCOMPARE(writer->pendingBytes() == 0, written);

    // A synchronous line is on disk when the call returns, with what waited before it.
    writer->write("E urgent", false, true);
    // The same text is expected in every row: a line that waited goes out ahead of the urgent one,
    // and a line already written is not repeated.
    QCOMPARE(readFile(writer->filePath(FirstDay)), line + "\nE urgent\n");
}

void TestLogger::quietLinesArriveAfterTheWait()
{
    auto writer = makeWriter(50);
    writer->write("I one", false, false);
    // This line brings its own newline and the first does not; both must end with exactly one.
    writer->write("I two\n", false, false);
    QTRY_COMPARE(readFile(writer->filePath(FirstDay)), QByteArray("I one\nI two\n"));
}

void TestLogger::closingFlushesWhatIsLeft()
{
    auto writer = makeWriter();
    // Fetched now, as the writer is gone by the time the file is read.
    const QString path = writer->filePath(FirstDay);
    writer->write("I last words", false, false);
    writer.reset();
    QCOMPARE(readFile(path), QByteArray("I last words\n"));
}

void TestLogger::newDayGoesToANewFile()
{
    auto writer = makeWriter();
    writer->write("I first day", false, true);
    // The write before was synchronous, so no line is waiting when the day changes.
    m_today = FirstDay.addDays(1);
    writer->write("I second day", false, true);
    QCOMPARE(readFile(writer->filePath(FirstDay)), QByteArray("I first day\n"));
    QCOMPARE(readFile(writer->filePath(FirstDay.addDays(1))), QByteArray("I second day\n"));
    QCOMPARE(QFileInfo(writer->filePath(FirstDay)).fileName(), QStringLiteral("Probe-2026-05-01.log"));
}

void TestLogger::recyclingKeepsSevenOwnAndSevenOtherFiles()
{
    QVERIFY(QDir().mkpath(folder()));
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    QStringList ownKept, othersKept, removed;
    // Eight own files and nine others, older names older; the newest seven of each survive.
    for (int i = 0; i < 8; ++i) {
        // The names run from 04-10 to 04-17 and the oldest goes. With today's file eight own ones
        // remain, seven old and one new.
        const QString name = QStringLiteral("Probe-2026-04-%1.log").arg(i + 10);
        makeFile(QDir(folder()).filePath(name), base.addSecs(i * 60));
        (i == 0 ? removed : ownKept).append(name);
    }
    // ProbeX.log and probe-2026-04-01.log belong here because the own prefix must match in case
    // and with its hyphen. Nine files less the two oldest leaves seven.
    const QStringList others{QStringLiteral("Other-1.log"), QStringLiteral("Other-2.log"), QStringLiteral("ProbeX.log"),
                             QStringLiteral("probe-2026-04-01.log"), QStringLiteral("a.log"), QStringLiteral("b.log"),
                             QStringLiteral("c.log"), QStringLiteral("d.log"), QStringLiteral("e.log")};
    for (int i = 0; i < others.size(); ++i) {
        // The 30 seconds place these files between the own ones in age. A common limit of 14 files
        // would drop the three oldest, Probe-2026-04-10, Other-1 and Probe-2026-04-11, and fail
        // the check on the last, so the two groups have to be counted apart.
        makeFile(QDir(folder()).filePath(others.at(i)), base.addSecs(i * 60 + 30));
        (i < 2 ? removed : othersKept).append(others.at(i));
    }
    // As old as the oldest log but without the .log ending, so recycling must pass it by.
    makeFile(QDir(folder()).filePath(QStringLiteral("notes.txt")), base);

    auto writer = makeWriter();
    // The folder is listed right after this, so recycling has to be done when the call returns.
    writer->write("I today", false, true);

    const QStringList left = QDir(folder()).entryList(QDir::Files);
    for (const QString &name : ownKept + othersKept)
        QVERIFY2(left.contains(name), qPrintable(name));
    for (const QString &name : removed)
        QVERIFY2(!left.contains(name), qPrintable(name));
    QVERIFY(left.contains(QStringLiteral("notes.txt")));
    QVERIFY(left.contains(QStringLiteral("Probe-2026-05-01.log")));
}

void TestLogger::concurrentWritersGiveWholeLinesOnce()
{
    constexpr int Threads = 6;
    constexpr int Lines = 400;
    // With a delay of 1 ms, quiet flushes run in competition with the immediate ones of every 7th
    // line and the synchronous ones of every 50th.
    auto writer = makeWriter(1);
    const QString path = writer->filePath(FirstDay);

    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        // The writer is held by reference, so the threads must have ended before it is reset. t is
        // copied, as the loop goes on changing it.
        threads.emplace_back(QThread::create([&writer, t] {
            for (int i = 0; i < Lines; ++i)
                writer->write(numberedLine(t, i), i % 7 == 0, i % 50 == 0);
        }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        QVERIFY(thread->wait(60000));
    // Destruction writes what is still waiting; reading the file earlier could miss lines.
    writer.reset();

    QSet<QByteArray> expected;
    for (int t = 0; t < Threads; ++t) {
        for (int i = 0; i < Lines; ++i)
            expected.insert(numberedLine(t, i));
    }
    QByteArray content = readFile(path);
    QVERIFY(content.endsWith('\n'));
    // Otherwise split() would give an empty piece after the last newline.
    content.chop(1);
    const QList<QByteArray> lines = content.split('\n');
    // Comparing sets finds missing and torn lines but hides repeats, which the size check against
    // 6 * 400 = 2400 then finds. The order of lines is left open.
    QCOMPARE(QSet<QByteArray>(lines.cbegin(), lines.cend()), expected);
    QCOMPARE(lines.size(), expected.size()); // nothing written twice
}

void TestLogger::unwritableFolderKeepsABoundedBuffer()
{
    // A plain file where the folder should be: no one, not even root, can create it.
    QFile blocker(folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto writer = makeWriter();
    const QByteArray line = QByteArray(99, 'y');
    // Each line takes 99 + 1 = 100 bytes with its newline, so about three times the limit is
    // offered and the writer has to drop lines.
    for (int i = 0; i < 3 * XLogWriter::MaxPendingBytes / 100; ++i)
        writer->write(line, false, false);
    // Even a synchronous line can't reach the disk now. It has to stay pending, within the limit.
    writer->write("E newest", false, true);
    QVERIFY(writer->pendingBytes() > 0);
    QVERIFY(writer->pendingBytes() <= XLogWriter::MaxPendingBytes);

    QVERIFY(QFile::remove(folder()));
    writer->write("E after repair", false, true);
    const QByteArray content = readFile(writer->filePath(FirstDay));
    // "E after repair" and its newline add 15 bytes to a buffer that may already be full; 32
    // leaves room for them.
    QVERIFY(content.size() <= XLogWriter::MaxPendingBytes + 32);
    // The file begins with a complete line, so lines are dropped whole, and the newest ones at its
    // end show that older ones had to make way.
    QVERIFY(content.startsWith(QByteArray(line + '\n')));
    QVERIFY(content.endsWith("E newest\nE after repair\n"));
    QCOMPARE(writer->pendingBytes(), 0);
}

QTEST_GUILESS_MAIN(TestLogger)

#include "tst_logger.moc"
