/*
 * Runs the cleaner's clear() on real files in a temporary folder and checks both what is left on
 * disk and which lines were logged. init() gives each test a fresh folder, write() fills it, and
 * an Undeletable guard adds the file that resists deletion. The log capture starts after the
 * set-up and before clear(). Each guard is a local of its test, so its file can be deleted again
 * before the temporary folder is.
 */
#include "LogCapture.h"
#include "MovrelDataCleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A file that nobody, not even root, may delete while the guard lives: the file is made
// immutable where the file system allows it, else its folder is made read-only (which
// stops everyone but root).
class Undeletable
{
public:
    // Tries the deletion itself once the protection is set, so isEffective() reports an observed
    // result and not just what the system calls returned.
    explicit Undeletable(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("kept");
        file.close();
        m_immutable = setImmutable(true);
        // Deleting a name needs write permission on its folder, not on the file, so the folder is
        // what gets locked.
        if (!m_immutable)
            QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
        // If this trial removal succeeds the file is gone, and restore() unlocks the folder at
        // once.
        m_effective = !QFile(path).remove();
        if (!m_effective)
            restore();
    }
    ~Undeletable() { restore(); }

    bool isEffective() const { return m_effective; }

private:
    QString folder() const { return QFileInfo(m_path).absolutePath(); }

    bool setImmutable(bool on) const
    {
        // Read-only access is enough for the flag calls, and an immutable file could not be opened
        // for writing when the flag has to be cleared.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes one bit of the flags just read, so the file's other attributes stay as they
            // were.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    // May run twice, from a failed trial and again from the destructor; the second run only sets
    // the folder's permissions again.
    void restore()
    {
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_immutable = false;
    }

    QString m_path;
    bool m_immutable = false;
    bool m_effective = false;
};

} // namespace

class tst_DataCleaner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void clearsEveryFolder();
    void undeletableFileFailsAfterThreeAttempts();
    void engineCacheMayStay();
    void refusesUnsafePaths_data();
    void refusesUnsafePaths();

private:
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    void write(const QString &relative) const;

    std::unique_ptr<QTemporaryDir> m_root;
    const MovrelDataCleaner m_cleaner{1ms};
};

void tst_DataCleaner::init()
{
    // The new folder exists before the assignment deletes the previous one.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

void tst_DataCleaner::write(const QString &relative) const
{
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    // A failure here leaves only write(); the calling test is marked as failed but goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_DataCleaner::clearsEveryFolder()
{
    write("home/data/a/b/c.txt");
    write("home/data/.hidden");
    write("documents/d.txt");
    const SereluxTest::LogCapture log;

    QVERIFY(m_cleaner.clear(path("home"), {path("home/data"), path("documents")}));

    QVERIFY(!QFileInfo::exists(path("home/data")));
    QVERIFY(!QFileInfo::exists(path("documents")));
    QVERIFY(QFileInfo::exists(path("home")));
    // Two folders were given, so the third line is the closing one for the whole run.
    QCOMPARE(log.messages("[DONE]").size(), 3);
    QCOMPARE(log.messages("[DONE]").last(), "[DONE] data has been cleared");
}

void tst_DataCleaner::undeletableFileFailsAfterThreeAttempts()
{
    write("home/data/loose.txt");
    // The stuck file has a subfolder to itself, so locking that folder still leaves loose.txt
    // deletable.
    const Undeletable stuck(path("home/data/locked/stuck.txt"));
    if (!stuck.isEffective())
        QSKIP("this file system lets every file be deleted");
    write("home/later/untouched.txt");
    const SereluxTest::LogCapture log;

    QVERIFY(!m_cleaner.clear(path("home"), {path("home/data"), path("home/later")}));

    QCOMPARE(log.messages("[RETRY] fail to clear and retry clean").size(), 3);
    QCOMPARE(log.messages("[FAIL]"),
             (QStringList{"[FAIL] fail to clear \"" + path("home/data") + "\"", "[FAIL] fail to clear data"}));
    QCOMPARE(log.messages("[DONE]"), QStringList());
    QVERIFY(!QFileInfo::exists(path("home/data/loose.txt")));
    // Later folders are not attempted.
    QVERIFY(QFileInfo::exists(path("home/later/untouched.txt")));
}

void tst_DataCleaner::engineCacheMayStay()
{
    write("home/data/x.txt");
    const Undeletable cache(path("home/data/.qmlcache/main.qmlc"));
    if (!cache.isEffective())
        QSKIP("this file system lets every file be deleted");
    const SereluxTest::LogCapture log;

    QVERIFY(m_cleaner.clear(path("home"), {path("home/data")}));

    // One retry line, against three for an ordinary stuck file: what remains under .qmlcache does
    // not make clear() fail.
    QCOMPARE(log.messages("[RETRY] fail to clear and retry clean").size(), 1);
    QVERIFY(!QFileInfo::exists(path("home/data/x.txt")));
}

void tst_DataCleaner::refusesUnsafePaths_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");

    QTest::newRow("empty home") << "" << "home/data";
    QTest::newRow("relative home") << "relative/home" << "home/data";
    QTest::newRow("root as home") << "/" << "home/data";
    QTest::newRow("root spelled twice") << "//" << "home/data";
    QTest::newRow("root as folder") << "home" << "/";
    QTest::newRow("relative folder") << "home" << "relative/data";
    QTest::newRow("empty folder") << "home" << "";
}

void tst_DataCleaner::refusesUnsafePaths()
{
    QFETCH(QString, home);
    QFETCH(QString, folder);
    write("home/data/kept.txt");
    // Relative texts in the table stand for themselves; the others live in the test folder.
    const auto resolve = [this](const QString &text) {
        return text.startsWith("home") ? path(text) : text;
    };
    const SereluxTest::LogCapture log;

    // The good folder comes first, so kept.txt survives only if all paths are checked before
    // anything is deleted.
    QVERIFY(!m_cleaner.clear(resolve(home), {path("home/data"), resolve(folder)}));

    QVERIFY(QFileInfo::exists(path("home/data/kept.txt")));
    QCOMPARE(log.messages("[FAIL] fail to clear data").size(), 1);
    QCOMPARE(log.messages("[RETRY]"), QStringList());
}

QTEST_GUILESS_MAIN(tst_DataCleaner)
#include "tst_datacleaner.moc"
