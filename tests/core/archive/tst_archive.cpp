/*
 * Tests how an archive of assets is read from XML and JSON catalogues, written back, filled from a
 * folder and asked for files. Most tests build a catalogue as text or real files in a temporary
 * folder, load it under a policy, and compare the recorded paths and facts. The folder, the policy
 * and the settings are renewed for each data row, while one RSA key pair serves the whole run.
 * Refused input is checked by its return value, by the records left, and often by a warning that
 * has to appear.
 */
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "XArchive.h"
#include "XPolicy.h"
#include "XRsaCipher.h"
#include "XSealKeys.h"
#include "XSealReader.h"
#include "XXmlReader.h"
#include "XXmlWriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using SereluxTest::md5Hex;
using SereluxTest::readFile;
using SereluxTest::writeFile;

namespace {

// The entries go in as they are, without escaping, so a row can pass broken markup on purpose. The
// root name is used for both the opening and the closing tag, which keeps the rest well formed.
QByteArray catalogue(const QByteArray &entries, const QByteArray &root = "assets", const QByteArray &version = "2.0")
{
    return "<?xml version=\"1.0\"?>\n<" + root + " version=\"" + version + "\">\n" + entries + "</" + root + ">\n";
}

// The catalogue text of an archive's root element, as written without a file.
QByteArray writtenRoot(XArchive &archive, bool withoutSources)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the text is returned, so nothing can still be
        // written to the buffer once the caller has the result.
        XXmlWriter writer(&buffer);
        writer.writeStartDocument();
        archive.save(&writer, withoutSources);
        writer.writeEndDocument();
        writer.commit();
    }
    return text;
}

// Reads catalogue text into a fresh archive of the folder with the base URL given.
XArchivePtr readCatalogue(XPolicy *policy, const QString &folder, const QByteArray &text, const QUrl &base,
                          bool *result = nullptr)
{
    // The buffer works on an array it may change, so it gets a copy of the constant text. Copy,
    // buffer and reader all have to outlive the load, and they do, as they end with the function.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    XXmlReader reader(&buffer);
    // The archive is returned even when loading fails, so a caller that has to know passes a place
    // for the result.
    XArchivePtr archive(new XArchive(policy, QDir(folder)));
    const bool loaded = archive->load(&reader, base);
    if (result)
        *result = loaded;
    return archive;
}

} // namespace

class tst_Archive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once, and init and cleanup around every data row. A slot whose
    // name ends in _data fills the table for the test of the same name and is not run as a test.
    void initTestCase();
    void init();
    void cleanup();

    void versions_data();
    void versions();
    void attributes_data();
    void attributes();
    void prefixSelectsEntries();
    void hostileEntriesAreRefused_data();
    void hostileEntriesAreRefused();
    void damagedDocumentsAreRefused_data();
    void damagedDocumentsAreRefused();
    void jsonEntriesAreRefused_data();
    void jsonEntriesAreRefused();
    void roundTrip_data();
    void roundTrip();
    void sourcesWritten();
    void lookupInParents();
    void lookupFollowsThePolicy_data();
    void lookupFollowsThePolicy();
    void jsonCatalogue();
    void walkSkipsNonAssets();
    void updateTakesVouchedFacts();
    void pictureSizeFromHeader();
    void merge_data();
    void merge();
    void selectors_data();
    void selectors();
    void contentHash();
    void resolving();
    void mimeClasses_data();
    void mimeClasses();

private:
    // With no argument this is the temporary folder itself, otherwise a path below it. Nothing is
    // created, so a test has to write its files or make its folders first.
    QString folder(const QString &relative = {}) const { return relative.isEmpty() ? m_dir->path() : m_dir->filePath(relative); }
    XArchivePtr archiveOf(const QString &relative = {}) { return XArchivePtr(new XArchive(m_policy.get(), QDir(folder(relative)))); }

    // Both are made anew by init. Archives are given the bare policy pointer, so they are kept as
    // locals of a test and are gone before cleanup drops the policy.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<XPolicy> m_policy;
};

void tst_Archive::initTestCase()
{
    // Throwaway keys for the RSA mode of sealed catalogues.
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    QVERIFY(key);
    // Opening gets the public half of the pair that sealing uses, so a catalogue sealed in RSA
    // mode during this run can be read back in the same run.
    XSealKeys::setSealingKey(key);
    XSealKeys::setOpeningKey(key->toPublicCipher());
}

void tst_Archive::init()
{
    // Settings outlast a test, unlike the folder and the policy, so they are emptied by hand
    // before the next policy is made. The store is chosen by the organization and application
    // names that main sets.
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_policy = std::make_unique<XPolicy>(QStringLiteral("test"));
}

void tst_Archive::cleanup()
{
    m_policy.reset();
    m_dir.reset();
}

void tst_Archive::versions_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("accepted");

    const QByteArray entry = "<asset path=\"a.png\" type=\"image/png\"/>\n";
    QTest::newRow("2.0") << catalogue(entry) << true;
    // Letters right after 2.0 are accepted, but a third number, as in 2.0.0 below, is not. A bare
    // 2 is refused as well, so the minor number has to be there.
    QTest::newRow("2.0beta") << catalogue(entry, "assets", "2.0beta") << true;
    QTest::newRow("archive root") << catalogue(entry, "archive") << true;
    QTest::newRow("2") << catalogue(entry, "assets", "2") << false;
    QTest::newRow("2.0.0") << catalogue(entry, "assets", "2.0.0") << false;
    QTest::newRow("2.1") << catalogue(entry, "assets", "2.1") << false;
    QTest::newRow("1.9") << catalogue(entry, "assets", "1.9") << false;
    QTest::newRow("no version") << QByteArray("<assets>" + entry + "</assets>") << false;
    QTest::newRow("other root") << catalogue(entry, "files") << false;
    QTest::newRow("empty document") << QByteArray() << false;
}

