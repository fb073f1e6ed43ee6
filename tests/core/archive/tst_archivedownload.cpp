/*
 * Runs XArchiveDownload against an HTTP server scripted by the test and checks which files it
 * leaves in an archive folder and a shared folder. A test scripts a catalogue and the bodies it
 * names, starts a synchronisation through a Sync object that records the signals, and spins the
 * event loop until a completion or a failure has been recorded. The folders and the policy are
 * made anew around each test, while the server and its request log live as long as the test
 * object, so requests are counted from a mark taken at the start of the test. The data-driven
 * tests feed in broken or misleading catalogues and replies and compare folder snapshots taken
 * before and after.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "TestFiles.h"
#include "XArchive.h"
#include "XArchiveDownload.h"
#include "XEnvironment.h"
#include "XFileDownload.h"
#include "XNetworkContext.h"
#include "XPolicy.h"
#include "XSealReader.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::md5Hex;
using SereluxTest::readFile;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::writeFile;

// Lets hostileServers_data() carry whole replies as table columns, which addColumn() and QFETCH
// can do only with types known to the meta-type system.
Q_DECLARE_METATYPE(SereluxTest::HttpReply)

namespace {

// An upper limit and not a delay: the QTRY macros return as soon as their condition holds.
constexpr int ResultTimeoutMs = 30000;

// Leaves everything but the body at the defaults of HttpReply. Tests then change the one field
// they are about, such as stallAfter or dropAfter.
HttpReply replyOf(const QByteArray &body)
{
    HttpReply reply;
    reply.body = body;
    return reply;
}

// One catalogue entry for a body; extra attributes (a source) may follow.
QByteArray entry(const QString &path, const QString &type, const QByteArray &body, const QByteArray &extra = {})
{
    // Size and MD5 are computed from the body, so the entry is truthful as long as the same body
    // is served: "asset" gives size="5". Nothing is escaped, so path and type must not contain
    // quotes or ampersands.
    return "<asset path=\"" + path.toUtf8() + "\" type=\"" + type.toUtf8() + "\" size=\""
        + QByteArray::number(body.size()) + "\" md5=\"" + md5Hex(body).toLatin1() + "\" " + extra + "/>\n";
}

QByteArray catalogue(const QByteArray &entries)
{
    // The entries go in verbatim, which lets rows place broken markup between a sound head and a
    // sound end.
    return "<?xml version=\"1.0\"?>\n<assets version=\"2.0\">\n" + entries + "</assets>\n";
}

using FileContents = QMap<QString, QByteArray>;

// Any failure at all, where the code depends on how the network layer sees a broken reply.
constexpr int AnyFailure = 1;
// Bodies of the test are a few bytes; a file larger than this was taken in beyond its size.
constexpr qint64 SmallFile = 64 * 1024;

// Works on its own copy, so a reply shared by many rows, such as assetServed, stays unchanged for
// the others.
HttpReply withHeaders(HttpReply reply, const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    reply.headers += headers;
    return reply;
}

// A chunked reply announces no total length, so a limit on its size can only take effect while the
// bytes are coming in.
HttpReply chunkedOf(const QByteArray &body)
{
    HttpReply reply = replyOf(body);
    reply.chunkSize = 64 * 1024;
    return reply;
}

// One entry of a JSON catalogue fetched from @/pack/<path> (no URL when path is empty).
QByteArray jsonEntry(const QByteArray &path, const QByteArray &type, const QByteArray &body, bool withSource = true)
{
    // The "@" has to be replaced by the server's base address before the catalogue is scripted, as
    // hostileServers() does. The replacement covers the whole text, so no other "@" may occur in
    // it.
    return "{\"path\":\"" + path + "\",\"type\":\"" + type + "\",\"size\":" + QByteArray::number(body.size())
        + ",\"md5\":\"" + md5Hex(body).toLatin1() + "\""
        + (withSource ? ",\"download_url\":\"@/pack/" + path + "\"" : QByteArray()) + "}";
}

// Every file below a folder (links included, not followed) with its content.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden brings in dot files such as .download.xml, which the tests compare or remove by name.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative, so snapshots compare independently of the temporary root. A link is
        // recorded as "->" in place of its target's content, so a file replaced by a link to an
        // equal file still shows up as a difference.
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isSymLink() ? QByteArray("->") : readFile(path));
    }
    return files;
}

// A synchronisation and what it reported, recorded on the test's thread.
class Sync : public QObject
{
public:
    // The policy is passed on as a plain pointer. The tests create their Sync as a local variable,
    // so it is gone before cleanup() destroys the policy.
    explicit Sync(XPolicy *policy)
        : download(policy)
    {
        // With this object as the context, a signal emitted on another thread is delivered through
        // this object's event loop, so the members need no lock.
        connect(&download, &XArchiveDownload::downloadCompleted, this, [this] { ++completed; });
        connect(&download, &XArchiveDownload::downloadFailed, this,
                [this](int error, const QString &reason) { failures.append({error, reason}); });
        connect(&download, &XArchiveDownload::assetsFound, this, [this](const QSet<QString> &files) { found = files; });
        // Starting from 0, max() ignores ordinary progress: 10 of 12 bytes gives -2 and leaves 0,
        // while 15 of 12 gives 3 and stays. A later correct report cannot hide an earlier excess.
        connect(&download, &XArchiveDownload::downloadProgress, this,
                [this](qlonglong done, qlonglong total, bool) { overshoot = std::max(overshoot, done - total); });
    }

    // True for either outcome, so a failing run ends the wait at once and does not use up the
    // whole time limit.
    bool hasResult() const { return completed > 0 || !failures.isEmpty(); }

    XArchiveDownload download;
    int completed = 0;
    // Error code and reason of each failure signal. A list is kept so that a second report for the
    // same run shows as a wrong size and does not overwrite the first.
    QList<QPair<int, QString>> failures;
    QSet<QString> found;
    // The most bytes ever reported beyond the sum of the declared sizes.
    qlonglong overshoot = 0;
};

} // namespace

// Qt Test calls init() and cleanup() around each row of a data-driven test, not once per function,
// so rows cannot see one another's files.
class tst_ArchiveDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fullThenIncremental();
    void sharedAssetsOncePerMd5();
    void encryptedCatalogueAndXml();
    void failureKeepsTheOldFiles();
    void catalogueUrls_data();
    void catalogueUrls();
    void hostileCatalogues_data();
    void hostileCatalogues();
    void cleanupSparesTheHomeFolder();
    void idleTimeoutRetriesAreBounded();
    void stopDuringTransfer();
    void hostileServers_data();
    void hostileServers();
    void folderSwappedForLinkAfterTheChecks_data();
    void folderSwappedForLinkAfterTheChecks();

private:
    QString archive(const QString &relative = {}) const { return under(QStringLiteral("archive"), relative); }
    QString shared(const QString &relative = {}) const { return under(QStringLiteral("shared"), relative); }
    QString outside(const QString &relative = {}) const { return under(QStringLiteral("outside"), relative); }
    // An empty relative path gives the folder itself: archive() is <root>/archive, and
    // archive("a.txt") is <root>/archive/a.txt. It needs m_root, so it works only between init()
    // and cleanup(), not in the _data functions.
    QString under(const QString &folder, const QString &relative) const
    {
        return m_root->filePath(relative.isEmpty() ? folder : folder + u'/' + relative);
    }
    // Serves the catalogue at /pack/assets.xml and each body at /pack/<name>.
    void serve(const QByteArray &catalogueText, const QMap<QString, QByteArray> &bodies);
    int requestsFor(const QString &path) const;
    void run(Sync &sync, const QUrl &url);

    // Started once in initTestCase() and used by all tests. A reply scripted by one test is not
    // withdrawn by cleanup(), so a test must script whatever it depends on.
    ScriptedHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<XPolicy> m_policy;
    // The server keeps every request: the ones of earlier tests do not count.
    qsizetype m_requestsBefore = 0;
};

// If a check fails here, Qt Test skips the test functions, as none of them could work without the
// server and network access.
void tst_ArchiveDownload::initTestCase()
{
    GuiThreadTestLog::install();
    FakeAddresses::install();
    FakeAddresses::set({QStringLiteral("192.0.2.10")});
    // The selector value names +de before +en. fullThenIncremental() relies on this: it expects
    // the +de variant to be taken and the +en one not to be requested.
    XEnvironment::setVar(QStringLiteral("asset.selectors"), QStringLiteral("lang"));
    XEnvironment::setVar(QStringLiteral("asset.selector.lang"), QStringLiteral("+de +en"));
    QVERIFY(m_server.start());
    // The tests start downloads straight away, so the network context has to report access before
    // the first of them runs.
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), ResultTimeoutMs);
}

void tst_ArchiveDownload::init()
{
    // Settings outlive a single test, so anything an earlier test or row stored is dropped before
    // the next synchronisation starts.
    QSettings().clear();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The file in the outside folder is there to be overwritten or read if a path escapes the
    // archive folder. The tests compare the folder's content before and after.
    QVERIFY(writeFile(outside(QStringLiteral("sentinel.txt")), "safe"));
    m_policy = std::make_unique<XPolicy>(QStringLiteral("test"));
    m_requestsBefore = m_server.requests().size();
}

void tst_ArchiveDownload::cleanup()
{
    // The policy goes first, while the folders still exist.
    m_policy.reset();
    m_root.reset();
}

void tst_ArchiveDownload::serve(const QByteArray &catalogueText, const QMap<QString, QByteArray> &bodies)
{
    // The catalogue goes to a fixed path, and the map's keys must equal the path or the source of
    // an entry. Another call replaces the replies for the paths it names and does not touch the
    // rest, so a body served earlier in a test stays available.
    m_server.script("/pack/assets.xml", replyOf(catalogueText));
    for (auto body = bodies.cbegin(); body != bodies.cend(); ++body)
        m_server.script("/pack/" + body.key().toUtf8(), replyOf(body.value()));
}

int tst_ArchiveDownload::requestsFor(const QString &path) const
{
    // Cuts off the requests of earlier tests, but counts over all runs of the current one: a
    // result of 1 after two runs means that the second run did not fetch the file again. Only an
    // exactly equal target counts.
    const QList<SereluxTest::HttpRequest> requests = m_server.requests().mid(m_requestsBefore);
    return int(std::count_if(requests.begin(), requests.end(),
                             [&path](const SereluxTest::HttpRequest &request) { return request.target == path.toUtf8(); }));
}

void tst_ArchiveDownload::run(Sync &sync, const QUrl &url)
{
    // The same Sync is used for several runs. Without this reset, hasResult() would be true at
    // once from the run before, and the wait would end before the new one had finished. The fields
    // found and overshoot are not reset.
    sync.completed = 0;
    sync.failures.clear();
    sync.download.startDownload(url, QDir(archive()), QDir(shared()));
    // The macro runs the event loop while it waits, so results can be delivered. On a timeout it
    // marks the test as failed and returns from run(), not from the calling test.
    QTRY_VERIFY_WITH_TIMEOUT(sync.hasResult(), ResultTimeoutMs);
}

void tst_ArchiveDownload::fullThenIncremental()
{
    const QByteArray a = "<conf>1</conf>", a2 = "<conf>2</conf>", b = "picture b", c = "notes", de = "german";
    // Texts are stored in the archive folder under their path, images in the shared folder under
    // their MD5 and suffix. The paths with {lang} are no file names on the server, so a source
    // attribute gives the real one, relative to the catalogue's folder.
    serve(catalogue(entry("conf/a.xml", "text/xml", a) + entry("img/b.png", "image/png", b)
                    + entry("notes/c.txt", "text/plain", c)
                    + entry("img/{lang}.png+de", "image/png", de, "source=\"de.png\"")
                    + entry("img/{lang}.png+en", "image/png", "english", "source=\"en.png\"")),
          {{"conf/a.xml", a}, {"img/b.png", b}, {"notes/c.txt", c}, {"de.png", de}, {"en.png", "english"}});

    Sync sync(m_policy.get());
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    QCOMPARE(readFile(archive(QStringLiteral("conf/a.xml"))), a);
    QCOMPARE(readFile(archive(QStringLiteral("notes/c.txt"))), c);
    QCOMPARE(readFile(shared(md5Hex(b) + QStringLiteral(".png"))), b);
    // A variant's suffix is the whole text after the last dot.
    QCOMPARE(readFile(shared(md5Hex(de) + QStringLiteral(".png+de"))), de);
    // The variant the device's selectors do not pick is not fetched.
    QCOMPARE(requestsFor(QStringLiteral("/pack/en.png")), 0);
    QVERIFY(sync.found.contains(archive(XArchive::CatalogFileName)));
    QVERIFY(sync.found.contains(shared(md5Hex(b) + QStringLiteral(".png"))));

    // A fresh XArchive reads the catalogue back from disk, so these checks rest on what was
    // written and not on state held by the download object.
    XArchive written(m_policy.get(), QDir(archive()));
    QVERIFY(written.load(false));
    // Four of the five served entries are listed: the +en variant is left out of the written
    // catalogue as well as of the transfers.
    QCOMPARE(written.paths(), (QStringList{"conf/a.xml", "img/b.png", "img/{lang}.png+de", "notes/c.txt"}));
    QCOMPARE(written.resolveLocalFile(QStringLiteral("img/b.png")), shared(md5Hex(b) + QStringLiteral(".png")));

    // Second round: a changed, b unchanged, c gone; strangers in the folder.
    QVERIFY(writeFile(archive(QStringLiteral("notes.txt")), "stranger"));
    // Unlike the strangers notes.txt and view.qml, a dot file is expected to survive the clean-up.
    QVERIFY(writeFile(archive(QStringLiteral(".hidden")), "kept"));
    QVERIFY(writeFile(archive(QStringLiteral("view.qml")), "Item {}"));
    // Archives may share this folder, so a file that the current catalogue does not know is no
    // reason to delete it.
    QVERIFY(writeFile(shared(QStringLiteral("other.bin")), "other archive"));
    serve(catalogue(entry("conf/a.xml", "text/xml", a2) + entry("img/b.png", "image/png", b)), {{"conf/a.xml", a2}});
    // Uses the same folders again, so the catalogue and files left by the first run decide what
    // has to be fetched.
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    QCOMPARE(readFile(archive(QStringLiteral("conf/a.xml"))), a2);
    // One request over both runs: the picture was fetched in the first and recognised as unchanged
    // in the second.
    QCOMPARE(requestsFor(QStringLiteral("/pack/img/b.png")), 1);
    const QMap<QString, QByteArray> left = filesBelow(archive());
    // The full list is compared, so it also shows that notes/c.txt, dropped from the catalogue, is
    // gone together with the two strangers. The picture is absent because it lies in the shared
    // folder.
    QCOMPARE(left.keys(), (QStringList{".download.xml", ".hidden", "assets.xml", "conf/a.xml"}));
    QVERIFY(QFileInfo::exists(shared(QStringLiteral("other.bin"))));
    QVERIFY(QFileInfo::exists(shared(md5Hex(b) + QStringLiteral(".png"))));
}

void tst_ArchiveDownload::sharedAssetsOncePerMd5()
{
    const QByteArray body = "same picture";
    // Both entries have the same MD5 and suffix and therefore the same name in the shared folder.
    // The source of y.png points at x.png, so a second fetch would raise the count for that path
    // to 2.
    serve(catalogue(entry("x.png", "image/png", body) + entry("y.png", "image/png", body, "source=\"x.png\"")),
          {{"x.png", body}});
    Sync sync(m_policy.get());
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    QCOMPARE(requestsFor(QStringLiteral("/pack/x.png")), 1);
    XArchive written(m_policy.get(), QDir(archive()));
    QVERIFY(written.load(false));
    const QString file = shared(md5Hex(body) + QStringLiteral(".png"));
    QCOMPARE(written.resolveLocalFile(QStringLiteral("x.png")), file);
    QCOMPARE(written.resolveLocalFile(QStringLiteral("y.png")), file);
}

void tst_ArchiveDownload::encryptedCatalogueAndXml()
{
    // The token has to be set before the run, as it decides the form in which the files are
    // written.
    m_policy->setPrivateToken(QStringLiteral("t0k"), true);
    const QByteArray conf = "<conf>secret</conf>";
    // The entry's size and MD5 describe the plain bytes the server sends, not the sealed file that
    // ends up on disk.
    serve(catalogue(entry("conf/a.xml", "text/xml", conf)), {{"conf/a.xml", conf}});
    Sync sync(m_policy.get());
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});

    QVERIFY(!QFileInfo::exists(archive(QStringLiteral("conf/a.xml"))));
    // With a token, the XML file is stored as .xxml, and no plain .xml may lie beside it.
    const QString sealed = archive(QStringLiteral("conf/a.xxml"));
    QVERIFY(XSealReader::isPrivate(sealed));
    XSealReader reader(sealed, QStringLiteral("t0k"));
    QVERIFY(reader.isValid());
    QCOMPARE(reader.readAll(), conf);
    // Reading the right text through XSealReader does not show that the file hides it, so the raw
    // bytes are searched as well.
    QVERIFY(!readFile(sealed).contains("secret"));
    // The catalogue and the copy kept from the download list the archive's content, so they have
    // to be sealed too.
    QVERIFY(XSealReader::isPrivate(archive(XArchive::SealedCatalogFileName)));
    QVERIFY(XSealReader::isPrivate(archive(QStringLiteral(".download.xxml"))));

    // Nothing changed: the sealed file's MD5 (of its plain bytes) holds, nothing is fetched.
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    QCOMPARE(requestsFor(QStringLiteral("/pack/conf/a.xml")), 1);
}

void tst_ArchiveDownload::failureKeepsTheOldFiles()
{
    const QByteArray a = "first", b = "second";
    serve(catalogue(entry("a.txt", "text/plain", a) + entry("b.txt", "text/plain", b)), {{"a.txt", a}, {"b.txt", b}});
    Sync sync(m_policy.get());
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    // Snapshot of a complete, sound archive, against which the failed run is measured.
    const QMap<QString, QByteArray> before = filesBelow(archive());

    // a changes and arrives; b changes and is missing on the server.
    serve(catalogue(entry("a.txt", "text/plain", "first, changed") + entry("b.txt", "text/plain", "second, changed")),
          {{"a.txt", "first, changed"}});
    // serve() leaves paths it is not given alone, so the reply scripted for b.txt in the first
    // round has to be overridden for the file to be missing.
    m_server.script("/pack/b.txt", HttpReply{404, {}, {}, 0, -1, -1, false});
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.completed, 0);
    QCOMPARE(sync.failures.size(), 1);
    // The test requires an error code other than 0 but leaves its exact value open.
    QVERIFY(sync.failures.first().first != 0);
    QMap<QString, QByteArray> after = filesBelow(archive());
    // The new a waits under its "-new" name for the next try; everything else is as it was.
    QCOMPARE(after.take(QStringLiteral("a.txt-new")), QByteArray("first, changed"));
    // The failed run may have stored the new catalogue it fetched, so this file is left out on
    // both sides of the comparison.
    after.remove(QStringLiteral(".download.xml"));
    QMap<QString, QByteArray> expected = before;
    expected.remove(QStringLiteral(".download.xml"));
    QCOMPARE(after, expected);

    // Once b is there, the waiting new a is checked and used, not fetched again.
    m_server.script("/pack/b.txt", replyOf("second, changed"));
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});
    QCOMPARE(readFile(archive(QStringLiteral("a.txt"))), QByteArray("first, changed"));
    QCOMPARE(readFile(archive(QStringLiteral("b.txt"))), QByteArray("second, changed"));
    // One request in the first run and one in the failed run. The third run adds none, because the
    // waiting file matches the new catalogue.
    QCOMPARE(requestsFor(QStringLiteral("/pack/a.txt")), 2);
    QVERIFY(!QFileInfo::exists(archive(QStringLiteral("a.txt-new"))));
}

void tst_ArchiveDownload::catalogueUrls_data()
{
    // Each row gives the URL passed to the download, the path where the catalogue is really served
    // and the expected error, with 0 for success.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("servedAt");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("error");

    const QByteArray xml = catalogue(entry("a.txt", "text/plain", "asset"));
    // The size is the length of "asset", 5. These entries have no type, and the file is still
    // expected in the archive folder.
    const QByteArray list = "[{\"path\":\"a.txt\",\"download_url\":\"@/pack/a.txt\",\"size\":5,\"md5\":\""
        + md5Hex("asset").toLatin1() + "\"}]";
    // A URL that ends in neither .xml nor .json is taken as a folder, and assets.xml is looked for
    // below it, with or without a closing slash.
    QTest::newRow("folder") << "/pack/" << QByteArray("/pack/assets.xml") << xml << 0;
    QTest::newRow("folder without slash") << "/pack" << QByteArray("/pack/assets.xml") << xml << 0;
    QTest::newRow("xml file") << "/pack/other.xml" << QByteArray("/pack/other.xml") << xml << 0;
    // The suffix is compared with its case, so list.XML becomes a folder. The catalogue's address
    // is then /pack/list.XML/assets.xml, and the source ../a.txt leads from there to /pack/a.txt,
    // where the test serves the file.
    QTest::newRow("upper-case XML is a folder") << "/pack/list.XML" << QByteArray("/pack/list.XML/assets.xml")
                                                << catalogue(entry("a.txt", "text/plain", "asset", "source=\"../a.txt\""))
                                                << 0;
    QTest::newRow("json list") << "/pack/list.json" << QByteArray("/pack/list.json") << list << 0;
    QTest::newRow("json data member") << "/pack/list.json" << QByteArray("/pack/list.json")
                                      << QByteArray("{\"data\":" + list + "}") << 0;
    // A list that can be read but has no entries counts as a failure, not as a successful
    // synchronisation to an empty archive.
    QTest::newRow("empty json list") << "/pack/list.json" << QByteArray("/pack/list.json") << QByteArray("[]") << -902;
    QTest::newRow("json without data") << "/pack/list.json" << QByteArray("/pack/list.json") << QByteArray("{}") << -902;
    // The catalogue is served at another path, so the failure comes from the request itself and
    // has a different code from that of an empty list.
    QTest::newRow("no catalogue") << "/nothing/" << QByteArray("/elsewhere") << xml << -203;
}

void tst_ArchiveDownload::catalogueUrls()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, servedAt);
    QFETCH(QByteArray, body);
    QFETCH(int, error);

    // The JSON rows write "@" where the server's base address goes. Its trailing slash is stripped
    // so that "@/pack/a.txt" gets a single slash. The XML rows have no "@" and pass unchanged.
    body.replace("@", m_server.url(QString()).toString(QUrl::StripTrailingSlash).toUtf8());
    m_server.script(servedAt, replyOf(body));
    m_server.script("/pack/a.txt", replyOf("asset"));
    Sync sync(m_policy.get());
    run(sync, m_server.url(url));
    if (error == 0) {
        QCOMPARE(sync.failures, {});
        QCOMPARE(readFile(archive(QStringLiteral("a.txt"))), QByteArray("asset"));
    } else {
        QCOMPARE(sync.failures.size(), 1);
        QCOMPARE(sync.failures.first().first, error);
        if (error == -902)
            QCOMPARE(sync.failures.first().second, QStringLiteral("No asset from data source"));
    }
}

void tst_ArchiveDownload::hostileCatalogues_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");

    // Rows with error 0 mix refused entries with ok.txt: the bad ones must be dropped one by one,
    // and the good one must still arrive.
    const QByteArray evil = "evil";
    const QByteArray ok = entry("ok.txt", "text/plain", "fine");
    QTest::newRow("absolute path") << entry("@OUTSIDE@/x.txt", "text/plain", evil) + ok << QString() << 0;
    QTest::newRow("parent") << entry("../outside/x.txt", "text/plain", evil) + ok << QString() << 0;
    // Resolves to ../outside/x.txt, although the text does not begin with "..": a check of the
    // first part alone would let it through.
    QTest::newRow("parent inside") << entry("a/../../outside/x.txt", "text/plain", evil) + ok << QString() << 0;
    // Two entries below the link: x.txt would create a file outside, and sentinel.txt would
    // overwrite an existing one.
    QTest::newRow("link inside pointing out") << entry("link/x.txt", "text/plain", evil)
                                                     + entry("link/sentinel.txt", "text/plain", evil) + ok
                                              << "link" << 0;
    // Here the path is harmless and the source is not: it names a local file in place of one on
    // the server.
    QTest::newRow("file source") << entry("x.txt", "text/plain", evil, "source=\"file://@OUTSIDE@/sentinel.txt\"") + ok
                                 << QString() << 0;
    QTest::newRow("local catalogue pointing out") << entry("x.txt", "text/plain", evil) + ok << "local catalogue" << 0;
    QByteArray many;
    // Builds entries e0 to e9999, each leading out of the folder and without size or MD5, to show
    // that many refusals do not keep ok.txt from arriving.
    for (int i = 0; i < 10000; ++i)
        many += "<asset path=\"../outside/e" + QByteArray::number(i) + ".txt\" type=\"text/plain\"/>\n";
    QTest::newRow("10,000 entries") << many + ok << QString() << 0;
    // An empty path and a bare "/" leave no file name once the slashes are taken away.
    QTest::newRow("empty names") << QByteArray("<asset path=\"\" type=\"text/plain\"/><asset path=\"/\"/>") + ok
                                 << QString() << 0;
    QTest::newRow("file catalogue url") << ok << "file url" << -902;
}

void tst_ArchiveDownload::hostileCatalogues()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, setup);
    QFETCH(int, error);

    // The _data function runs before init() makes this row's folders, so the outside path can only
    // be filled in here.
    entries.replace("@OUTSIDE@", outside().toUtf8());
    // The unwanted bodies are served as well. An outside folder that stays unchanged therefore
    // shows that the entries were refused, not merely that their fetch failed.
    serve(catalogue(entries), {{"x.txt", "evil"}, {"ok.txt", "fine"}, {"link/x.txt", "evil"},
                               {"link/sentinel.txt", "evil"}});
    // The folder has to exist before the link or the local catalogue can be placed in it.
    QVERIFY(QDir().mkpath(archive()));
    if (setup == QLatin1String("link")) {
        QVERIFY(QFile::link(outside(), archive(QStringLiteral("link"))));
    } else if (setup == QLatin1String("local catalogue")) {
        // The folder's own catalogue claims x.txt lies outside with the server's MD5: the
        // check of that file fails, and the new bytes must not replace it.
        QVERIFY(writeFile(archive(XArchive::CatalogFileName),
                          catalogue(entry("x.txt", "text/plain", "evil",
                                          "source=\"" + QUrl::fromLocalFile(outside(QStringLiteral("sentinel.txt"))).toEncoded() + "\""))));
    }
    // Taken after the set-up and before the run, so a difference can come only from the
    // synchronisation.
    const QMap<QString, QByteArray> outsideBefore = filesBelow(outside());

    Sync sync(m_policy.get());
    const QUrl url = setup == QLatin1String("file url") ? QUrl::fromLocalFile(m_root->filePath(QStringLiteral("pack/")))
                                                         : m_server.url(QStringLiteral("/pack/"));
    run(sync, url);
    if (error == 0) {
        QCOMPARE(sync.failures, {});
        QCOMPARE(readFile(archive(QStringLiteral("ok.txt"))), QByteArray("fine"));
    } else {
        QCOMPARE(sync.failures.size(), 1);
        QCOMPARE(sync.failures.first().first, error);
    }
    QCOMPARE(filesBelow(outside()), outsideBefore);
    const QStringList ours{"archive", "outside", "shared"};
    // Looks for new names beside the three folders, where a path with one ".." too many would end
    // up. A folder may be absent, as no file has to reach the shared one here.
    for (const QString &name : QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QVERIFY2(ours.contains(name), qPrintable(name));
    // The clean-up must neither delete the link nor replace it by a real folder.
    if (setup == QLatin1String("link"))
        QVERIFY(QFileInfo(archive(QStringLiteral("link"))).isSymLink());
}

void tst_ArchiveDownload::cleanupSparesTheHomeFolder()
{
    // The home folder is a temporary one here; a real one must survive a mistaken
    // archive folder just the same.
    const QString home = QDir::homePath();
    // In an ordinary archive folder a file like this would be removed as a stranger, as notes.txt
    // is in fullThenIncremental().
    QVERIFY(writeFile(home + QStringLiteral("/precious.txt"), "mine"));
    serve(catalogue(entry("a.txt", "text/plain", "asset")), {{"a.txt", "asset"}});
    Sync sync(m_policy.get());
    // Started directly because run() passes the archive folder, and this test needs the home
    // folder in its place.
    sync.download.startDownload(m_server.url(QStringLiteral("/pack/")), QDir(home), QDir(shared()));
    QTRY_VERIFY_WITH_TIMEOUT(sync.hasResult(), ResultTimeoutMs);
    QCOMPARE(sync.failures, {});
    // The synchronisation itself still works in the home folder; what must not happen there is the
    // removal of unknown files.
    QCOMPARE(readFile(home + QStringLiteral("/a.txt")), QByteArray("asset"));
    QCOMPARE(readFile(home + QStringLiteral("/precious.txt")), QByteArray("mine"));
}

void tst_ArchiveDownload::idleTimeoutRetriesAreBounded()
{
    HttpReply stalled = replyOf("never arrives");
    // The reply stalls before the first body byte, so each attempt can end only through the idle
    // timeout.
    stalled.stallAfter = 0;
    serve(catalogue(entry("slow.txt", "text/plain", "never arrives")), {});
    m_server.script("/pack/slow.txt", stalled);

    Sync sync(m_policy.get());
    // A short timeout lets the first attempt and its repeats fit well within ResultTimeoutMs.
    sync.download.setTimeout(150);
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures.size(), 1);
    QCOMPARE(sync.failures.first().first, int(XFileDownload::IdleTimeout));
    // The first attempt comes on top of the retries: a limit of 3 would mean 4 requests.
    QCOMPARE(requestsFor(QStringLiteral("/pack/slow.txt")), XArchiveDownload::MaxIdleRetries + 1);
    // Without its asset the new catalogue must not be put in place, or it would list a file that
    // is not there.
    QVERIFY(!QFileInfo::exists(archive(XArchive::CatalogFileName)));
}

void tst_ArchiveDownload::stopDuringTransfer()
{
    HttpReply stalled = replyOf("0123456789");
    // Four of the ten bytes are sent, which keeps the transfer open and half done while the stop
    // arrives.
    stalled.stallAfter = 4;
    serve(catalogue(entry("slow.txt", "text/plain", "0123456789")), {});
    m_server.script("/pack/slow.txt", stalled);

    Sync sync(m_policy.get());
    // run() would wait for a result, but the stop has to come while there is none yet.
    sync.download.startDownload(m_server.url(QStringLiteral("/pack/")), QDir(archive()), QDir(shared()));
    // The request for the asset shows that the catalogue has been read and the transfer itself is
    // under way.
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("/pack/slow.txt")), 1, ResultTimeoutMs);
    sync.download.stopDownload();
    QTRY_VERIFY_WITH_TIMEOUT(sync.hasResult(), ResultTimeoutMs);
    // Leaves time for a late second signal. The comparison with a list of exactly one failure
    // would then reveal it.
    QTest::qWait(300);
    QCOMPARE(sync.failures, (QList<QPair<int, QString>>{{-901, QStringLiteral("download aborted by user")}}));
    QCOMPARE(sync.completed, 0);
    QVERIFY(!QFileInfo::exists(archive(QStringLiteral("slow.txt"))));
    QVERIFY(!QFileInfo::exists(archive(XArchive::CatalogFileName)));
}

void tst_ArchiveDownload::hostileServers_data()
{
    QTest::addColumn<QString>("catalogueUrl");
    QTest::addColumn<HttpReply>("catalogueReply");
    QTest::addColumn<HttpReply>("assetReply");
    QTest::addColumn<QString>("setup");
    // 0 means success, AnyFailure accepts whatever code is reported, and other values must match
    // exactly. Failing rows fill the expected column with the old files, but it is read only on
    // success.
    QTest::addColumn<int>("error");
    // Success: catalogue path -> the content its file must have.
    QTest::addColumn<FileContents>("expected");

    // Every row's catalogue lists the old files again, unchanged: they must survive, and a
    // failed run must leave the folder as it was.
    const QByteArray kept = entry("keep.txt", "text/plain", "kept") + entry("pic.png", "image/png", "old picture");
    const QMap<QString, QByteArray> old{{"keep.txt", "kept"}, {"pic.png", "old picture"}};
    const QByteArray asset = "abcd";
    const QByteArray assetEntry = entry("x.bin", "application/octet-stream", asset);
    const HttpReply assetServed = replyOf(asset);
    const QString folder = QStringLiteral("/pack/");
    const QString json = QStringLiteral("/pack/list.json");
    const auto xml = [](const QByteArray &entries) { return replyOf(catalogue(entries)); };
    // The content after a successful run that brings x.bin in addition to the old files.
    QMap<QString, QByteArray> withAsset = old;
    withAsset.insert(QStringLiteral("x.bin"), asset);

    // Catalogues that do not read to their end list only part of the assets.
    QTest::newRow("cut catalogue") << folder << replyOf(catalogue(kept).left(catalogue(kept).indexOf("<asset path=\"pic.png\"") + 20))
                                   << assetServed << QString() << -902 << old;
    // The entry for pic.png comes after the broken tag. If the error were taken as the end of the
    // list, the picture would seem to have been dropped by the server.
    QTest::newRow("syntax error part-way") << folder << replyOf(catalogue(entry("keep.txt", "text/plain", "kept") + "<asset <<\n"
                                                                          + entry("pic.png", "image/png", "old picture")))
                                           << assetServed << QString() << -902 << old;
    // The first entry is sound and the page follows it, so looking at the start of the reply is
    // not enough to notice the error.
    QTest::newRow("error page after the first entry")
        << folder
        << replyOf("<?xml version=\"1.0\"?>\n<assets version=\"2.0\">\n" + entry("keep.txt", "text/plain", "kept")
                   + "<html><body><h1>502 Bad Gateway</h1></body></html>\n")
        << assetServed << QString() << -902 << old;
    HttpReply dropped = xml(kept + assetEntry);
    // Half of the complete body, computed once the body is in place.
    dropped.dropAfter = dropped.body.size() / 2;
    QTest::newRow("dropped connection") << folder << dropped << assetServed << QString() << AnyFailure << old;

    // Sizes that wrap, lie or cannot be stored.
    QTest::newRow("sizes that wrap when summed")
        << folder
        << xml(kept + "<asset path=\"h1.bin\" type=\"text/plain\" size=\"5000000000000000000\" md5=\"" + md5Hex("h").toLatin1()
               + "\"/><asset path=\"h2.bin\" type=\"text/plain\" size=\"5000000000000000000\" md5=\"" + md5Hex("h").toLatin1()
               + "\"/>")
        << assetServed << QString() << 0 << old;
    // As with the pair above, whose sum of 10^19 exceeds the signed 64-bit limit of about 9.22 *
    // 10^18, the entry is refused and the run succeeds with the old files. The MD5 belongs to
    // "abcd", which is 4 bytes long, so just the sign is wrong.
    QTest::newRow("negative size") << folder
                                   << xml(kept + "<asset path=\"n.bin\" type=\"text/plain\" size=\"-4\" md5=\""
                                          + md5Hex("abcd").toLatin1() + "\"/>")
                                   << assetServed << QString() << 0 << old;
    QByteArray terabytes;
    // Each entry has exactly the largest size allowed for one asset, so none is refused by itself.
    // It is the sum of the ten that fails against the free space.
    for (int i = 0; i < 10; ++i) {
        terabytes += "<asset path=\"t" + QByteArray::number(i) + ".bin\" type=\"text/plain\" size=\""
            + QByteArray::number(XArchive::MaxAssetSize) + "\" md5=\"" + md5Hex("t").toLatin1() + "\"/>";
    }
    QTest::newRow("more than the volume holds") << folder << xml(kept + terabytes) << assetServed << QString() << -904 << old;
    // The header gives 2^63 - 1, the largest signed 64-bit value, so adding anything to it would
    // overflow. The catalogue declares 4 bytes.
    QTest::newRow("absurd content-length")
        << folder << xml(kept + assetEntry)
        << withHeaders(assetServed, {{"Content-Length", "9223372036854775807"}}) << QString() << -902 << old;
    // The range 0-3 fits the four bytes sent; only the total is absurd. Status 206 goes with it
    // because Content-Range describes a partial reply.
    HttpReply ranged = withHeaders(assetServed, {{"Content-Range", "bytes 0-3/9223372036854775807"}});
    ranged.status = 206;
    QTest::newRow("content-range total near the end of 64 bits") << folder << xml(kept + assetEntry) << ranged << QString()
                                                                  << -902 << old;
    // The range spans four bytes but crosses 2^63, and the total of twenty digits does not fit
    // even an unsigned 64-bit number.
    HttpReply beyond = withHeaders(assetServed, {{"Content-Range", "bytes 9223372036854775806-9223372036854775809/99999999999999999999"}});
    beyond.status = 206;
    QTest::newRow("content-range beyond 64 bits") << folder << xml(kept + assetEntry) << beyond << QString() << -902 << old;
    // The body begins with the right four bytes, so cutting it to the declared size would give a
    // matching MD5. The row demands a failure all the same.
    QTest::newRow("body longer than declared") << folder << xml(kept + assetEntry)
                                               << replyOf(asset + QByteArray(4 * 1024 * 1024, 'x')) << QString() << -902
                                               << old;
    // The same excess without a length announced ahead, so it has to be noticed from the bytes
    // received.
    QTest::newRow("chunked body longer than declared") << folder << xml(kept + assetEntry)
                                                       << chunkedOf(asset + QByteArray(4 * 1024 * 1024, 'x')) << QString()
                                                       << -902 << old;

    // Catalogues too large to hold.
    QTest::newRow("catalogue beyond its bound")
        << folder << chunkedOf(catalogue(kept + QByteArray(XArchiveDownload::MaxCatalogSize, ' '))) << assetServed
        << QString() << -902 << old;
    QByteArray many;
    // Together with the two entries in kept, this gives two more than the bound.
    for (qsizetype i = 0; i < XArchiveDownload::MaxCatalogEntries; ++i)
        many += "<asset path=\"e" + QByteArray::number(i) + "\"/>";
    QTest::newRow("more entries than the bound") << folder << xml(kept + many) << assetServed << QString() << -902 << old;

    // Names no file can hold, or that show as others: refused, the rest goes on.
    const QByteArray jsonKept = jsonEntry("keep.txt", "text/plain", "kept") + "," + jsonEntry("pic.png", "image/png", "old picture");
    // The escapes decode to half of a surrogate pair each, which has no valid UTF-8 form. JSON can
    // spell them, while XML does not allow such characters at all.
    QTest::newRow("lone surrogates")
        << json
        << replyOf("[" + jsonKept + ",{\"path\":\"a\\ud800.bin\",\"download_url\":\"@/pack/x.bin\"},"
                   + "{\"path\":\"a\\udc01.bin\",\"download_url\":\"@/pack/x.bin\"}," + jsonEntry("x.bin", "application/octet-stream", asset) + "]")
        << assetServed << QString() << 0 << withAsset;
    // U+202E reverses the display order of the text after it, so the name shown differs from the
    // name stored. The source is x.bin, which is served, so the name is the sole reason for
    // refusing the entry.
    QTest::newRow("bidirectional override") << folder
                                            << xml(kept + entry(QStringLiteral("gpj.\u202Eexe"), "text/plain", asset, "source=\"x.bin\"")
                                                   + assetEntry)
                                            << assetServed << QString() << 0 << withAsset;

    // Entries without a source stand for a file already in the folder.
    QTest::newRow("no source, no file") << json
                                        << replyOf("[" + jsonKept + "," + jsonEntry("ghost.txt", "text/plain", "boo", false) + "]")
                                        << assetServed << QString() << -903 << old;
    QMap<QString, QByteArray> withExtra = old;
    withExtra.insert(QStringLiteral("extra.png"), "extra picture");
    // The set-up step puts the file in the archive folder with the declared content. The result is
    // read through resolveLocalFile(), so the test does not fix in which of the two folders it
    // ends up.
    QTest::newRow("no source, file there") << json
                                           << replyOf("[" + jsonKept + "," + jsonEntry("extra.png", "image/png", "extra picture", false) + "]")
                                           << assetServed << "extra picture" << 0 << withExtra;

    // Pictures without an MD5 have no name in the shared folder.
    QMap<QString, QByteArray> pictures = old;
    pictures.insert(QStringLiteral("p1.png"), "first");
    pictures.insert(QStringLiteral("p2.png"), "second");
    // With no MD5, a name made of MD5 and suffix would be ".png" for both, and one picture would
    // take the other's place. Their contents differ, so such a collision would show. The sizes are
    // the lengths of "first" and "second".
    QTest::newRow("pictures without an md5")
        << folder
        << xml(kept + "<asset path=\"p1.png\" type=\"image/png\" size=\"5\"/><asset path=\"p2.png\" type=\"image/png\" size=\"6\"/>")
        << assetServed << QString() << 0 << pictures;

    QTest::newRow("catalogue that cannot be written") << folder << xml(kept + assetEntry) << assetServed
                                                      << "unwritable catalogue" << -903 << old;
}

void tst_ArchiveDownload::hostileServers()
{
    QFETCH(QString, catalogueUrl);
    QFETCH(HttpReply, catalogueReply);
    QFETCH(HttpReply, assetReply);
    QFETCH(QString, setup);
    QFETCH(int, error);
    QFETCH(FileContents, expected);

    // A first, sound run gives the folder its old files.
    serve(catalogue(entry("keep.txt", "text/plain", "kept") + entry("pic.png", "image/png", "old picture")),
          {{"keep.txt", "kept"}, {"pic.png", "old picture"}, {"p1.png", "first"}, {"p2.png", "second"}});
    // One Sync does both runs, so the overshoot checked at the end covers the sound run as well.
    Sync sync(m_policy.get());
    run(sync, m_server.url(QStringLiteral("/pack/")));
    QCOMPARE(sync.failures, {});

    if (setup == QLatin1String("extra picture")) {
        QVERIFY(writeFile(archive(QStringLiteral("extra.png")), "extra picture"));
    } else if (setup == QLatin1String("unwritable catalogue")) {
        // A folder under the catalogue's name keeps a file from being written there even for a
        // user whom file permissions would not stop.
        QVERIFY(QFile::remove(archive(XArchive::CatalogFileName)));
        QVERIFY(QDir().mkpath(archive(XArchive::CatalogFileName)));
    }
    // Taken after the set-up, so extra.png counts as an old file. The stored download is left out
    // because a failing run may replace it.
    QMap<QString, QByteArray> archiveBefore = filesBelow(archive());
    archiveBefore.remove(QStringLiteral(".download.xml"));
    const QMap<QString, QByteArray> sharedBefore = filesBelow(shared());

    QByteArray body = catalogueReply.body;
    catalogueReply.body = body.replace("@", m_server.url(QString()).toString(QUrl::StripTrailingSlash).toUtf8());
    // A folder URL gets the catalogue name appended, just as the download is expected to do; a
    // JSON URL is scripted as it is.
    m_server.script(catalogueUrl.endsWith(u'/') ? (catalogueUrl + XArchive::CatalogFileName).toUtf8() : catalogueUrl.toUtf8(),
                    catalogueReply);
    m_server.script("/pack/x.bin", assetReply);
    run(sync, m_server.url(catalogueUrl));

    if (error == 0) {
        QCOMPARE(sync.failures, {});
        QCOMPARE(sync.completed, 1);
        XArchive written(m_policy.get(), QDir(archive()));
        QVERIFY(written.load(false));
        // Both lists are sorted and compared in full, so an entry that should have been refused
        // fails the row even if its file was never written.
        QCOMPARE(written.paths(), QStringList(expected.keys()));
        for (auto file = expected.cbegin(); file != expected.cend(); ++file)
            QCOMPARE(readFile(written.resolveLocalFile(file.key())), file.value());
    } else {
        QCOMPARE(sync.completed, 0);
        QCOMPARE(sync.failures.size(), 1);
        if (error != AnyFailure)
            QCOMPARE(sync.failures.first().first, error);
        // Every old file is still there as it was (new files may wait beside them).
        const QMap<QString, QByteArray> archiveAfter = filesBelow(archive());
        // Walks the old files only, which lets new ones wait beside them. A file that has vanished
        // yields an empty value and so differs from its old content.
        for (auto file = archiveBefore.cbegin(); file != archiveBefore.cend(); ++file)
            QCOMPARE(archiveAfter.value(file.key()), file.value());
        // The shared folder is compared whole: here a failed run may not even add a file.
        QCOMPARE(filesBelow(shared()), sharedBefore);
    }

    // Whatever happened, the folder's catalogue lists only files that are there.
    XArchive onDisk(m_policy.get(), QDir(archive()));
    // There may be no catalogue to read, as when a folder has taken its name; then there is
    // nothing to check.
    if (onDisk.load(false)) {
        for (const QString &path : onDisk.paths())
            QVERIFY2(QFileInfo::exists(onDisk.resolveLocalFile(path)), qPrintable(path));
    }
    // And nothing much beyond a declared size was taken in: never more than declared, and
    // no file beyond a few bytes for the assets, or the bound for the catalogues.
    QCOMPARE(sync.overshoot, 0);
    for (const QString &root : {archive(), shared()}) {
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            // Dot files hold the downloaded catalogue and may grow to its bound. For the rest 64
            // KiB is ample, while the 4 MiB bodies of the oversized rows would exceed it if they
            // were stored.
            const qint64 bound = files.fileName().startsWith(u'.') ? XArchiveDownload::MaxCatalogSize : SmallFile;
            QVERIFY2(files.fileInfo().size() <= bound, qPrintable(files.filePath()));
        }
    }
}

void tst_ArchiveDownload::folderSwappedForLinkAfterTheChecks_data()
{
    // Two rows, so that both the plain and the sealed way of writing meet the swapped folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("token");

    QTest::newRow("plain file") << QStringLiteral("sub/x.txt") << QString();
    QTest::newRow("sealed file") << QStringLiteral("sub/x.xml") << QStringLiteral("t0k");
}

void tst_ArchiveDownload::folderSwappedForLinkAfterTheChecks()
{
    QFETCH(QString, path);
    QFETCH(QString, token);
    if (!token.isEmpty())
        m_policy->setPrivateToken(token, true);
    serve(catalogue(entry(path, "text/plain", "payload")), {{path, "payload"}});
    // The folder is a true folder while the targets are checked...
    QVERIFY(QDir().mkpath(archive(QStringLiteral("sub"))));
    const QMap<QString, QByteArray> outsideBefore = filesBelow(outside());

    Sync sync(m_policy.get());
    // ...and a link to a folder outside by the time anything is written.
    connect(
        &sync.download, &XArchiveDownload::assetsFound, &sync.download,
        [this] {
            // Runs as a direct connection, inside the emit, so the swap is complete before the
            // download goes on; a queued call could come too late. The folder is renamed first
            // because a link cannot be created under a name that is still taken.
            QDir().rename(archive(QStringLiteral("sub")), archive(QStringLiteral("moved")));
            QFile::link(outside(), archive(QStringLiteral("sub")));
        },
        Qt::DirectConnection);
    run(sync, m_server.url(QStringLiteral("/pack/")));

    QCOMPARE(sync.completed, 0);
    QCOMPARE(sync.failures.size(), 1);
    // The write has to fail as a file access error and must not follow the link to the outside
    // folder.
    QCOMPARE(sync.failures.first().first, int(XFileDownload::FileAccess));
    // Shows that the swap really took place, without which the unchanged outside folder would
    // prove nothing.
    QVERIFY(QFileInfo(archive(QStringLiteral("sub"))).isSymLink());
    QCOMPARE(filesBelow(outside()), outsideBefore);
}

int main(int argc, char **argv)
{
    // Created first and destroyed last, so the environment, the application and the test all run
    // within the isolated home. This order is why main() is written out by hand. The test object
    // follows the application because its server needs one.
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_archivedownload"), QStringLiteral("tst_archivedownload"),
                             QStringLiteral("1.0"));
    QCoreApplication app(argc, argv);
    tst_ArchiveDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archivedownload.moc"
