/*
 * Checks the sealed settings format at two levels. Some tests call XSealedSettings::read and write
 * directly with one fixed token, mostly on memory buffers. Others go through default-constructed
 * QSettings objects and then look at the files they leave on disk. Small helpers seal a map, open
 * a sealed payload or seal arbitrary bytes, so a test can put broken entries inside a sound seal.
 * The tests on the QSettings level share one store path, so what each leaves behind matters to the
 * next, and main must set up the home folder and the environment before the first of them runs.
 */
#include "IsolatedHome.h"
#include "ProgramSettings.h"
#include "RefusingDevice.h"
#include "TestFiles.h"
#include "XEnvironment.h"
#include "XSealedSettings.h"
#include "XSealReader.h"
#include "XSealWriter.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using SereluxTest::readFile;

namespace {

const QString Token = QStringLiteral("test token");

// An empty result stands for a failed write, so a caller comparing the bytes or reading them back
// fails too.
QByteArray sealed(const QSettings::SettingsMap &map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = XSealedSettings::write(buffer, map, Token);
    return written ? bytes : QByteArray();
}

// Taken by value because QBuffer needs an array it may modify, even when it is opened for reading
// only.
QByteArray payloadOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XSealReader reader(&buffer, Token);
    return reader.readAll();
}

// Goes around XSealedSettings::write, which could not produce a malformed entry list. The seal is
// sound, so whatever read rejects, it rejects because of the payload.
QByteArray sealedPayload(const QByteArray &payload, const QString &token = Token)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    XSealWriter writer(&buffer, token);
    writer.write(payload);
    // Closed before the bytes are returned, so that anything the writer still holds or adds at the
    // end is in them.
    writer.close();
    return bytes;
}

// The map is passed through as it comes, so a test can fill it with a stale entry first and see
// whether read clears it.
bool readBack(QByteArray bytes, QSettings::SettingsMap &map)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return XSealedSettings::read(buffer, map, Token);
}

void replaceFile(const QString &path, const QByteArray &content)
{
    // A changed byte keeps the size; a later time makes sure QSettings reads the file again.
    QVERIFY(SereluxTest::writeFile(path, content, QDateTime::currentDateTime().addSecs(3600)));
}

// Finds the copies by name pattern: for "flipped.xsettings" it matches
// "flipped.xsettings.corrupt-*" in the same folder. An empty list means nothing was set aside.
QStringList keptAside(const QString &path)
{
    const QFileInfo file(path);
    // entryList gives bare file names; the loop below turns them into full paths that can be
    // opened and removed.
    QStringList aside = file.dir().entryList({file.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
    for (QString &name : aside)
        name = file.dir().filePath(name);
    return aside;
}

// Tests expect exactly one copy kept aside, so each must clear its own before the same path is
// used again.
void removeAll(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

// While it lives, files of this process cannot grow past a few bytes: writes fail the
// way they do on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        // Going past the file size limit raises SIGXFSZ, which ends the process by default. Once
        // it is ignored, the write call returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        rlimit tiny = m_saved;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        // The limit goes back up before the signal gets its default action; the other way round, a
        // write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // A copy would lift the limit as soon as it was destroyed, while the original still counts on
    // it.
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_saved{};
};

} // namespace

class TestSealedSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void payloadLayout_data();
    void payloadLayout();
    void hugeCountInAShortPayload();
    void failedWriteIsReported();
    void fullDiskIsWarnedOnceAndRetried();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void garbledEntriesAreDamage_data();
    void garbledEntriesAreDamage();
    void everyChangedByteIsCaught();
    void damagedFileFallsBackToPrevious();
    // Runs last, as QtTest takes the slots in this order. The organisation file it writes stays in
    // the home folder, and tests after it would see those keys as fallbacks.
    void organisationFileFillsMissingKeys();
};

void TestSealedSettings::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("int") << QVariant(-1800000);
    // Needs more than 32 bits, so a value cut down to int would show.
    QTest::newRow("int64") << QVariant(qint64(1) << 40);
    QTest::newRow("double") << QVariant(0.25);
    QTest::newRow("string") << QVariant(QStringLiteral("Dark \u00e9\u4e2d"));
    QTest::newRow("empty string") << QVariant(QString(""));
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("a"), QString()});
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff sealed", 9));
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 5, 1), QTime(9, 5, 1, 250)));
    QTest::newRow("date") << QVariant(QDate(2026, 5, 1));
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("two"), QVariantList{3.5}});
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("2026-05-01"), 3600},
                                                 {QStringLiteral("nested"), QVariantMap{{QStringLiteral("x"), true}}}});
    QTest::newRow("rect") << QVariant(QRect(10, 20, 1920, 1080));
    QTest::newRow("colour") << QVariant(QColor(0x12, 0x34, 0x56));
    // The key has to come back with an invalid value; dropping the entry would make the maps
    // differ.
    QTest::newRow("invalid") << QVariant();
}