void tst_Archive::versions()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, accepted);
    // An expected message that never comes fails the test, so this also demands a warning for each
    // refused row. Either wording will do, because a row can fail on its version or on its root
    // element.
    if (!accepted) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "incompatible assets version \\(expect 2.0 ~ 2.0\\)|does not contain assets or archive tag")));
    }
    bool loaded = false;
    const XArchivePtr archive = readCatalogue(m_policy.get(), folder(), document, {}, &loaded);
    QCOMPARE(loaded, accepted);
    // Comparing the lookup with the same flag shows that a refused document leaves no record of
    // its entry behind.
    QCOMPARE(archive->get(QStringLiteral("a.png")) != nullptr, accepted);
}

void tst_Archive::attributes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("duration");

    // The duration is kept in milliseconds: 1 hour is 3600000, 2 minutes 120000, 3 seconds 3000
    // and the fraction 250, together 3723250.
    QTest::newRow("numbers") << QByteArray("size=\"12\" width=\"640\" duration=\"1:02:03.25\"") << qint64(12) << 640
                             << qint64(3723250);
    // Leading digits are not taken on their own: 12abc gives 0, not 12. A bad number costs the
    // entry that one fact, while the entry itself stays.
    QTest::newRow("size not a number") << QByteArray("size=\"12abc\"") << qint64(0) << 0 << qint64(0);
    // This is 2 to the power of 32, one more than 32 bits can hold. The width comes out as 0, as
    // if it had not been given.
    QTest::newRow("width beyond 32 bits") << QByteArray("width=\"4294967296\"") << qint64(0) << 0 << qint64(0);
    QTest::newRow("missing") << QByteArray() << qint64(0) << 0 << qint64(0);
}

void tst_Archive::attributes()
{
    QFETCH(QByteArray, entry);
    QFETCH(qint64, size);
    QFETCH(int, width);
    QFETCH(qint64, duration);
    // Elements that are not assets, and anything inside an asset, are skipped whole.
    const QByteArray text = catalogue("<group><asset path=\"hidden.png\"/></group>\n<asset path=\"a.png\" " + entry
                                      + "><asset path=\"inner.png\"/></asset>\n<asset path=\"b.png\"/>\n");
    const XArchivePtr archive = readCatalogue(m_policy.get(), folder(), text, {});
    QCOMPARE(archive->paths(), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
    const XArchive::Asset *asset = archive->get(QStringLiteral("a.png"));
    QCOMPARE(asset->size, size);
    QCOMPARE(asset->width, width);
    QCOMPARE(asset->duration, duration);
    // An entry without a source stands for the file of that name in the archive's folder. This
    // holds for every row, since none of them gives a source.
    QCOMPARE(asset->url, QUrl::fromLocalFile(folder(QStringLiteral("a.png"))));
}

void tst_Archive::prefixSelectsEntries()
{
    const QByteArray text = catalogue("<asset path=\"sub/a.png\"/><asset path=\"other/b.png\"/>"
                                      "<asset path=\"sub/\"/><asset path=\"sub/c d#1.png\"/>");
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    XXmlReader reader(&buffer);
    // The prefix is given without a slash, yet it matches whole folder names. Of the four entries,
    // two lose the leading sub/ and are recorded, the one under other/ is passed over, and sub/
    // itself would leave an empty name, so it is dropped.
    XArchive archive(m_policy.get(), QDir(folder()), QStringLiteral("sub"));
    QVERIFY(archive.load(&reader, QUrl()));
    QCOMPARE(archive.paths(), (QStringList{QStringLiteral("a.png"), QStringLiteral("c d#1.png")}));
    // The URL keeps the path as written, prefix included; "#" stays part of the name.
    QCOMPARE(archive.resolveLocalFile(QStringLiteral("c d#1.png")), folder(QStringLiteral("sub/c d#1.png")));
}

void tst_Archive::hostileEntriesAreRefused_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("base");

    // A base on a server makes the catalogue a remote one, which may not point at local files or
    // at other schemes. Rows with an empty base are loaded as from disk, and show that a data
    // source and a path leading upwards are refused there too.
    const QString remote = QStringLiteral("https://example.org/pack/");
    QTest::newRow("absolute path") << QByteArray("path=\"/etc/passwd\"") << remote;
    QTest::newRow("parent") << QByteArray("path=\"../x\"") << remote;
    // Going up is refused even after a folder name: a/../../x steps into a, back out, and then
    // above the root.
    QTest::newRow("parent inside") << QByteArray("path=\"a/../../x\"") << remote;
    QTest::newRow("empty part") << QByteArray("path=\"a//x\"") << remote;
    QTest::newRow("backslash") << QByteArray("path=\"..\\x\"") << remote;
    QTest::newRow("file source from a server") << QByteArray("path=\"x\" source=\"file:///etc/passwd\"") << remote;
    QTest::newRow("other scheme from a server") << QByteArray("path=\"x\" source=\"ftp://example.org/x\"") << remote;
    QTest::newRow("data source") << QByteArray("path=\"x\" source=\"data:,abc\"") << QString();
    QTest::newRow("parent on disk") << QByteArray("path=\"../x\"") << QString();
    // Names that show as others, and sizes that cannot be summed or stored.
    QTest::newRow("bidirectional override") << QStringLiteral("path=\"a\u202Egnp.exe\"").toUtf8() << remote;
    QTest::newRow("zero-width joiner") << QStringLiteral("path=\"a\u200Db.png\"").toUtf8() << remote;
    QTest::newRow("negative size") << QByteArray("path=\"x\" size=\"-4\"") << remote;
    // 5000000000000000000 still fits a signed 64-bit number, whose limit is about 9.2e18, but two
    // such sizes add up to 1e19 and would overflow a sum.
    QTest::newRow("size beyond a terabyte") << QByteArray("path=\"x\" size=\"5000000000000000000\"") << remote;
}

