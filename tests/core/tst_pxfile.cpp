/*
 * Checks the PX functions for URLs, files, streams, JSON files, folders and renaming. The file
 * tests work in a fresh temporary folder that init() makes before each test function and each data
 * row, and they look at the disk afterwards as well as at the return value. A recurring rule is
 * that a failed save or rename leaves the old target whole and no stray files behind. Where a
 * failure should be logged, expectWarning() has to be called before the code that logs it.
 */
#include "PX.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using SereluxTest::writeFile;

namespace {

// Hides one matching warning and also demands it: QTest fails the test if the message never comes.
// A call that logs two warnings therefore needs two of these.
void expectWarning(const char *pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(pattern)));
}

// Folder permissions do not bind the superuser, so tests that rely on them skip there.
bool permissionsBind()
{
    return ::geteuid() != 0;
}

// Makes a folder read-only for the test and writable again afterwards.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(path)
    {
        // Read and execute still let the owner list and enter the folder, but entries can't be
        // created, renamed or removed in it.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Runs also when a failed QVERIFY returns early. Without write permission restored, the
    // temporary folder could not be cleaned up.
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy's destructor would make the folder writable while the test still needs it locked.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_path;
};

} // namespace

class tst_PXFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void adjustUrl();
    void baseUrl_data();
    void baseUrl();
    void relativeUrl_data();
    void relativeUrl();
    void resolveUrlText_data();
    void resolveUrlText();
    void resolveLocalFile_data();
    void resolveLocalFile();

    void loadDataOfMissingFile();
    void saveDataCreatesParents();
    void saveDataReplacesWhole();
    void saveDataFailureKeepsTarget();
    void saveDataInReadOnlyFolderKeepsTarget();
    void loadStream();
    void saveStream();
    void saveStreamShortSourceKeepsTarget();
    void copyStream_data();
    void copyStream();
    void loadJsonValue_data();
    void loadJsonValue();
    void saveJsonValueRoundTrip();

    void makePathRelativeToCurrentFolder();
    void makePathFailsOnFile();

    void renameOntoExistingReplaces();
    void renameSamePath();
    void failedRenameKeepsTarget();
    void renameAroundBlockedTarget_data();
    void renameAroundBlockedTarget();
    void renameIntoReadOnlyFolderKeepsTarget();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Includes hidden entries, so that a leftover temporary file shows up even if its name starts
    // with a dot.
    QStringList entries() const { return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // Replaced in init(); destroying the old QTemporaryDir removes its folder with all that the
    // previous test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_PXFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_PXFile::adjustUrl()
{
    const QUrl url(QStringLiteral("https://h/p?q=1#f"));
    // The first flag drops the query, the second the fragment.
    QCOMPARE(PX::adjustUrl(url, true, true), QUrl(QStringLiteral("https://h/p")));
    QCOMPARE(PX::adjustUrl(url, true, false), QUrl(QStringLiteral("https://h/p#f")));
    QCOMPARE(PX::adjustUrl(url, false, true), QUrl(QStringLiteral("https://h/p?q=1")));
    QCOMPARE(PX::adjustUrl(url, false, false), url);
}

void tst_PXFile::baseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file") << "https://h/a/b/c.txt?q#f" << false << "https://h/a/b/";
    // isDir says that the last name is itself a folder: it stays and gets a slash, while the query
    // and fragment go in both cases.
    QTest::newRow("file as folder") << "https://h/a/b/c.txt?q#f" << true << "https://h/a/b/c.txt/";
    QTest::newRow("folder") << "https://h/a/b/" << false << "https://h/a/b/";
    QTest::newRow("folder as folder") << "https://h/a/b/" << true << "https://h/a/b/";
    // With no slash to cut at, the result is the root path and not an empty URL.
    QTest::newRow("no slash") << "c.txt" << false << "/";
    // %23 is a "#" inside the name. Decoding it too early would turn "d.txt" into a fragment.
    QTest::newRow("encoded name kept") << "file:///a%20b/c%23d.txt" << false << "file:///a%20b/";
}

void tst_PXFile::baseUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, isDir);
    QFETCH(QString, expected);
    QCOMPARE(PX::baseUrl(QUrl(url), isDir), QUrl(expected));
}

