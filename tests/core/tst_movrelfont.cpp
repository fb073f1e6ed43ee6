/*
 * Checks how MovrelFontPool finds and caches the fonts of the system folder, and how MovrelFont
 * elements share fonts loaded from a URL. The scan tests fill a temporary system folder and the
 * FontMap settings, run a pool of their own and compare its families with the cache it leaves
 * behind. The loading tests use the process-wide pool instead, where elements count as users of a
 * file, so each test has to release its elements before the next begins. init() empties the folder
 * and the settings between tests, while the folder for custom fonts stays.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelFont.h"
#include "MovrelFontInfo.h"
#include "MovrelFontPool.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Fonts that every build machine has (fonts-dejavu-core).
const QString SansFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
// The same family as SansFile in another style, so the two files make one family with two entries.
const QString SansBoldFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
// The other family: where a test plants wrong data or swaps files, seeing this name tells which
// source the pool used.
const QString SerifFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
// The family names stored inside the files, not derived from the file names.
const QString Sans = QStringLiteral("DejaVu Sans");
const QString Serif = QStringLiteral("DejaVu Serif");

// A missing key gives an empty list, so "absent" and "empty" look the same to the tests.
QStringList fontMap(const QString &key)
{
    QSettings settings;
    return settings.value(QStringLiteral("FontMap/") + key).toStringList();
}

// One line of the accepted list, for example "/x/a.ttf|DejaVu Sans|Book|". The closing bar is
// always there, so an entry without a style ends in two bars.
QString cacheEntry(const QString &path, const QString &family, const QString &style)
{
    return path + u'|' + family + u'|' + style + u'|';
}

} // namespace

// The system font folder is a temporary folder of the test (XDG_DATA_DIRS, set in main).
class tst_MovrelFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void firstScanReadsEveryFileAndCachesIt();
    void laterScanTrustsTheCache();
    void cacheOfAnotherVersionIsRebuilt();
    void entryWithoutStyleIsReadAgain();

    void loadedFileIsSharedAndCounted();
    void unknownFamilyBorrowsSansSerifUntilTheRealFontArrives();
    void reloadKeepsTheFontRegistered();
    void loadWithoutNameOrLocalFileDoesNothing();
    void queriesOfUnknownFamilies();
    void elementLoadsWhenDeclared();

private:
    QString fontFile(const QString &name) const { return m_fonts.filePath(name); }
    // These helpers stand outside the private slots, so Qt Test does not run them as tests.
    void place(const QString &source, const QString &name) const;
    void placeGarbage(const QString &name) const;

    // The system font folder that scans read. Its path is set in initTestCase(), and init()
    // deletes and recreates it, so nothing else may be kept there.
    QDir m_fonts;
    // Holds fonts loaded by URL, away from the scanned folder. It is not emptied between tests,
    // and QFile::copy() does not overwrite, so each test needs a file name of its own.
    QTemporaryDir m_custom;
};

void tst_MovrelFont::initTestCase()
{
    GuiThreadTestLog::install();
    // A skip in initTestCase() skips the whole class rather than letting every test fail.
    if (!QFile::exists(SansFile) || !QFile::exists(SerifFile))
        QSKIP("the DejaVu fonts are not installed");
    m_fonts.setPath(qEnvironmentVariable("XDG_DATA_DIRS") + QStringLiteral("/fonts"));
    // If Qt did not count this folder as a font location, scans would pass it by and the tests
    // would check nothing.
    QVERIFY(QStandardPaths::standardLocations(QStandardPaths::FontsLocation).contains(m_fonts.path()));
    QVERIFY(m_custom.isValid());
    // What the platform layer sets up at start-up: the generic family's fallbacks.
    QFont::insertSubstitutions(QStringLiteral("sans-serif"), {Sans});
}

// Clearing the settings also removes the font cache, so a scan starts from nothing unless the test
// writes a cache itself. removeRecursively() accepts a folder that does not exist yet.
void tst_MovrelFont::init()
{
    QSettings().clear();
    QVERIFY(m_fonts.removeRecursively());
    QVERIFY(m_fonts.mkpath(QStringLiteral(".")));
}

// The copy fails if the name is taken, so a test that swaps a file has to remove the old one
// first.
void tst_MovrelFont::place(const QString &source, const QString &name) const
{
    QVERIFY(QFile::copy(source, fontFile(name)));
}

// The suffix in the name decides whether a scan tries the file at all; the content makes the
// attempt fail.
void tst_MovrelFont::placeGarbage(const QString &name) const
{
    QFile file(fontFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a font");
}

void tst_MovrelFont::firstScanReadsEveryFileAndCachesIt()
{
    // "Copy" sorts before "DejaVuSans", so the copy is the file that wins its face.
    place(SansFile, QStringLiteral("DejaVuSans.ttf"));
    place(SansFile, QStringLiteral("copy.ttf"));
    // TrueType data under another font suffix: the suffix only makes the file a candidate.
    place(SansBoldFile, QStringLiteral("DejaVuSans-Bold.otf"));
    placeGarbage(QStringLiteral("broken.ttc"));
    // Appears neither as accepted nor as rejected, because its suffix is not that of a font.
    placeGarbage(QStringLiteral("ignored.txt"));

    MovrelFontPool pool;
    pool.scan();

    QCOMPARE(pool.families(true), QStringList{Sans});
    const MovrelFontPool::Entries entries = pool.peek(Sans);
    // Three readable files but two faces: DejaVuSans.ttf offers the same Book face as copy.ttf and
    // comes too late.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->url, QUrl::fromLocalFile(fontFile(QStringLiteral("copy.ttf"))));
    QCOMPARE(entries.at(0)->style, QStringLiteral("Book"));
    QCOMPARE(entries.at(1)->style, QStringLiteral("Bold"));
    QVERIFY(entries.at(0)->system);
    // Scanning does not register the file with Qt's font database; a registered font has an id of
    // 0 or more.
    QCOMPARE(entries.at(0)->id, -1);

    QCOMPARE(QSettings().value(QStringLiteral("FontMap/version")).toString(), QStringLiteral("v9"));
    // The file that lost its face is cached too. The list is sorted by case, unlike the scan:
    // capitals come before "copy", and "-" before ".", which puts the Bold file first.
    QCOMPARE(fontMap(QStringLiteral("accepted")),
             (QStringList{cacheEntry(fontFile(QStringLiteral("DejaVuSans-Bold.otf")), Sans, QStringLiteral("Bold")),
                          cacheEntry(fontFile(QStringLiteral("DejaVuSans.ttf")), Sans, QStringLiteral("Book")),
                          cacheEntry(fontFile(QStringLiteral("copy.ttf")), Sans, QStringLiteral("Book"))}));
    QCOMPARE(fontMap(QStringLiteral("rejected")), QStringList{fontFile(QStringLiteral("broken.ttc"))});
}

void tst_MovrelFont::laterScanTrustsTheCache()
{
    place(SansFile, QStringLiteral("a.ttf"));
    placeGarbage(QStringLiteral("b.ttf"));
    place(SerifFile, QStringLiteral("c.ttf"));
    {
        // The scope ends this pool, so the second one can know the files only through the
        // settings. The cache now accepts a.ttf and c.ttf and rejects b.ttf.
        MovrelFontPool first;
        first.scan();
    }
    // Were any of these files opened again, the pool would see other faces.
    QVERIFY(QFile::remove(fontFile(QStringLiteral("a.ttf"))));
    // The files now contradict the cache: a.ttf is accepted but unreadable, b.ttf is rejected but
    // a good font.
    placeGarbage(QStringLiteral("a.ttf"));
    QVERIFY(QFile::remove(fontFile(QStringLiteral("b.ttf"))));
    place(SerifFile, QStringLiteral("b.ttf"));
    // Listed as usable and as unreadable: unreadable wins.
    QSettings().setValue(QStringLiteral("FontMap/rejected"),
                         QStringList{fontFile(QStringLiteral("b.ttf")), fontFile(QStringLiteral("c.ttf"))});
    const QStringList accepted = fontMap(QStringLiteral("accepted"));

    int reads = 0;
    MovrelFontPool second;
    // The callback runs for each file that is opened, so the counter shows whether the cache was
    // enough.
    second.scan([&reads] { ++reads; });

    QCOMPARE(reads, 0);
    // Only a.ttf is left to supply a family: b.ttf is rejected, and c.ttf is on both lists.
    // Reading b.ttf or accepting c.ttf would add the serif family.
    QCOMPARE(second.families(true), QStringList{Sans});
    // Entries of files that are rejected or gone stay in the cache.
    QCOMPARE(fontMap(QStringLiteral("accepted")), accepted);
}

void tst_MovrelFont::cacheOfAnotherVersionIsRebuilt()
{
    place(SansFile, QStringLiteral("a.ttf"));
    QSettings settings;
    settings.setValue(QStringLiteral("FontMap/version"), QStringLiteral("v8"));
    // The entry names the wrong family on purpose, so a pool that used it would report the serif
    // family instead of the one in the file.
    settings.setValue(QStringLiteral("FontMap/accepted"), QStringList{cacheEntry(fontFile(QStringLiteral("a.ttf")), Serif, QStringLiteral("Book"))});
    settings.setValue(QStringLiteral("FontMap/rejected"), QStringList{QStringLiteral("/gone.ttf")});
    settings.sync();

    MovrelFontPool pool;
    pool.scan();

    QCOMPARE(pool.families(true), QStringList{Sans});
    QCOMPARE(fontMap(QStringLiteral("accepted")), QStringList{cacheEntry(fontFile(QStringLiteral("a.ttf")), Sans, QStringLiteral("Book"))});
    // The old rejected list is dropped along with the accepted one.
    QCOMPARE(fontMap(QStringLiteral("rejected")), QStringList());
}

void tst_MovrelFont::entryWithoutStyleIsReadAgain()
{
    place(SansFile, QStringLiteral("a.ttf"));
    QSettings settings;
    settings.setValue(QStringLiteral("FontMap/version"), QStringLiteral("v9"));
    // The version is current and only the style is empty, so it is this entry alone that causes
    // the reading. The wrong family shows that the file's own data replaces it.
    settings.setValue(QStringLiteral("FontMap/accepted"), QStringList{cacheEntry(fontFile(QStringLiteral("a.ttf")), Serif, QString())});
    settings.sync();

    int reads = 0;
    MovrelFontPool pool;
    pool.scan([&reads] { ++reads; });

    QCOMPARE(reads, 1);
    QCOMPARE(pool.families(true), QStringList{Sans});
}

void tst_MovrelFont::loadedFileIsSharedAndCounted()
{
    QVERIFY(QFile::copy(SerifFile, m_custom.filePath(QStringLiteral("serif.ttf"))));
    const QUrl url = QUrl::fromLocalFile(m_custom.filePath(QStringLiteral("serif.ttf")));

    // Held by pointer so that the test can choose when each element gives up its share.
    auto first = std::make_unique<MovrelFont>();
    // Without a name the element takes the family from the file.
    QVERIFY(first->load(QString(), url));
    QCOMPARE(first->name(), Serif);
    QCOMPARE(first->style(), QStringLiteral("Book"));
    QCOMPARE(first->url(), url);

    // Capturing starts after the first load, so an empty list means that the second load did not
    // register the file again.
    const SereluxTest::LogCapture log;
    auto second = std::make_unique<MovrelFont>();
    QVERIFY(second->load(Serif, url));
    QCOMPARE(log.messages(QStringLiteral("[FONT] add custom font:")), QStringList());

    const MovrelFontPool::Entries entries = MovrelFontPool::instance()->peek(Serif);
    QCOMPARE(entries.size(), 1);
    // Kept as a number because the font database is asked about it after the elements, and with
    // them the pool's entry, are gone.
    const int id = entries.first()->id;
    QVERIFY(id >= 0);
    QCOMPARE(entries.first()->refcount, 2);

    // One user is left, so the font stays registered; the reset of the second one removes it from
    // the database and the pool.
    first.reset();
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{Serif});
    second.reset();
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList());
    QVERIFY(MovrelFontPool::instance()->peek(Serif).isEmpty());
}

void tst_MovrelFont::unknownFamilyBorrowsSansSerifUntilTheRealFontArrives()
{
    QVERIFY(QFile::copy(SerifFile, m_custom.filePath(QStringLiteral("real.ttf"))));
    const QUrl url = QUrl::fromLocalFile(m_custom.filePath(QStringLiteral("real.ttf")));
    // Read instead of written out, because the platform may have added fallbacks besides the one
    // from initTestCase().
    const QStringList sansSerif = QFont::substitutes(QStringLiteral("sans-serif"));
    const SereluxTest::LogCapture log;

    auto waiting = std::make_unique<MovrelFont>();
    // The load fails, but the element keeps the requested name and the family gets the sans-serif
    // fallbacks, so text in it can still be drawn.
    QVERIFY(!waiting->load(Serif, QUrl(QStringLiteral("file:///nowhere/missing.ttf"))));
    QCOMPARE(waiting->name(), Serif);
    QCOMPARE(waiting->url(), QUrl());
    QCOMPARE(QFont::substitutes(Serif), sansSerif);

    auto real = std::make_unique<MovrelFont>();
    QVERIFY(real->load(QString(), url));
    // The real font ends the borrowing, although the waiting element still exists.
    QCOMPARE(log.messages(QStringLiteral("[FONT] remove font substitution:")).size(), 1);

    real.reset(); // the waiting element keeps a usable family
    QVERIFY(MovrelFontPool::instance()->peek(Serif).isEmpty());
    QCOMPARE(QFont::substitutes(Serif), sansSerif);

    // Nobody uses the name any more, so the substitution goes as well.
    waiting.reset();
    QCOMPARE(QFont::substitutes(Serif), QStringList());
}

void tst_MovrelFont::reloadKeepsTheFontRegistered()
{
    QVERIFY(QFile::copy(SerifFile, m_custom.filePath(QStringLiteral("again.ttf"))));
    const QUrl url = QUrl::fromLocalFile(m_custom.filePath(QStringLiteral("again.ttf")));
    const SereluxTest::LogCapture log;

    MovrelFont font;
    QVERIFY(font.load(QString(), url));
    QVERIFY(font.load(QString(), url));
    // Loads again from the name and URL the element already holds.
    QVERIFY(font.load(false));

    QCOMPARE(log.messages(QStringLiteral("[FONT] add custom font:")).size(), 1);
    QCOMPARE(log.messages(QStringLiteral("[FONT] remove custom font:")), QStringList());
    // Three loads by one element count as one user. A higher count would keep the font registered
    // after the element is gone.
    QCOMPARE(MovrelFontPool::instance()->peek(Serif).first()->refcount, 1);
}

void tst_MovrelFont::loadWithoutNameOrLocalFileDoesNothing()
{
    const SereluxTest::LogCapture log;
    MovrelFont font;
    // A remote URL is not fetched, and with no family name there is nothing to substitute either,
    // so not even a message is logged.
    QVERIFY(!font.load(QString(), QUrl(QStringLiteral("https://fonts.example/a.ttf"))));
    QCOMPARE(log.messages(), QStringList());
    QCOMPARE(font.name(), QString());
}

// A family the pool does not know gives empty results from every query.
void tst_MovrelFont::queriesOfUnknownFamilies()
{
    QCOMPARE(MovrelFont::styles(QStringLiteral("No Such Family")), QStringList());
    MovrelFont font;
    font.setName(QStringLiteral("No Such Family"));
    QCOMPARE(font.styleUrl(QStringLiteral("Bold")), QUrl());
    QCOMPARE(font.familyUrls(), QList<QUrl>());
    QVERIFY(!font.hasStyle(QString()));
}

void tst_MovrelFont::elementLoadsWhenDeclared()
{
    QVERIFY(QFile::copy(SerifFile, m_custom.filePath(QStringLiteral("declared.ttf"))));
    const QUrl url = QUrl::fromLocalFile(m_custom.filePath(QStringLiteral("declared.ttf")));
    // Must come before the component is compiled, since the QML text imports this module.
    qmlRegisterType<MovrelFont>("FontTest", 1, 0, "Font");

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The encoded form keeps special characters of the path from breaking the quoted QML string.
    component.setData("import FontTest\nFont { url: \"" + url.toEncoded() + "\" }", QUrl());
    // create() hands ownership to the caller. Declared after the engine, the object is destroyed
    // before it.
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *font = qobject_cast<MovrelFont *>(object.get());
    // No load() is called here: creating the element with a URL is enough.
    QCOMPARE(font->name(), Serif);
    QVERIFY(font->hasStyle(QStringLiteral("Book")));
    QCOMPARE(font->styleUrl(QStringLiteral("Book")), url);
    QCOMPARE(MovrelFont::styles(Serif), QStringList{QStringLiteral("Book")});
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    // Points the system font folder into the isolated home before the application object starts,
    // so the fonts installed on the machine are not scanned.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("system"))));
    QGuiApplication app(argc, argv);
    // QSettings objects made without arguments find their file through these two names, so they
    // have to be set before the tests run.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_movrelfont"));
    tst_MovrelFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_movrelfont.moc"