void TestSealedSettings::roundTrip()
{
    QFETCH(QVariant, value);
    // "other" sorts after "group/key" and so follows it in the payload. If reading the value took
    // too many or too few bytes, this second entry would come out wrong.
    const QSettings::SettingsMap map{{QStringLiteral("group/key"), value}, {QStringLiteral("other"), 1}};
    QSettings::SettingsMap read;
    QVERIFY(readBack(sealed(map), read));
    QCOMPARE(read, map);
}

// In the second row the first 00000002 is the entry count. "a/x" has three characters of two bytes
// each, hence the length 00000006; then come the type id of int, the flag 00 and the value 7.
void TestSealedSettings::payloadLayout_data()
{
    QTest::addColumn<QSettings::SettingsMap>("map");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("empty") << QSettings::SettingsMap{} << QByteArray::fromHex("00000000");
    // Keys in ascending order, "a/x" before "b"; strings as UTF-16 big-endian with a byte
    // length; values as type id, null flag and data.
    QTest::newRow("two keys") << QSettings::SettingsMap{{QStringLiteral("b"), QStringLiteral("v")},
                                                        {QStringLiteral("a/x"), 7}}
                              << QByteArray::fromHex("00000002"
                                                     "00000006" "0061002f0078"
                                                     "00000002" "00" "00000007"
                                                     "00000002" "0062"
                                                     "0000000a" "00" "00000002" "0076");
}

// A round trip would still pass if writer and reader changed together. This comparison with fixed
// bytes is what keeps files already on disk readable. Hex makes a mismatch legible in the test
// output.
void TestSealedSettings::payloadLayout()
{
    QFETCH(QSettings::SettingsMap, map);
    QFETCH(QByteArray, payload);
    QCOMPARE(payloadOf(sealed(map)).toHex(), payload.toHex());
}

void TestSealedSettings::hugeCountInAShortPayload()
{
    // The count promises four billion entries; the payload holds one.
    QByteArray payload = QByteArray::fromHex("ffffffff");
    // The first four bytes are the entry count, so mid(4) leaves the bare entry to go behind the
    // false count.
    payload += payloadOf(sealed({{QStringLiteral("k"), 1}})).mid(4);
    QSettings::SettingsMap read{{QStringLiteral("stale"), 1}};
    // Damage in the entries is not reported through the return value: read still gives true, and
    // the emptied map, stale entry included, is the sign.
    QVERIFY(readBack(sealedPayload(payload), read));
    QVERIFY(read.isEmpty());
}

// The 4096-byte value is far larger than the 100 given to the device. The false result matters to
// callers, since it is their only sign here that the data did not get through.
void TestSealedSettings::failedWriteIsReported()
{
    SereluxTest::RefusingDevice device(100);
    const QSettings::SettingsMap map{{QStringLiteral("big"), QByteArray(4096, 'x')}};
    QVERIFY(!XSealedSettings::write(device, map, Token));
}

void TestSealedSettings::fullDiskIsWarnedOnceAndRetried()
{
    // As the program changes its settings: a long-lived settings object written later.
    QSettings settings;
    const QString path = settings.fileName();
    // setValue only changes the values in memory; QSettings writes them when the event loop next
    // runs. processEvents makes that happen inside the call, so the file can be examined right
    // after it.
    const auto change = [&settings](const QString &key, const QVariant &value) {
        settings.setValue(key, value);
        XSealedSettings::checkWrittenLater();
        QCoreApplication::processEvents();
    };
    change(QStringLiteral("screenTime"), 60);
    QCOMPARE(sealedSettingsOnDisk(path).value(QStringLiteral("screenTime")), QVariant(60));
    {
        const FullDisk full;
        // QtTest fails the test if this warning never comes. The path is escaped because its dots
        // would otherwise match any character.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
            QStringLiteral("\\[FAIL\\] can't write settings file, .*: \"%1\" \".+\"$").arg(QRegularExpression::escape(path))));
        change(QStringLiteral("screenTime"), 120);
        // A further change while the disk stays full warns no more.
        change(QStringLiteral("breaks"), 3);
    }
    // The failed writes must leave the old file whole: 60 is still on disk although the object in
    // memory already holds 120.
    QCOMPARE(sealedSettingsOnDisk(path).value(QStringLiteral("screenTime")), QVariant(60));

    // Once there is room, the next change writes every change that waited.
    change(QStringLiteral("lowBlueLight"), true);
    const QSettings::SettingsMap written = sealedSettingsOnDisk(path);
    QCOMPARE(written.value(QStringLiteral("screenTime")), QVariant(120));
    QCOMPARE(written.value(QStringLiteral("breaks")), QVariant(3));
    QCOMPARE(written.value(QStringLiteral("lowBlueLight")), QVariant(true));
    // Empties the store for the tests that follow, which use the same path.
    settings.clear();
    settings.sync();
}