void tst_PXFile::relativeUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    const QString page = QStringLiteral("https://h/docs/x/y.html?q=1#top");
    QTest::newRow("base with slash") << page << "https://h/docs/" << "x/y.html?q=1#top";
    QTest::newRow("base without slash") << page << "https://h/docs" << "x/y.html?q=1#top";
    QTest::newRow("base is a prefix of a name") << page << "https://h/doc" << page;
    // A URL that isn't below the base comes back unchanged, never as a path with "..". Host,
    // scheme and port must all match.
    QTest::newRow("other host") << page << "https://other/docs/" << page;
    QTest::newRow("other scheme") << page << "http://h/docs/" << page;
    QTest::newRow("other port") << page << "https://h:8443/docs/" << page;
    QTest::newRow("outside the base") << page << "https://h/img/" << page;
    // A URL with neither scheme nor host counts as lying on the base's host, so only its path is
    // compared.
    QTest::newRow("relative URL") << "/docs/a b.txt" << "https://h/docs/" << "a%20b.txt";
}

void tst_PXFile::relativeUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(PX::relativeUrl(QUrl(url), QUrl(base)), QUrl(expected));
}

void tst_PXFile::resolveUrlText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QUrl>("expected");
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/data/in/"));
    // Against a local folder the text is a file name, in which "#" and "?" are ordinary
    // characters. Parsing it as a URL would cut "a#b.txt" down to "a".
    QTest::newRow("hash in a file name") << "a#b.txt" << folder << QUrl::fromLocalFile(QStringLiteral("/data/in/a#b.txt"));
    QTest::newRow("question mark in a file name") << "c?.txt" << folder
                                                  << QUrl::fromLocalFile(QStringLiteral("/data/in/c?.txt"));
    QTest::newRow("parent folder") << "../x.png" << folder << QUrl::fromLocalFile(QStringLiteral("/data/x.png"));
    QTest::newRow("absolute URL") << "https://h/x" << folder << QUrl(QStringLiteral("https://h/x"));
    // Against a web address the same "#" does begin a fragment.
    QTest::newRow("web base keeps the fragment") << "a#b" << QUrl(QStringLiteral("https://h/d/"))
                                                 << QUrl(QStringLiteral("https://h/d/a#b"));
}

void tst_PXFile::resolveUrlText()
{
    QFETCH(QString, text);
    QFETCH(QUrl, base);
    QFETCH(QUrl, expected);
    QCOMPARE(PX::resolveUrl(text, base), expected);
    // An absolute URL ignores the base, whichever base the row has.
    QCOMPARE(PX::resolveUrl(QUrl(QStringLiteral("https://h/x")), base), QUrl(QStringLiteral("https://h/x")));
}

void tst_PXFile::resolveLocalFile_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedInFolder");
    // A resource URL becomes a ":/" path that QFile can open, with %20 decoded to a space.
    QTest::newRow("resource") << QUrl(QStringLiteral("qrc:/img/x%20y.png")) << ":/img/x y.png" << ":/img/x y.png";
    QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/tmp/a#b")) << "/tmp/a#b" << "/tmp/a#b";
    // An empty path means "not a local file"; giving a folder doesn't change that for a web or
    // invalid URL.
    QTest::newRow("web") << QUrl(QStringLiteral("https://h/x.png")) << "" << "";
    QTest::newRow("invalid") << QUrl() << "" << "";
    // A relative URL has a local path only when a folder is given to resolve it against.
    QTest::newRow("relative") << QUrl(QStringLiteral("sub/a%20b.txt")) << "" << "/base/sub/a b.txt";
}

void tst_PXFile::resolveLocalFile()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QFETCH(QString, expectedInFolder);
    QCOMPARE(PX::resolveLocalFile(url), expected);
    QCOMPARE(PX::resolveLocalFile(url, QStringLiteral("/base")), expectedInFolder);
}

void tst_PXFile::loadDataOfMissingFile()
{
    QCOMPARE(PX::loadData(path(QStringLiteral("missing"))), QByteArray());
    // A folder can't be read as a file and gives the same empty result. The caller can't tell
    // either case from an empty file.
    QCOMPARE(PX::loadData(m_dir->path()), QByteArray());
}