void tst_Archive::damagedDocumentsAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");

    // Every damaged text has a.png as a complete first entry, so a reader that stopped at the
    // first sound entry and called that success would be caught.
    const QByteArray whole = catalogue("<asset path=\"a.png\"/>\n<asset path=\"b.png\"/>\n");
    QTest::newRow("cut after an entry") << whole.left(whole.indexOf("<asset path=\"b.png\""));
    QTest::newRow("cut inside an entry") << whole.left(whole.indexOf("b.png"));
    QTest::newRow("syntax error part-way") << catalogue("<asset path=\"a.png\"/>\n<asset <<\n<asset path=\"b.png\"/>\n");
    // The root element is already closed here, and an XML document has just one, so an element
    // after it makes the whole document invalid.
    QTest::newRow("junk after the list") << whole + "<asset path=\"c.png\"/>";
}

void tst_Archive::damagedDocumentsAreRefused()
{
    QFETCH(QByteArray, document);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] damaged assets xml")));
    // Starting from true means the check below can pass only if the load itself reported failure.
    bool loaded = true;
    readCatalogue(m_policy.get(), folder(), document, {}, &loaded);
    QVERIFY(!loaded);
}

// These entries are built as JSON objects in memory, because a lone surrogate has no valid UTF-8
// form and could not be passed as catalogue text. The warning column names the part that has to be
// refused, the path or the size.
void tst_Archive::jsonEntriesAreRefused_data()
{
    QTest::addColumn<QJsonObject>("element");
    QTest::addColumn<QString>("warning");

    QTest::newRow("lone high surrogate") << QJsonObject{{"path", QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral(".png"))}}
                                         << "path";
    QTest::newRow("lone low surrogate") << QJsonObject{{"path", QString(QChar(0xDC01) + QStringLiteral(".png"))}} << "path";
    QTest::newRow("right-to-left override") << QJsonObject{{"path", QStringLiteral("a\u202Egnp.exe")}} << "path";
    QTest::newRow("non-character") << QJsonObject{{"path", QStringLiteral("a\uFFFE.png")}} << "path";
    // The path in the size rows is a good one, so the size alone can be the ground for refusal.
    QTest::newRow("negative size") << QJsonObject{{"path", "x.png"}, {"size", -4}} << "size";
    QTest::newRow("size beyond a terabyte") << QJsonObject{{"path", "x.png"}, {"size", 5e18}} << "size";
    // 1e30 is beyond any 64-bit integer and has to be caught while it is still a floating-point
    // number. The 5e18 of the row above would survive the conversion and has to fail on the limit
    // for sizes.
    QTest::newRow("size beyond 64 bits") << QJsonObject{{"path", "x.png"}, {"size", 1e30}} << "size";
    QTest::newRow("size with a fraction") << QJsonObject{{"path", "x.png"}, {"size", 2.5}} << "size";
}

void tst_Archive::jsonEntriesAreRefused()
{
    QFETCH(QJsonObject, element);
    QFETCH(QString, warning);
    // The expected word is added to the pattern, so a refusal for the wrong reason does not match
    // and the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] refused asset ") + warning));
    XArchive archive(m_policy.get(), QDir(folder()));
    // One refused element does not fail the whole list: loading still returns true, and the good
    // entry after the bad one is recorded.
    QVERIFY(archive.load(QJsonArray{element, QJsonObject{{"path", "ok.png"}}}));
    QCOMPARE(archive.paths(), QStringList{QStringLiteral("ok.png")});
}

void tst_Archive::hostileEntriesAreRefused()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, base);
    // The message has to be announced before the load that causes it. The pattern leaves out the
    // reason, as the rows are refused for different parts of the entry.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] refused asset")));
    bool loaded = false;
    const XArchivePtr archive =
        readCatalogue(m_policy.get(), folder(), catalogue("<asset " + entry + "/><asset path=\"ok.png\"/>"),
                      base.isEmpty() ? QUrl() : QUrl(base), &loaded);
    // A bad entry is dropped alone, unlike damaged markup, which fails the document. The good
    // entry behind it shows that reading went on.
    QVERIFY(loaded);
    QCOMPARE(archive->paths(), QStringList{QStringLiteral("ok.png")});
}

void tst_Archive::roundTrip_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("sealed");
    QTest::addColumn<bool>("privateOnly");

    QTest::newRow("plain") << QString() << false << false;
    QTest::newRow("sealed with a token, private only") << QStringLiteral("t0ken") << true << true;
    QTest::newRow("sealed with the RSA key") << QString() << true << false;
}