void TestSealedSettings::damagedFileIsKeptAside_data()
{
    // Selects the branch of the switch in the test: 0 replaces the whole file, 1 seals other
    // content with another password, 2 alters the last byte.
    QTest::addColumn<int>("damage");
    QTest::newRow("not a sealed file") << 0;
    QTest::newRow("sealed with another password") << 1;
    QTest::newRow("payload damaged") << 2;
}

void TestSealedSettings::damagedFileIsKeptAside()
{
    QFETCH(int, damage);

    QString path;
    {
        QSettings settings;
        settings.setValue(QStringLiteral("keep"), QStringLiteral("me"));
        settings.sync();
        path = settings.fileName();
    }
    // Without a previous version the store starts empty.
    QFile::remove(path + QStringLiteral(".previous"));
    QByteArray bad = readFile(path);
    // Shows that the store really was written; the last-byte case below also needs a byte to
    // change.
    QVERIFY(bad.size() > 32);
    switch (damage) {
    case 0: bad = "plain text, not sealed"; break;
    case 1: bad = sealedPayload("anything", QStringLiteral("another password")); break;
    // XOR with a non-zero mask changes the byte whatever its value.
    default: bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x5a); break;
    }
    replaceFile(path, bad);

    {
        QSettings settings;
        QVERIFY(!settings.value(QStringLiteral("keep")).isValid());
        // The store starts again, without touching what was kept aside.
        settings.setValue(QStringLiteral("fresh"), 1);
    }
    // Exactly one copy, byte for byte the damaged file. A second one would mean that the newly
    // written store was taken for damaged as well.
    const QStringList aside = keptAside(path);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(aside.first()), bad);
    removeAll(aside);
    QFile::remove(path + QStringLiteral(".previous"));

    // What is on disk now is a sound store.
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    // Reads the file itself instead of asking QSettings, which could answer from memory. The exact
    // comparison also shows that "keep" has not come back.
    QVERIFY(readSealedSettings(written, map));
    QCOMPARE(map, (QSettings::SettingsMap{{QStringLiteral("fresh"), 1}}));
}

void TestSealedSettings::garbledEntriesAreDamage_data()
{
    QTest::addColumn<QByteArray>("payload");
    // A single entry without its count, so the rows can join entries in any order behind a count
    // of their own. Its key "k" sorts after the "j" of the next one.
    const QByteArray one = payloadOf(sealed({{QStringLiteral("k"), 1}})).mid(4);
    const QByteArray other = payloadOf(sealed({{QStringLiteral("j"), 1}})).mid(4);
    QTest::newRow("keys descending") << QByteArray::fromHex("00000002") + one + other;
    QTest::newRow("key repeated") << QByteArray::fromHex("00000002") + one + one;
    // The count is met after one entry, so the extra zero byte belongs to nothing; a reader that
    // stopped at the count would miss it.
    QTest::newRow("bytes after the last entry") << QByteArray::fromHex("00000001") + one + QByteArray(1, '\0');
    QTest::newRow("empty key") << QByteArray::fromHex("00000001" "00000000" "00000002" "00" "00000001");
    // QDataStream writes ffffffff as the length of a null string, as opposed to 00000000 for an
    // empty one.
    QTest::newRow("null key") << QByteArray::fromHex("00000001" "ffffffff" "00000002" "00" "00000001");
    QTest::newRow("control character in a key") << QByteArray::fromHex("00000001" "00000002" "0007" "00000002" "00" "00000001");
    QTest::newRow("unassigned character in a key") << QByteArray::fromHex("00000001" "00000002" "0378" "00000002" "00" "00000001");
    QTest::newRow("private-use character in a key") << QByteArray::fromHex("00000001" "00000002" "e000" "00000002" "00" "00000001");
    // d800 is the first half of a surrogate pair, and no second half follows.
    QTest::newRow("lone surrogate in a key") << QByteArray::fromHex("00000001" "00000002" "d800" "00000002" "00" "00000001");
    QTest::newRow("unknown value type") << QByteArray::fromHex("00000001" "00000002" "006b" "7fff0000" "00" "00000001");
    // Three bytes cannot be a whole number of UTF-16 units.
    QTest::newRow("odd key length") << QByteArray::fromHex("00000001" "00000003" "006b00" "00000002" "00" "00000001");
}