void tst_PXFile::saveDataCreatesParents()
{
    const QString target = path(QStringLiteral("a/b/.state"));
    QVERIFY(PX::saveData(target, "content"));
    QCOMPARE(PX::loadData(target), QByteArray("content"));
    // The leading dot must survive the save: the file appears under its own name, ".state", and so
    // is hidden.
    QVERIFY(QFileInfo(target).isHidden());
}

void tst_PXFile::saveDataReplacesWhole()
{
    const QString target = path(QStringLiteral("f.txt"));
    QVERIFY(writeFile(target, "a much longer previous content"));
    QVERIFY(PX::saveData(target, "short"));
    QCOMPARE(PX::loadData(target), QByteArray("short"));
    // Nothing but the target may remain, so any temporary file used for writing has to be gone
    // after success.
    QCOMPARE(entries(), QStringList{QStringLiteral("f.txt")});
}

void tst_PXFile::saveDataFailureKeepsTarget()
{
    // A parent that is a file can be neither made nor written into.
    QVERIFY(writeFile(path(QStringLiteral("plain")), "not a folder"));
    const QString target = path(QStringLiteral("plain/sub/f.txt"));
    // Both warnings come from the one saveData call: first for the folder that can't be made, then
    // for the file that can't be written.
    expectWarning("^\\[FAIL\\] can't make path:");
    expectWarning("^\\[FAIL\\] can't write to file:");
    QVERIFY(!PX::saveData(target, "x"));
    QCOMPARE(PX::loadData(path(QStringLiteral("plain"))), QByteArray("not a folder"));

    // A target that is a folder is left alone.
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder/inner"))));
    expectWarning("^\\[FAIL\\] can't write to file:");
    QVERIFY(!PX::saveData(path(QStringLiteral("folder")), "x"));
    QVERIFY(QFileInfo(path(QStringLiteral("folder/inner"))).isDir());
}

void tst_PXFile::saveDataInReadOnlyFolderKeepsTarget()
{
    if (!permissionsBind())
        QSKIP("folder permissions do not bind the superuser");
    const QString target = path(QStringLiteral("locked/f.txt"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("locked"))));
    QVERIFY(writeFile(target, "previous"));
    // Must come after the file is written, since nothing can be created in the folder from here
    // on.
    ReadOnlyFolder locked(path(QStringLiteral("locked")));

    // The file itself is writable, but nothing may be written to it directly:
    // a failure half-way would leave it half-written.
    expectWarning("^\\[FAIL\\] can't write to file:");
    QVERIFY(!PX::saveData(target, "replacement"));
    QCOMPARE(PX::loadData(target), QByteArray("previous"));
}

void tst_PXFile::loadStream()
{
    QBuffer buffer;
    buffer.setData("0123456789");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Reads from the current position, so the calls build on each other: 3 bytes, then the
    // remaining 7, then nothing.
    QCOMPARE(PX::loadStream(&buffer, 3), QByteArray("012"));
    QCOMPARE(PX::loadStream(&buffer, -1), QByteArray("3456789"));
    QCOMPARE(PX::loadStream(&buffer, 5), QByteArray());
}

void tst_PXFile::saveStream()
{
    const QByteArray data(10000, 'x');
    QBuffer buffer;
    buffer.setData(data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    const QString target = path(QStringLiteral("s/out.bin"));
    // The three saves use up one source of 10000 bytes: 9000, then the last 1000 through -1, then
    // none. Each save replaces the one before it.
    QVERIFY(PX::saveStream(target, &buffer, 9000));
    QCOMPARE(PX::loadData(target), data.left(9000));
    QVERIFY(PX::saveStream(target, &buffer, -1));
    QCOMPARE(PX::loadData(target), data.mid(9000));
    // Size 0 succeeds and leaves an empty file. It doesn't mean "up to the end" as it does for
    // PX::md5OfStream.
    QVERIFY(PX::saveStream(target, &buffer, 0));
    QCOMPARE(QFileInfo(target).size(), 0);
}

void tst_PXFile::saveStreamShortSourceKeepsTarget()
{
    const QString target = path(QStringLiteral("out.bin"));
    QVERIFY(writeFile(target, "previous"));
    QBuffer buffer;
    buffer.setData(QByteArray(5000, 'y'));
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    expectWarning("^\\[FAIL\\] can't copy stream:");
    // One byte more than the 5000 available. Unlike the stream digests, a save treats a short
    // source as failure.
    QVERIFY(!PX::saveStream(target, &buffer, 5001));
    QCOMPARE(PX::loadData(target), QByteArray("previous"));
    // The 5000 bytes already copied must not be left behind under another name.
    QCOMPARE(entries(), QStringList{QStringLiteral("out.bin")});
}

void tst_PXFile::copyStream_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<qint64>("copied");
    QTest::newRow("nothing") << qint64(0) << true << qint64(0);
    // A negative size copies up to the end of the source.
    QTest::newRow("everything") << qint64(-1) << true << qint64(9000);
    // 4097 is 4096 + 1, so a copy in blocks of 4096 has to cut its second block to one byte.
    QTest::newRow("part across pieces") << qint64(4097) << true << qint64(4097);
    QTest::newRow("exactly all") << qint64(9000) << true << qint64(9000);
    // The result is false, yet the 9000 bytes that exist have been written. The caller has to
    // discard them, as saveStream does by keeping its old target.
    QTest::newRow("more than the source") << qint64(9001) << false << qint64(9000);
}