void tst_Archive::roundTrip()
{
    QFETCH(QString, token);
    QFETCH(bool, sealed);
    QFETCH(bool, privateOnly);
    // A token makes the catalogue sealed by itself, so the encryption switch is set only for rows
    // without one. The token row therefore has to carry sealed as true, or the file name looked
    // for below would be the wrong one.
    if (!token.isEmpty())
        m_policy->setPrivateToken(token, privateOnly);
    else
        m_policy->setEncrypted(sealed);

    QVERIFY(writeFile(folder(QStringLiteral("img/a.png")), "not really a picture"));
    XArchive written(m_policy.get(), QDir(folder()));
    // Size 0 and an empty MD5 mean the facts are not known, so they are taken from the file just
    // written. The MD5 check near the end relies on that.
    written.update(QStringLiteral("img/a.png"), QStringLiteral("image/png"), QUrl(), 0, QString(), false);
    // assetRef adds a missing record and returns it for editing. No file stands behind this one,
    // so its values come back only if the catalogue carried them.
    XArchive::Asset *remote = written.assetRef(QStringLiteral("snd/b.mp3"));
    remote->type = QStringLiteral("audio/mpeg");
    remote->url = QUrl(QStringLiteral("https://example.org/b.mp3"));
    remote->size = 42;
    remote->md5 = QStringLiteral("0123456789abcdef0123456789abcdef");
    // Durations are written as minutes and seconds, here 1:05, so this also tests the way back to
    // 65000 milliseconds.
    remote->duration = 65000;
    remote->preview = QStringLiteral("snd/b.png");
    QVERIFY(written.save());

    const QString file = folder(sealed ? XArchive::SealedCatalogFileName : XArchive::CatalogFileName);
    QVERIFY(QFileInfo::exists(file));
    // A plain catalogue shows the path as readable bytes and a sealed one has to hide it, so the
    // search result must be the opposite of the flag.
    QCOMPARE(readFile(file).contains("snd/b.mp3"), !sealed);
    // The seal mode can be told from the file: private when a token was used, not private when the
    // RSA key was.
    if (sealed)
        QCOMPARE(XSealReader::isPrivate(file), !token.isEmpty());

    XArchive read(m_policy.get(), QDir(folder()));
    QVERIFY(read.load(false));
    QCOMPARE(read.paths(), written.paths());
    for (const QString &path : read.paths()) {
        const XArchive::Asset *original = written.get(path);
        const XArchive::Asset *copy = read.get(path);
        QCOMPARE(copy->type, original->type);
        QCOMPARE(copy->size, original->size);
        QCOMPARE(copy->md5, original->md5);
        QCOMPARE(copy->duration, original->duration);
        QCOMPARE(copy->preview, original->preview);
        QCOMPARE(copy->url, original->url);
    }
    // The loop above would also pass if both archives had no MD5 at all. This compares with a hash
    // computed from the content itself.
    QCOMPARE(read.get(QStringLiteral("img/a.png"))->md5, md5Hex("not really a picture"));

    if (!token.isEmpty()) {
        // Another token does not open the catalogue.
        XPolicy other(QStringLiteral("other"));
        // This policy is not private-only, so the load has to fail on the token and not on the
        // kind of catalogue. Two warnings are expected, one from the seal and one from the
        // archive.
        other.setPrivateToken(QStringLiteral("another"), false);
        XArchive refused(&other, QDir(folder()));
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal header block");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] fail to load assets:")));
        QVERIFY(!refused.load(false));
    }
}

void tst_Archive::sourcesWritten()
{
    XArchive archive(m_policy.get(), QDir(folder()));
    archive.update(QStringLiteral("local.png"), QStringLiteral("image/png"), QUrl(), 5, QStringLiteral("m1"), false);
    archive.update(QStringLiteral("remote.png"), QStringLiteral("image/png"),
                   QUrl(QStringLiteral("https://example.org/r.png")), 5, QStringLiteral("m2"), false);
    // The file lies in sub/ while its record is at the top, so the place cannot be told from the
    // path. It is written as a source relative to the folder, not as an absolute one.
    archive.update(QStringLiteral("moved.png"), QStringLiteral("image/png"),
                   QUrl::fromLocalFile(folder(QStringLiteral("sub/moved.png"))), 5, QStringLiteral("m3"), false);
    archive.update(QStringLiteral("d.mp3"), QStringLiteral("audio/mpeg"), QUrl(), 5, QStringLiteral("m4"), false);
    archive.assetRef(QStringLiteral("d.mp3"))->duration = 65000;

    const QByteArray text = writtenRoot(archive, false);
    // The whole element is compared, which fixes the order of the attributes and shows that a file
    // in its own place gets no source.
    QVERIFY(text.contains("<asset path=\"local.png\" type=\"image/png\" size=\"5\" md5=\"m1\"/>"));
    QVERIFY(text.contains("source=\"https://example.org/r.png\""));
    QVERIFY(text.contains("source=\"sub/moved.png\""));
    QVERIFY(text.contains("duration=\"1:05\""));
    // Without sources, both the remote address and the relative place are left out, so the text no
    // longer tells where those two files are.
    QVERIFY(!writtenRoot(archive, true).contains("source="));
}

