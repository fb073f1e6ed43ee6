/*
 * Checks that XLimitedReader shows just a window of its source, which is either an open device
 * read from its current position or a file read from an offset. Closing or destroying a reader on
 * a device moves the device to the end of the window, however little was read, so that the next
 * reader can start there. The file tests cover windows that reach past the end and files that
 * can't be used.
 */
#include "XLimitedReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each byte holds its own index, so a wrong slice shows at once where it was taken from.
QByteArray hundredBytes()
{
    QByteArray data(100, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i);
    return data;
}

} // namespace

class TestLimitedReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsOfADevice_data();
    void windowsOfADevice();
    void bytesAvailableStaysInsideTheWindow();
    void destructionSkipsTheRest();
    void windowOfAFile_data();
    void windowOfAFile();
    void unusableFileStaysClosed_data();
    void unusableFileStaysClosed();
};

void TestLimitedReader::windowsOfADevice_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("readSize");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<qint64>("positionAfterClose");

    const QByteArray data = hundredBytes();
    QTest::newRow("read past the window") << qint64(0) << qint64(10) << qint64(50) << data.left(10) << qint64(10);
    // Only 3 bytes are read, but after close() the source must stand at 20 + 10 = 30, not at 23.
    QTest::newRow("close after 3 of 10") << qint64(20) << qint64(10) << qint64(3) << data.mid(20, 3) << qint64(30);
    // The window would end at 110, but the data ends at 100, so both reading and skipping stop
    // there.
    QTest::newRow("window beyond the data") << qint64(90) << qint64(20) << qint64(50) << data.mid(90) << qint64(100);
    QTest::newRow("empty window") << qint64(5) << qint64(0) << qint64(50) << QByteArray() << qint64(5);
}

void TestLimitedReader::windowsOfADevice()
{
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(qint64, readSize);
    QFETCH(QByteArray, expected);
    QFETCH(qint64, positionAfterClose);

    QBuffer source;
    source.setData(hundredBytes());
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(source.seek(start));
    XLimitedReader reader(&source, length);
    QVERIFY(reader.isOpen());
    QVERIFY(reader.isSequential());
    QCOMPARE(reader.read(readSize), expected);
    // Only rows whose read took the whole window can check its end; the empty window gets in as 0
    // == 0. The end is told by -1, not by a read of 0 bytes.
    if (expected.size() == length) {
        char byte;
        QCOMPARE(reader.read(&byte, 1), qint64(-1));
        QVERIFY(reader.atEnd());
    }
    reader.close();
    QCOMPARE(source.pos(), positionAfterClose);
    // Closing leaves the window used up; nothing more comes out.
    QVERIFY(reader.read(10).isEmpty());
    QVERIFY(source.isOpen());
}

void TestLimitedReader::bytesAvailableStaysInsideTheWindow()
{
    QBuffer source;
    source.setData(hundredBytes());
    QVERIFY(source.open(QIODevice::ReadOnly));
    XLimitedReader reader(&source, 10);
    // The source has 100 bytes ready, but only the rest of the window may be reported: 10, then 10
    // - 4 = 6, then 0.
    QCOMPARE(reader.bytesAvailable(), qint64(10));
    reader.read(4);
    QCOMPARE(reader.bytesAvailable(), qint64(6));
    reader.read(6);
    QCOMPARE(reader.bytesAvailable(), qint64(0));
}

void TestLimitedReader::destructionSkipsTheRest()
{
    QBuffer source;
    source.setData(hundredBytes());
    QVERIFY(source.open(QIODevice::ReadOnly));
    {
        // Leaving the block destroys this reader without a close(). The destructor has to skip the
        // 25 unread bytes, or the second reader would start at byte 5 instead of 30.
        XLimitedReader first(&source, 30);
        QCOMPARE(first.read(5), hundredBytes().left(5));
    }
    XLimitedReader second(&source, 5);
    QCOMPARE(second.readAll(), hundredBytes().mid(30, 5));
}

void TestLimitedReader::windowOfAFile_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("middle") << qint64(40) << qint64(8) << hundredBytes().mid(40, 8);
    QTest::newRow("tail") << qint64(95) << qint64(10) << hundredBytes().mid(95);
    // An offset past the end is no error: the reader opens and is simply empty. A negative offset,
    // in contrast, leaves it closed.
    QTest::newRow("past the end") << qint64(200) << qint64(10) << QByteArray();
}

void TestLimitedReader::windowOfAFile()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hundredBytes());
    // Closing writes out QFile's buffer, so that the reader, which gets only the path, finds the
    // bytes in the file.
    file.close();

    XLimitedReader reader(path, offset, length);
    QVERIFY(reader.isOpen());
    QCOMPARE(reader.readAll(), expected);
}

void TestLimitedReader::unusableFileStaysClosed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringLiteral("missing.bin") << qint64(0)
                                  << QStringLiteral("^\\[FAIL\\] can't open file source: \".*missing.bin\"$");
    QTest::newRow("negative offset") << QStringLiteral("data.bin") << qint64(-1)
                                     << QStringLiteral("^\\[FAIL\\] can't seek file source: \".*data.bin\" offset: -1$");
}

void TestLimitedReader::unusableFileStaysClosed()
{
    QFETCH(QString, name);
    QFETCH(qint64, offset);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("data.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hundredBytes());
    file.close();

    // Has to come before the constructor, which gives the warning. Qt Test fails the test if the
    // message does not arrive, so its text is checked as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    XLimitedReader reader(dir.filePath(name), offset, 10);
    QVERIFY(!reader.isOpen());
    // Must be 0 although a length of 10 was asked for.
    QCOMPARE(reader.bytesAvailable(), qint64(0));
}

QTEST_GUILESS_MAIN(TestLimitedReader)
#include "tst_limitedreader.moc"