void tst_PXFile::copyStream()
{
    QFETCH(qint64, size);
    QFETCH(bool, expected);
    QFETCH(qint64, copied);

    QByteArray data(9000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QBuffer from;
    from.setData(data);
    QVERIFY(from.open(QIODevice::ReadOnly));
    QBuffer to;
    QVERIFY(to.open(QIODevice::WriteOnly));

    // Whether the copy succeeds or not, the target holds exactly the first "copied" bytes, in
    // order.
    QCOMPARE(PX::copyStream(&from, &to, size), expected);
    QCOMPARE(to.data(), data.left(copied));
}

void tst_PXFile::loadJsonValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<bool>("warns");
    // An empty file counts as "nothing stored" and gives Null without a warning, as a missing file
    // does. Undefined is kept for content that can't be parsed.
    QTest::newRow("empty file") << QByteArray() << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("object") << QByteArray("{\"a\": [1, 2]}")
                            << QJsonValue(QJsonObject{{QStringLiteral("a"), QJsonArray{1, 2}}}) << false;
    QTest::newRow("broken") << QByteArray("{\"a\": ") << QJsonValue(QJsonValue::Undefined) << true;
}

void tst_PXFile::loadJsonValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QJsonValue, expected);
    QFETCH(bool, warns);

    QCOMPARE(PX::loadJsonValue(path(QStringLiteral("missing.json"))), QJsonValue(QJsonValue::Null));
    const QString file = path(QStringLiteral("v.json"));
    QVERIFY(writeFile(file, content));
    if (warns)
        expectWarning("^\\[FAIL\\] json value parse error:");
    const QJsonValue value = PX::loadJsonValue(file);
    // Compared first so that a mix-up of Null and Undefined shows up as a difference in type.
    QCOMPARE(value.type(), expected.type());
    QCOMPARE(value, expected);
}

void tst_PXFile::saveJsonValueRoundTrip()
{
    const QJsonValue value(QJsonObject{{QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("n"), 3}});
    const QString file = path(QStringLiteral("j/v.json"));
    // The folder "j" doesn't exist yet: saving JSON makes missing parents too.
    QVERIFY(PX::saveJsonValue(file, value));
    QVERIFY(PX::loadData(file).contains('\n')); // written indented for people to read
    QCOMPARE(PX::loadJsonValue(file), value);
}

void tst_PXFile::makePathRelativeToCurrentFolder()
{
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. It is set back before the checks below,
    // because a failed QVERIFY returns at once and would leave later tests in the wrong folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const bool made = PX::makePath(QStringLiteral("rel/.hidden"));
    QDir::setCurrent(previous);

    QVERIFY(made);
    QVERIFY(QFileInfo(path(QStringLiteral("rel/.hidden"))).isDir());
    // A relative path must not be built from the root downwards.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/rel")));
    QVERIFY(PX::makePath(path(QStringLiteral("rel"))));   // an existing folder is fine
}

void tst_PXFile::makePathFailsOnFile()
{
    QVERIFY(writeFile(path(QStringLiteral("plain")), "x"));
    expectWarning("^\\[FAIL\\] can't make path:");
    // Something already exists at the path, but it is a file, so this is a failure and not the
    // harmless case of an existing folder.
    QVERIFY(!PX::makePath(path(QStringLiteral("plain"))));
}