void tst_Archive::lookupInParents()
{
    // The archive's folder is two levels below the catalogue. Entries there are named from the
    // folder a, so b/c/x.png belongs to this archive as x.png, and b/y.png lies outside it.
    QVERIFY(writeFile(folder(QStringLiteral("a/b/c/x.png")), "x"));
    QVERIFY(writeFile(folder(QStringLiteral("a/assets.xml")),
                      catalogue("<asset path=\"b/c/x.png\" type=\"image/png\"/><asset path=\"b/y.png\"/>")));

    XArchive archive(m_policy.get(), QDir(folder(QStringLiteral("a/b/c"))));
    // With false only the archive's own folder is searched; the same object then finds the
    // catalogue once parents are allowed.
    QVERIFY(!archive.load(false));
    QVERIFY(archive.load(true));
    // The path from the catalogue's folder down to the archive's folder, with a closing slash.
    // Entries are selected and shortened by it, while local files still resolve to their full
    // place.
    QCOMPARE(archive.rootPath(), QStringLiteral("b/c/"));
    QCOMPARE(archive.catalogDir().absolutePath(), folder(QStringLiteral("a")));
    QCOMPARE(archive.paths(), QStringList{QStringLiteral("x.png")});
    QCOMPARE(archive.resolveLocalFile(QStringLiteral("x.png")), folder(QStringLiteral("a/b/c/x.png")));

    // Three folders up is too far.
    XArchive deeper(m_policy.get(), QDir(folder(QStringLiteral("a/b/c/d"))));
    QVERIFY(QDir().mkpath(folder(QStringLiteral("a/b/c/d"))));
    QVERIFY(!deeper.load(true));
}

void tst_Archive::lookupFollowsThePolicy_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<bool>("plainFile");
    QTest::addColumn<bool>("sealedFile");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("warning");

    // A null string in the found column means that the load has to fail. The warning column tells
    // a refusal that is reported from one that simply finds no catalogue to use.
    QTest::newRow("both files: the sealed one") << "plain allowed" << true << true << "sealed.png" << QString();
    QTest::newRow("plain file, plain allowed") << "plain allowed" << true << false << "plain.png" << QString();
    QTest::newRow("plain file, plain refused") << "plain refused" << true << false << QString() << QString();
    // A private-only policy refuses plain catalogues: the plain file is not even opened.
    QTest::newRow("plain file, private only") << "private only" << true << false << QString() << QString();
    QTest::newRow("RSA-sealed, private only") << "private only" << false << true << QString()
                                              << "only accept private assets";
}

void tst_Archive::lookupFollowsThePolicy()
{
    QFETCH(QString, policy);
    QFETCH(bool, plainFile);
    QFETCH(bool, sealedFile);
    QFETCH(QString, found);
    QFETCH(QString, warning);

    if (plainFile)
        QVERIFY(writeFile(folder(XArchive::CatalogFileName), catalogue("<asset path=\"plain.png\"/>")));
    if (sealedFile) {
        // Sealed in RSA mode: no token.
        XXmlWriter writer(folder(XArchive::SealedCatalogFileName));
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("assets"));
        writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
        writer.writeStartElement(QStringLiteral("asset"));
        writer.writeAttribute(QStringLiteral("path"), QStringLiteral("sealed.png"));
        // Both elements are still open at this point; ending the document closes them, so they
        // need no end calls of their own.
        writer.writeEndDocument();
        QVERIFY(writer.commit());
    }
    // The third policy, plain allowed, needs no call here, because it is the state in which init
    // leaves a new policy.
    if (policy == QLatin1String("plain refused"))
        m_policy->setAllowUnencrypted(false);
    else if (policy == QLatin1String("private only"))
        m_policy->setPrivateToken(QStringLiteral("tok"), true);

    XArchive archive(m_policy.get(), QDir(folder()));
    // A record from before the load tells the two outcomes apart: a failed load leaves it in
    // place, and a successful one replaces it with the catalogue's entries.
    archive.assetRef(QStringLiteral("kept.png"));
    SereluxTest::LogCapture log;
    QCOMPARE(archive.load(false), !found.isEmpty());
    if (found.isEmpty()) {
        QCOMPARE(archive.paths(), QStringList{QStringLiteral("kept.png")});
        // The count is exact, so a policy that finds nothing to open must also stay silent.
        // Capturing starts right before the load, which keeps other output out of the count.
        QCOMPARE(log.messages(QStringLiteral("[FAIL]")).size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY(log.messages().constFirst().contains(warning));
    } else {
        QCOMPARE(archive.paths(), QStringList{found});
    }
}

