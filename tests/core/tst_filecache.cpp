/*
 * Tests a cache that keeps each entry in a file named after its key, an underscore and the expiry
 * time in milliseconds since the epoch. Each test starts with an empty folder and a new cache,
 * then compares what the cache answers with the files left on disk. Files planted by hand stand
 * for entries the cache has not seen yet; it learns of them in a forced scan. The last test looks
 * at the shared cache, whose folder lies under the home folder that main isolates first.
 */
#include "IsolatedHome.h"
#include "XEnvironment.h"
#include "XFileCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives an absolute time; a negative offset lies in the past. The tests for live entries use a
// minute or more, so nothing expires while they run.
qint64 inMsecs(qint64 offset)
{
    return QDateTime::currentMSecsSinceEpoch() + offset;
}

// The file is flushed and closed when it goes out of scope. A failed QVERIFY here is recorded but
// returns from this helper alone, and the calling test goes on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Hidden files are listed too, so a leftover with a leading dot would be noticed. Folders are not
// listed, and the names come sorted, which the list comparisons depend on.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFileCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void liveEntryIsFound();
    void expiredEntryIsDeleted_data();
    void expiredEntryIsDeleted();
    void insertReplacesTheOldEntry();
    void removeDropsTheFile();
    void refusedKeys_data();
    void refusedKeys();
    void scanTouchesOnlyItsOwnFiles();
    void scanKeepsTheLatestOfDuplicates();
    void sameFolderIsRescannedOnlyWhenForced();
    void defaultFolderIsInTheHomeFolder();

private:
    // Declared before the cache so that it is destroyed after it: the folder outlives the object
    // that works in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<XFileCache> m_cache;
};

// Runs before each test and each data row. The cache gets a subfolder rather than the temporary
// folder itself, so that a key escaping upwards would leave a trace the tests can see. The
// subfolder must exist after this call, because several tests put files into it directly.
void TestFileCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_cache = std::make_unique<XFileCache>();
    m_cache->setCacheDirPath(m_dir->filePath(QStringLiteral("cache")));
}

void TestFileCache::liveEntryIsFound()
{
    // Durations are in milliseconds, so this entry lives for a minute.
    QVERIFY(m_cache->insert(QStringLiteral("avatar"), "image bytes", 60000));
    const QString path = m_cache->getPath(QStringLiteral("avatar"));
    // Just the start of the name can be compared, since the expiry time follows it.
    QVERIFY(path.startsWith(m_dir->filePath(QStringLiteral("cache/avatar_"))));
    QCOMPARE(m_cache->loadData(QStringLiteral("avatar")), QByteArray("image bytes"));
    QVERIFY(m_cache->getPath(QStringLiteral("missing")).isEmpty());
}

void TestFileCache::expiredEntryIsDeleted_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::newRow("expired a second ago") << qint64(-1000);
    QTest::newRow("negative duration") << qint64(-1);
}

// Covers both ways to give a lifetime: an absolute date first, then a duration relative to now.
// Both accept a time already past.
void TestFileCache::expiredEntryIsDeleted()
{
    QFETCH(qint64, offset);
    QVERIFY(m_cache->insert(QStringLiteral("stale"), "old", QDateTime::fromMSecsSinceEpoch(inMsecs(offset))));
    // Inserting an expired entry still writes its file; it is the later lookup or scan that
    // deletes it.
    QCOMPARE(filesIn(m_cache->cacheDirPath()).size(), 1);
    QVERIFY(m_cache->getPath(QStringLiteral("stale")).isEmpty());
    QVERIFY(m_cache->loadData(QStringLiteral("stale")).isEmpty());
    QVERIFY(filesIn(m_cache->cacheDirPath()).isEmpty());

    // A scan drops it too.
    QVERIFY(m_cache->insert(QStringLiteral("stale"), "old", offset));
    // The path is unchanged, so without the second argument no scan would take place.
    m_cache->setCacheDirPath(m_cache->cacheDirPath(), true);
    QVERIFY(filesIn(m_cache->cacheDirPath()).isEmpty());
}

// The two lifetimes lead to two different file names, so the second write does not overwrite the
// first file. The count of one shows that insert deleted the old file itself.
void TestFileCache::insertReplacesTheOldEntry()
{
    QVERIFY(m_cache->insert(QStringLiteral("key"), "first", 60000));
    QVERIFY(m_cache->insert(QStringLiteral("key"), "second", 120000));
    QCOMPARE(filesIn(m_cache->cacheDirPath()).size(), 1);
    QCOMPARE(m_cache->loadData(QStringLiteral("key")), QByteArray("second"));
}