// As with the huge count, read returns true and the damage shows in the map: no entry may survive,
// neither the stale one nor those read before the bad spot.
void TestSealedSettings::garbledEntriesAreDamage()
{
    QFETCH(QByteArray, payload);
    QSettings::SettingsMap read{{QStringLiteral("stale"), 1}};
    QVERIFY(readBack(sealedPayload(payload), read));
    QVERIFY(read.isEmpty());
}

void TestSealedSettings::everyChangedByteIsCaught()
{
    // Short keys and texts: every cipher block holds a length or a type, where noise
    // shows. (A block lying wholly inside a long text decrypts to other text; only a
    // message code could tell, and the format has none.)
    const QSettings::SettingsMap map{{QStringLiteral("a/mon"), QStringLiteral("DELL")},
                                     {QStringLiteral("b"), 50},
                                     {QStringLiteral("c"), true},
                                     {QStringLiteral("d"), QStringList{QStringLiteral("x")}}};
    const QByteArray good = sealed(map);
    // A folder of its own: what a killed run kept aside must not count in the next one.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("flipped.xsettings"));
    for (int offset = 0; offset < good.size(); ++offset) {
        // Flips the lowest bit, the highest bit and all bits of the byte in turn.
        for (const char mask : {char(0x01), char(0x80), char(0xff)}) {
            QByteArray bad = good;
            bad[offset] = char(bad.at(offset) ^ mask);
            replaceFile(path, bad);
            // A real file, not a buffer, because a damaged store is kept aside next to its path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QSettings::SettingsMap read;
            XSealedSettings::read(file, read, Token);
            const QStringList aside = keptAside(path);
            // A flip may do no harm, with the map read intact, or be noticed, with one copy kept
            // aside. Only different entries without such a copy fail. The mask goes through uchar
            // so that 0xff is not printed as a negative number.
            if (read != map && aside.size() != 1)
                QFAIL(qPrintable(QStringLiteral("byte %1 ^ %2 read as other entries: %3 keys")
                                     .arg(offset)
                                     .arg(int(uchar(mask)), 2, 16)
                                     .arg(read.size())));
            removeAll(aside);
        }
    }
}

// The store is written twice so that there is a previous version: the second sync puts "second" in
// the file and leaves "first" to fall back on.
void TestSealedSettings::damagedFileFallsBackToPrevious()
{
    QString path;
    {
        QSettings settings;
        settings.setValue(QStringLiteral("monitor"), QStringLiteral("first"));
        settings.sync();
        settings.setValue(QStringLiteral("monitor"), QStringLiteral("second"));
        settings.sync();
        path = settings.fileName();
    }
    QByteArray bad = readFile(path);
    bad[bad.size() / 2] = char(bad.at(bad.size() / 2) ^ 0x20);
    replaceFile(path, bad);

    {
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("monitor")), QVariant(QStringLiteral("first")));
    }
    const QStringList aside = keptAside(path);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(aside.first()), bad);
    removeAll(aside);
    // The last good file is back in place, so the next start finds it without any write.
    QFile restored(path);
    QVERIFY(restored.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    QVERIFY(readSealedSettings(restored, map));
    QCOMPARE(map.value(QStringLiteral("monitor")), QVariant(QStringLiteral("first")));
    // Reading the restored file set nothing aside, so it passed as sound.
    QVERIFY(keptAside(path).isEmpty());
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".previous"));
}

void TestSealedSettings::organisationFileFillsMissingKeys()
{
    {
        // Without an application name this object stands for the organisation-wide file, which
        // QSettings consults for keys the application's own file lacks. The block ends its life,
        // and so writes the file, before the application's settings are opened.
        QSettings organisation(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Corvane"));
        organisation.setValue(QStringLiteral("nic"), QStringLiteral("shared"));
        organisation.setValue(QStringLiteral("both"), QStringLiteral("organisation"));
    }
    QSettings settings;
    settings.setValue(QStringLiteral("both"), QStringLiteral("application"));
    // "nic" exists only in the organisation file and is found there; "both" exists in the two
    // files, and the application's value wins.
    QCOMPARE(settings.value(QStringLiteral("nic")), QVariant(QStringLiteral("shared")));
    QCOMPARE(settings.value(QStringLiteral("both")), QVariant(QStringLiteral("application")));
    QVERIFY(settings.fileName().endsWith(QStringLiteral("/Corvane/Serelux.xsettings")));
    QVERIFY(QFile::exists(XEnvironment::homeDirPath() + QStringLiteral("/Corvane.xsettings")));
}

int main(int argc, char **argv)
{
    // Created first, so that the application and the environment start up under this home folder.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // Must come before the tests: they create QSettings without names or format and rely on the
    // defaults set by then.
    XEnvironment::initialize(QStringLiteral("SettingsProbe"), QStringLiteral("Serelux"), QStringLiteral("1.0"));
    TestSealedSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sealedsettings.moc"