void tst_Archive::jsonCatalogue()
{
    // The list mixes good and odd elements: a size given as text is read, a size or MD5 of the
    // wrong kind counts as absent, an escaping path and a local file as download address are
    // refused, and a bare number is no entry at all.
    const QJsonArray list{
        QJsonObject{{"path", "a.png"}, {"download_url", "https://example.org/a.png?x=1"}, {"type", "image/png"},
                    {"size", "12"}, {"md5", "aa"}, {"width", 10}, {"height", 20}, {"thumbnail", "a_s.png"}},
        QJsonObject{{"path", "b.mp4"}, {"size", 30}, {"md5", "bb"}, {"duration", 4000}, {"width", 5},
                    {"thumbnail", "b_s.png"}},
        QJsonObject{{"path", "c.bin"}, {"size", true}, {"md5", 3}},
        QJsonObject{{"path", "../escape.png"}, {"download_url", "https://example.org/e.png"}},
        QJsonObject{{"path", "local.png"}, {"download_url", "file:///etc/passwd"}},
        QJsonValue(7),
    };
    XArchive archive(m_policy.get(), QDir(folder()));
    // Each refusal is expected once, one for the path and one for the source. The elements around
    // them still load, so the call returns true.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused asset path")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused asset source")));
    QVERIFY(archive.load(list));
    QCOMPARE(archive.paths(), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.mp4"), QStringLiteral("c.bin")}));

    const XArchive::Asset *a = archive.get(QStringLiteral("a.png"));
    QCOMPARE(a->url, QUrl(QStringLiteral("https://example.org/a.png?x=1")));
    QCOMPARE(a->size, 12);
    QCOMPARE(a->width, 10);
    QCOMPARE(a->height, 20);
    QCOMPARE(a->preview, QStringLiteral("a_s.png"));
    // Without a URL the file in the folder takes its place: size and MD5 stay, the
    // facts of the old URL go.
    const XArchive::Asset *b = archive.get(QStringLiteral("b.mp4"));
    QCOMPARE(b->url, QUrl::fromLocalFile(folder(QStringLiteral("b.mp4"))));
    QCOMPARE(b->size, 30);
    QCOMPARE(b->md5, QStringLiteral("bb"));
    QCOMPARE(b->duration, 0);
    QCOMPARE(b->width, 0);
    QVERIFY(b->preview.isEmpty());
    // The size was the value true and the MD5 the number 3. Neither is converted to 1 or to text;
    // the entry stays, with those facts empty.
    QCOMPARE(archive.get(QStringLiteral("c.bin"))->size, 0);
    QVERIFY(archive.get(QStringLiteral("c.bin"))->md5.isEmpty());
}

void tst_Archive::walkSkipsNonAssets()
{
    // The skipped names cover QML sources, their compiled and backup forms, hidden files, files in
    // hidden folders, and catalogues at any depth.
    const QStringList skipped{"x.qml", "d/x.qmlc", "d/e/x.qml.bak", ".hidden", "d/.hidden", ".dir/a.png",
                              "assets.xml", "d/assets.xxml"};
    // x.qmlx only begins like a skipped ending, so it has to be recorded; endings are compared
    // whole.
    const QStringList recorded{"d/e/x.qmlx", "a.png", "d/b.txt"};
    // Every file holds its own name as content, so the expected MD5 and size follow from the name:
    // a.png has 5 bytes.
    for (const QString &name : skipped + recorded)
        QVERIFY(writeFile(folder(name), name.toUtf8()));
    QVERIFY(QFile::link(folder(QStringLiteral("a.png")), folder(QStringLiteral("link.png"))));
    QVERIFY(QFile::link(folder(QStringLiteral("d")), folder(QStringLiteral("linkdir"))));

    XArchive archive(m_policy.get(), QDir(folder()));
    // A record without a file. The scan called with false adds what it finds but does not drop
    // this one.
    archive.assetRef(QStringLiteral("gone.png"));
    QVERIFY(archive.scan(false));
    QCOMPARE(archive.paths(), (QStringList{"a.png", "d/b.txt", "d/e/x.qmlx", "gone.png"}));
    const XArchive::Asset *a = archive.get(QStringLiteral("a.png"));
    QCOMPARE(a->type, QStringLiteral("image/png"));
    QCOMPARE(a->md5, md5Hex("a.png"));
    QCOMPARE(a->size, 5);
    QVERIFY(a->lastModified.isValid());
}

void tst_Archive::updateTakesVouchedFacts()
{
    QVERIFY(writeFile(folder(QStringLiteral("f.txt")), "12345"));
    XArchive archive(m_policy.get(), QDir(folder()));
    const QString md5 = md5Hex("12345");
    QVERIFY(archive.update(QStringLiteral("f.txt"), QStringLiteral("text/plain"), QUrl(), 5, md5, false));

    // Vouched facts count as a change even when nothing changed, and are not checked.
    XArchive::Asset *asset = archive.get(QStringLiteral("f.txt"));
    // The MD5 here is plainly not the file's, and the size is 99 instead of 5. Both are taken over
    // because the last argument asks for no deep look.
    QVERIFY(archive.updateFileInfo(asset, asset->url, 99, QStringLiteral("wrong"), false));
    QCOMPARE(asset->size, 99);
    // A deep look reads the file.
    QVERIFY(archive.updateFileInfo(asset, asset->url, 99, QString(), true));
    QCOMPARE(asset->size, 5);
    QCOMPARE(asset->md5, md5);
    // The MD5 matches the record and a size of 0 claims nothing, so there is no change to report
    // and the result is false.
    QVERIFY(!archive.updateFileInfo(asset, asset->url, 0, md5, true));
}

void tst_Archive::pictureSizeFromHeader()
{
    // Width and height differ, so a mix-up of the two would show.
    QImage picture(7, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder(QStringLiteral("p.png"))));
    QVERIFY(writeFile(folder(QStringLiteral("broken.png")), "no picture"));

    XArchive archive(m_policy.get(), QDir(folder()));
    const XArchive::Asset *good = archive.update(QStringLiteral("p.png"), QStringLiteral("image/png"), QUrl(), 0, {}, true);
    QCOMPARE(good->width, 7);
    QCOMPARE(good->height, 3);
    const XArchive::Asset *broken =
        archive.update(QStringLiteral("broken.png"), QStringLiteral("image/png"), QUrl(), 0, {}, true);
    // -1 marks a picture whose size could not be read, which differs from the 0 of a size that was
    // never given.
    QCOMPARE(broken->width, -1);
    QCOMPARE(broken->height, -1);
    // The same path is updated again under a text type. The width stays -1; the new type does not
    // reset it to 0.
    const XArchive::Asset *text = archive.update(QStringLiteral("broken.png"), QStringLiteral("text/plain"), QUrl(), 0, {}, true);
    QCOMPARE(text->width, -1);
}