void tst_PXFile::renameOntoExistingReplaces()
{
    QVERIFY(writeFile(path(QStringLiteral("new.zip")), "new"));
    QVERIFY(writeFile(path(QStringLiteral("data.zip")), "old"));
    // Returns the path where the file ended up; an empty string means failure.
    QCOMPARE(PX::renamePath(path(QStringLiteral("new.zip")), path(QStringLiteral("data.zip"))),
             path(QStringLiteral("data.zip")));
    QCOMPARE(PX::loadData(path(QStringLiteral("data.zip"))), QByteArray("new"));
    QCOMPARE(entries(), QStringList{QStringLiteral("data.zip")});
}

void tst_PXFile::renameSamePath()
{
    const QString file = path(QStringLiteral("same"));
    QCOMPARE(PX::renamePath(file, file), file); // even when nothing is there
}

void tst_PXFile::failedRenameKeepsTarget()
{
    QVERIFY(writeFile(path(QStringLiteral("data.zip")), "old"));
    expectWarning("^\\[FAIL\\] can't rename file");
    // The source is missing, so the move can't succeed. Removing the old target before trying
    // would lose "old" for nothing.
    QCOMPARE(PX::renamePath(path(QStringLiteral("missing.zip")), path(QStringLiteral("data.zip"))), QString());
    QCOMPARE(PX::loadData(path(QStringLiteral("data.zip"))), QByteArray("old"));
    QCOMPARE(entries(), QStringList{QStringLiteral("data.zip")});
}

void tst_PXFile::renameAroundBlockedTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    // The new name gets "-" and a number of two to five digits ending in 1 before the suffix, for
    // example "data-421.zip". The test leaves the other digits open.
    QTest::newRow("with suffix") << "data.zip" << "^data-\\d{1,4}1\\.zip$";
    QTest::newRow("without suffix") << "data" << "^data-\\d{1,4}1$";
    // The whole of ".state" counts as the suffix, so the number goes in front of it, as in
    // "-421.state", and the file is no longer hidden.
    QTest::newRow("hidden") << ".state" << "^-\\d{1,4}1\\.state$";
}

void tst_PXFile::renameAroundBlockedTarget()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);

    // A folder in the way cannot be removed like a file.
    QVERIFY(QDir().mkpath(path(name + QStringLiteral("/inner"))));
    QVERIFY(writeFile(path(QStringLiteral("incoming")), "new"));

    // The rename succeeds under another name, so callers must go on with the returned path and not
    // the one they asked for.
    const QString moved = PX::renamePath(path(QStringLiteral("incoming")), path(name));
    // The substitute name must be in the same folder as the blocked target.
    QCOMPARE(QFileInfo(moved).absolutePath(), m_dir->path());
    QVERIFY2(QRegularExpression(pattern).match(QFileInfo(moved).fileName()).hasMatch(), qPrintable(moved));
    QCOMPARE(PX::loadData(moved), QByteArray("new"));
    QVERIFY(QFileInfo(path(name + QStringLiteral("/inner"))).isDir());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("incoming"))));
}

void tst_PXFile::renameIntoReadOnlyFolderKeepsTarget()
{
    if (!permissionsBind())
        QSKIP("folder permissions do not bind the superuser");
    QVERIFY(QDir().mkpath(path(QStringLiteral("locked"))));
    QVERIFY(writeFile(path(QStringLiteral("locked/data.zip")), "old"));
    QVERIFY(writeFile(path(QStringLiteral("incoming")), "new"));
    // Locked only after "data.zip" is in place.
    ReadOnlyFolder locked(path(QStringLiteral("locked")));

    expectWarning("^\\[FAIL\\] can't rename file");
    // No substitute name helps here, as no entry can be created in the folder. The result is
    // empty, and both the target and the source keep their content.
    QCOMPARE(PX::renamePath(path(QStringLiteral("incoming")), path(QStringLiteral("locked/data.zip"))), QString());
    QCOMPARE(PX::loadData(path(QStringLiteral("locked/data.zip"))), QByteArray("old"));
    QCOMPARE(PX::loadData(path(QStringLiteral("incoming"))), QByteArray("new"));
}

// Provides a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(tst_PXFile)
#include "tst_pxfile.moc"