void TestFileCache::removeDropsTheFile()
{
    QVERIFY(m_cache->insert(QStringLiteral("key"), "data", 60000));
    QVERIFY(m_cache->remove(QStringLiteral("key")));
    // The second call has nothing left to remove and says so by returning false.
    QVERIFY(!m_cache->remove(QStringLiteral("key")));
    QVERIFY(filesIn(m_cache->cacheDirPath()).isEmpty());
}

void TestFileCache::refusedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << QStringLiteral("../escape");
    QTest::newRow("sub folder") << QStringLiteral("a/b");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("dot dot") << QStringLiteral("..");
    // The underscore separates key and expiry time in the file name, so it cannot be part of a
    // key.
    QTest::newRow("underscore") << QStringLiteral("a_b");
    QTest::newRow("control character") << QStringLiteral("tab\there");
    QTest::newRow("too long") << QString(201, u'k');
}

void TestFileCache::refusedKeys()
{
    QFETCH(QString, key);
    // Has to come before the call that warns. Qt Test also fails the test if the announced message
    // never arrives, so this checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] invalid file cache entry:"));
    QVERIFY(!m_cache->insert(key, "data", 60000));
    QVERIFY(m_cache->getPath(key).isEmpty());
    QVERIFY(filesIn(m_cache->cacheDirPath()).isEmpty());
    // A key such as "../escape" would put its file here, one level above the cache folder. The
    // next check makes sure no folder appeared either.
    QCOMPARE(filesIn(m_dir->path()), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("cache")});
}

void TestFileCache::scanTouchesOnlyItsOwnFiles()
{
    const QString folder = m_cache->cacheDirPath();
    const QString live = QStringLiteral("live_%1").arg(inMsecs(60000));
    // Each name misses the pattern in its own way: no underscore, letters after it, digits
    // followed by a letter, nothing after it, nothing before it, or two underscores. The scan must
    // neither delete these files nor take them as entries.
    const QStringList foreign{QStringLiteral("notes.txt"), QStringLiteral("my_notes.txt"), QStringLiteral("a_12x"),
                              QStringLiteral("x_"), QStringLiteral("_123"), QStringLiteral("a_b_123")};
    // The name expired_1000 means one second after the epoch, so this entry is long out of date
    // and is the one file the scan should delete.
    for (const QString &name : foreign + QStringList{live, QStringLiteral("expired_1000")})
        touch(QDir(folder).filePath(name));

    m_cache->setCacheDirPath(folder, true);
    QStringList expected = foreign + QStringList{live};
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
    QCOMPARE(m_cache->getPath(QStringLiteral("live")), QDir(folder).filePath(live));
    // The files my_notes.txt and a_12x must not have made the keys "my" and "a" known.
    QVERIFY(m_cache->getPath(QStringLiteral("my")).isEmpty());
    QVERIFY(m_cache->getPath(QStringLiteral("a")).isEmpty());
}

// Two files carry the same key with expiry times a minute apart. The scan keeps the one that lives
// longer and deletes the other from disk.
void TestFileCache::scanKeepsTheLatestOfDuplicates()
{
    const QString folder = m_cache->cacheDirPath();
    const QString sooner = QStringLiteral("dup_%1").arg(inMsecs(60000));
    const QString later = QStringLiteral("dup_%1").arg(inMsecs(120000));
    touch(QDir(folder).filePath(sooner));
    touch(QDir(folder).filePath(later));
    m_cache->setCacheDirPath(folder, true);
    QCOMPARE(filesIn(folder), QStringList{later});
    QCOMPARE(m_cache->getPath(QStringLiteral("dup")), QDir(folder).filePath(later));
}

// Setting the folder that is already set does nothing by itself, so a file added from outside
// stays unknown until the scan is forced.
void TestFileCache::sameFolderIsRescannedOnlyWhenForced()
{
    const QString folder = m_cache->cacheDirPath();
    touch(QDir(folder).filePath(QStringLiteral("late_%1").arg(inMsecs(60000))));
    m_cache->setCacheDirPath(folder);
    QVERIFY(m_cache->getPath(QStringLiteral("late")).isEmpty());
    m_cache->setCacheDirPath(folder, true);
    QVERIFY(!m_cache->getPath(QStringLiteral("late")).isEmpty());
}

// Asking for the shared cache must also have created its folder.
void TestFileCache::defaultFolderIsInTheHomeFolder()
{
    QCOMPARE(XFileCache::shared()->cacheDirPath(), XEnvironment::homeDirPath() + QStringLiteral("/cache/file"));
    QVERIFY(QDir(XFileCache::shared()->cacheDirPath()).exists());
}

// Written out instead of using a Qt Test macro so that the isolated home exists before the
// application object and before anything asks for the home folder.
int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    TestFileCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filecache.moc"