void tst_Archive::merge_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("preview");

    // The prefix works with or without its closing slash: both rows expect pack/a.png, with no
    // doubled slash. An empty prefix adds no slash in front.
    QTest::newRow("folder") << "pack" << "pack/a.png" << "pack/p.png";
    QTest::newRow("folder with slash") << "pack/" << "pack/a.png" << "pack/p.png";
    QTest::newRow("no prefix") << "" << "a.png" << "p.png";
}

void tst_Archive::merge()
{
    QFETCH(QString, prefix);
    QFETCH(QString, path);
    QFETCH(QString, preview);

    XArchivePtr other = archiveOf();
    other->update(QStringLiteral("a.png"), QStringLiteral("image/png"), QUrl(QStringLiteral("https://e.org/a")), 3,
                  QStringLiteral("m"), false);
    other->assetRef(QStringLiteral("a.png"))->preview = QStringLiteral("p.png");

    XArchive archive(m_policy.get(), QDir(folder()));
    // Merging reports whether there was anything to take: a null archive and an empty one both
    // return false, and the null one must not crash.
    QVERIFY(!archive.merge(prefix, XArchivePtr()));
    QVERIFY(!archive.merge(prefix, archiveOf()));
    QVERIFY(archive.merge(prefix, other));
    const XArchive::Asset *merged = archive.get(path);
    QVERIFY(merged);
    // The preview is a path inside the other archive, so it has to move under the prefix along
    // with the entry. The MD5 and the remote URL do not depend on the place and stay as they were.
    QCOMPARE(merged->preview, preview);
    QCOMPARE(merged->md5, QStringLiteral("m"));
    QCOMPARE(merged->url, QUrl(QStringLiteral("https://e.org/a")));
}

void tst_Archive::selectors_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("variants");
    QTest::addColumn<QString>("picked");

    const QStringList three{"+de", "+en", "+fr"};
    QTest::newRow("first value present") << QStringList{"+de", "+en"} << three << "+de";
    // Values are tried in the order given: no variant ends in +it, so the next value, +en, is
    // picked.
    QTest::newRow("second value present") << QStringList{"+it", "+en"} << three << "+en";
    // The variants are added as +fr, +en, yet +en is expected: first means first in the sorted
    // order of paths, not the first one added.
    QTest::newRow("no value present: first variant") << QStringList{"+it"} << QStringList{"+fr", "+en"} << "+en";
    // The exclamation mark sorts before the plus sign, so the first record that begins with the
    // asked path is not a variant. The lookup has to give up there; the null string stands for no
    // result.
    QTest::newRow("no selector, foreign record first") << QStringList() << QStringList{"!x", "+en"} << QString();
    // An empty string, unlike a null one, is a result: the record whose path is exactly the one
    // asked for, even though the selector names +de.
    QTest::newRow("exact record wins") << QStringList{"+de"} << QStringList{"", "+de"} << "";
}

void tst_Archive::selectors()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, variants);
    QFETCH(QString, picked);

    const QString asked = QStringLiteral("img/{lang}.png");
    XArchive archive(m_policy.get(), QDir(folder()));
    for (const QString &suffix : variants)
        archive.assetRef(asked + suffix);
    archive.assetRef(QStringLiteral("img/plain.png"));
    // With no values the archive still gets a selector, but for another name. So the row tests a
    // placeholder without its selector, not an archive without selectors.
    archive.setSelectors(values.isEmpty() ? XArchive::Selectors{{"other", {"+x"}}}
                                          : XArchive::Selectors{{"lang", values}});

    const XArchive::Asset *found = archive.get(asked);
    QCOMPARE(found ? found->path : QStringLiteral("null"), picked.isNull() ? QStringLiteral("null") : asked + picked);
    for (const QString &suffix : variants) {
        const XArchive::Asset *variant = archive.get(asked + suffix);
        // Only names with a plus suffix compete with each other, and one at most is selected. A
        // record with another ending, or with none, always counts as selected.
        const bool expected = !suffix.startsWith(u'+') || suffix == picked;
        QCOMPARE(archive.isSelected(variant), expected);
    }
    QVERIFY(archive.isSelected(archive.get(QStringLiteral("img/plain.png"))));
    QCOMPARE(archive.get(QStringLiteral("img/other.png")), nullptr);
}

void tst_Archive::contentHash()
{
    QVERIFY(writeFile(folder(QStringLiteral("a.png")), "a"));
    QVERIFY(writeFile(folder(QStringLiteral("{lang}.png+de")), "de"));
    QVERIFY(writeFile(folder(QStringLiteral("{lang}.png+en")), "en"));

    // An empty archive walks its folder and writes its catalogue first.
    XArchive archive(m_policy.get(), QDir(folder()));
    const QString first = archive.contentHash();
    QVERIFY(QFileInfo::exists(folder(XArchive::CatalogFileName)));
    // Three files make three records: the catalogue that was written into the same folder is not
    // counted as an asset.
    QCOMPARE(archive.paths().size(), 3);
    // The hash starts with a letter and has only letters and digits after it, at least one, so it
    // holds no slash, plus or equals sign.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9]+$")).match(first).hasMatch());
    QCOMPARE(archive.contentHash(), first);

    archive.setSelectors({{QStringLiteral("lang"), {QStringLiteral("+de")}}});
    const QString onlyGerman = archive.contentHash();
    // Before the selector was set, the hash covered a different set of records. Choosing a variant
    // has to change it although no file was touched.
    QVERIFY(onlyGerman != first);
    // Dropping a variant that is not selected changes nothing; the selected one does.
    archive.remove(QStringLiteral("{lang}.png+en"));
    QCOMPARE(archive.contentHash(), onlyGerman);
    archive.remove(QStringLiteral("a.png"));
    QVERIFY(archive.contentHash() != onlyGerman);
}

void tst_Archive::resolving()
{
    XArchive archive(m_policy.get(), QDir(folder()));
    archive.assetRef(QStringLiteral("remote.png"))->url = QUrl(QStringLiteral("https://example.org/r.png"));
    // The address is relative and percent-encoded. Resolving it joins it to the archive's folder
    // and, for a local file, turns %20 back into a space.
    archive.assetRef(QStringLiteral("relative.png"))->url = QUrl(QStringLiteral("sub/r%20x.png"));
    archive.assetRef(QStringLiteral("elsewhere.png"))->url = QUrl::fromLocalFile(QStringLiteral("/shared/e.png"));

    // An empty path gives an invalid URL rather than the folder's own, so a caller can tell that
    // nothing was asked for.
    QVERIFY(!archive.resolveUrl(QString()).isValid());
    QCOMPARE(archive.resolveUrl(QStringLiteral("remote.png")), QUrl(QStringLiteral("https://example.org/r.png")));
    QCOMPARE(archive.resolveUrl(QStringLiteral("relative.png")), QUrl::fromLocalFile(folder(QStringLiteral("sub/r x.png"))));
    // A path without a record is not an error: it resolves to where the file would lie in the
    // folder, whether or not one is there.
    QCOMPARE(archive.resolveUrl(QStringLiteral("none.png")), QUrl::fromLocalFile(folder(QStringLiteral("none.png"))));

    // A remote asset has no local file, and the empty string says so. It does not fall back to the
    // folder, as an unknown path does.
    QVERIFY(archive.resolveLocalFile(QStringLiteral("remote.png")).isEmpty());
    QCOMPARE(archive.resolveLocalFile(QStringLiteral("relative.png")), folder(QStringLiteral("sub/r x.png")));
    QCOMPARE(archive.resolveLocalFile(QStringLiteral("elsewhere.png")), QStringLiteral("/shared/e.png"));
    QCOMPARE(archive.resolveLocalFile(QStringLiteral("none.png")), folder(QStringLiteral("none.png")));

    // For QML a recorded address is returned as it is stored, still relative and encoded, where
    // resolveUrl makes it a full file URL. Paths without a record do become full URLs here.
    QCOMPARE(archive.resolveQml(QJsonValue(QStringLiteral("relative.png"))), QUrl(QStringLiteral("sub/r%20x.png")).toString());
    QCOMPARE(archive.resolveQml(QJsonValue(QStringLiteral("none.png"))),
             QUrl::fromLocalFile(folder(QStringLiteral("none.png"))).toString());
    // A value that is already a URL with a scheme passes through unchanged instead of being looked
    // up as a path in the folder.
    QCOMPARE(archive.resolveQml(QJsonValue(QStringLiteral("qrc:/x.png"))), QStringLiteral("qrc:/x.png"));
    QVERIFY(archive.resolveQml(QJsonValue()).isEmpty());
}

void tst_Archive::mimeClasses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<bool>("sharable");

    QTest::newRow("picture") << "a/cover.png" << "image/png" << "image" << true;
    // A preview is still an image by its type, but its file name keeps it from being shared. The
    // next row shows the same for the small form without a folder in front.
    QTest::newRow("preview") << "a/preview.png" << "image/png" << "image" << false;
    QTest::newRow("small preview at the top") << "preview_s.png" << "image/png" << "image" << false;
    // The type begins with video, yet it has to count as an image and not as a video as well.
    QTest::newRow("mng is a picture") << "m.mng" << "video/x-mng" << "image" << true;
    QTest::newRow("video") << "v.mp4" << "video/mp4" << "video" << true;
    QTest::newRow("realmedia") << "v.rm" << "application/vnd.rn-realmedia-vbr" << "video" << true;
    QTest::newRow("sound") << "s.mp3" << "audio/mpeg" << "audio" << true;
    QTest::newRow("font") << "f.ttf" << "font/ttf" << "font" << true;
    QTest::newRow("old font type") << "f.ttf" << "application/x-font-ttf" << "font" << true;
    QTest::newRow("text") << "a.txt" << "text/plain" << "" << false;
    // Types are compared exactly, so a capital letter puts this one in no class and makes it not
    // sharable.
    QTest::newRow("letter case counts") << "a.png" << "Image/png" << "" << false;
}

void tst_Archive::mimeClasses()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QString, classes);
    QFETCH(bool, sharable);

    // All four checks are run and joined, so a type that falls into two classes would read as two
    // words and fail the comparison.
    QStringList found;
    if (XArchive::isImageType(type))
        found << QStringLiteral("image");
    if (XArchive::isVideoType(type))
        found << QStringLiteral("video");
    if (XArchive::isAudioType(type))
        found << QStringLiteral("audio");
    if (XArchive::isFontType(type))
        found << QStringLiteral("font");
    QCOMPARE(found.join(u' '), classes);
    QCOMPARE(XArchive::isSharableAsset(path, type), sharable);
}

int main(int argc, char **argv)
{
    // Made before the application object and destroyed after it, since locals end in reverse
    // order. This is why main is written out here instead of using the Qt Test macro.
    SereluxTest::IsolatedHome home;
    QGuiApplication app(argc, argv);
    // Both names have to be set before the tests run, because init clears settings opened without
    // naming a store.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_archive"));
    tst_Archive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archive.moc"
