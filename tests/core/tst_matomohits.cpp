/*
 * These tests check the two building blocks below the analytics service without a network or a
 * running service. XMatomoHit merges defaults, fields and the caller's props into one encoded line
 * and cuts pending lines into batches; XMatomoHitFile appends lines to disk, hands the file over
 * for upload by renaming it, and rewrites what is left. The two meet in the line format: a loaded
 * file ends with an empty entry, which takeBatch() counts like any other line and requests()
 * leaves out. The file tests each use their own subfolder of one temporary folder, so they do not
 * disturb each other.
 */
#include "LogCapture.h"
#include "XMatomoHit.h"
#include "XMatomoHitFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Mapping = QMap<QString, QString>;

QByteArray lineOfLength(qsizetype length)
{
    return QByteArray(length, 'x');
}

} // namespace

class tst_MatomoHits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hitParameters_data();
    void hitParameters();
    void requestsDropEmptyLines();
    void batches_data();
    void batches();

    void hitsSurviveARestart();
    void leftOldFileComesFirst();
    void unopenableFileLosesOnlyThatLine();
    void rewriteKeepsTheLinesLeft();

private:
    QTemporaryDir m_home;
};

void tst_MatomoHits::hitParameters_data()
{
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("userIdentity");
    QTest::addColumn<Mapping>("mapping");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("line");

    // The expected lines follow the key order of QVariantMap, not the order of insertion. '_'
    // sorts before the small letters, so _id comes first.
    const QVariantMap event{{"e_c", "timer"}, {"e_a", "start"}, {"e_n", "button"}, {"e_v", 1700000000123LL}};
    // These three sort next to each other, after the e_ keys and before uid, so they can be shared
    // as one piece. cdt and country sort earlier and are written out in each row.
    const QByteArray defaults = "idsite=20&lang=de-CH&rec=1";

    QTest::newRow("defaults and fields")
        << QVariantMap() << event << QString() << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&e_a=start&e_c=timer&e_n=button&e_v=1700000000123&" + defaults + '\n';
    QTest::newRow("caller's cdt and country replace the defaults")
        << QVariantMap{{"cdt", 1700000000}, {"country", "cn"}} << event << QString() << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000000&country=cn&e_a=start&e_c=timer&e_n=button&e_v=1700000000123&" + defaults + '\n';
    QTest::newRow("caller's empty e_n suppresses the description")
        << QVariantMap{{"e_n", QString()}} << event << QString() << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&e_a=start&e_c=timer&e_n=&e_v=1700000000123&" + defaults + '\n';
    // A null value still replaces the field: e_v goes out empty and does not fall back to
    // 1700000000123.
    QTest::newRow("caller's null value goes out empty")
        << QVariantMap{{"e_v", QVariant()}} << event << QString() << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&e_a=start&e_c=timer&e_n=button&e_v=&" + defaults + '\n';
    // The one case where the caller loses: uid from the props gives way to the sender's user
    // identity.
    QTest::newRow("user identity wins as uid")
        << QVariantMap{{"uid", "caller"}} << QVariantMap{{"e_c", "c"}} << "user" << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&e_c=c&" + defaults + "&uid=user\n";
    QTest::newRow("caller's uid stands without a user identity")
        << QVariantMap{{"uid", "caller"}} << QVariantMap() << QString() << Mapping() << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&" + defaults + "&uid=caller\n";
    QTest::newRow("caller's _id stands")
        << QVariantMap{{"_id", "OWN"}} << QVariantMap() << QString() << Mapping() << "de_CH"
        << "_id=OWN&cdt=1700000999&country=ch&" + defaults + '\n';
    // The "C" locale has a language but no territory, so the country parameter is left out instead
    // of being sent empty.
    QTest::newRow("locale without territory gives no country")
        << QVariantMap() << QVariantMap() << QString() << Mapping() << "C"
        << QByteArray("_id=ABC&cdt=1700000999&idsite=20&lang=en&rec=1\n");
    // Renaming comes before sorting, so category lands ahead of cdt. The entries for uid, _id and
    // rec have no effect, because those values come from the sender and the defaults.
    QTest::newRow("mapping renames props and fields, never defaults")
        << QVariantMap{{"when", "2026-12-16 11:00:00"}} << QVariantMap{{"e_c", "c"}} << "user"
        << Mapping{{"when", "dimension12"}, {"e_c", "category"}, {"uid", "user"}, {"_id", "id"}, {"rec", "r"}}
        << "de_CH"
        << "_id=ABC&category=c&cdt=1700000999&country=ch&dimension12=2026-12-16%2011%3A00%3A00&" + defaults
               + "&uid=user\n";
    // The é becomes its two UTF-8 bytes, %C3%A9, while ~ - . _ stay as they are.
    QTest::newRow("values are percent-encoded as UTF-8")
        << QVariantMap{{"x", QString::fromUtf8("a b+c&d=é~-._/?#")}} << QVariantMap() << QString() << Mapping()
        << "de_CH"
        << "_id=ABC&cdt=1700000999&country=ch&" + defaults + "&x=a%20b%2Bc%26d%3D%C3%A9~-._%2F%3F%23\n";
}

void tst_MatomoHits::hitParameters()
{
    QFETCH(const QVariantMap, props);
    QFETCH(const QVariantMap, fields);
    QFETCH(const QString, userIdentity);
    // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(const Mapping, mapping);
    QFETCH(const QString, locale);
    QFETCH(const QByteArray, line);

    const XMatomoHit::Sender sender{QStringLiteral("20"), QStringLiteral("ABC"), userIdentity, mapping};
    // The creation time is passed in, which makes cdt predictable.
    const QVariantMap parameters = XMatomoHit::parameters(sender, props, fields, QLocale(locale), 1700000999);
    QCOMPARE(XMatomoHit::line(parameters), line);
}

void tst_MatomoHits::requestsDropEmptyLines()
{
    const QList<QByteArray> batch{"a=1&b=x%20y", "", "c=%C3%A9&e_n=", ""};
    // The lines are already encoded and must not be encoded again. The extra parentheses keep the
    // commas of the list from splitting the macro's arguments.
    QCOMPARE(XMatomoHit::requests(batch), (QJsonArray{"?a=1&b=x%20y", "?c=%C3%A9&e_n="}));
}

void tst_MatomoHits::batches_data()
{
    QTest::addColumn<QList<qsizetype>>("lengths");
    QTest::addColumn<qsizetype>("taken");

    const qsizetype limit = XMatomoHit::MaxBatchBytes;
    QTest::newRow("ten lines at most") << QList<qsizetype>(26, 100) << qsizetype(10);
    // The empty line counts as one of the three taken.
    QTest::newRow("fewer lines than a batch") << QList<qsizetype>{100, 100, 0} << qsizetype(3);
    // Two lines make 80000 bytes, a third would make 120000. The last line of 10 bytes would still
    // fit but is not pulled forward, so hits keep their order.
    QTest::newRow("stops before the line that would overflow")
        << QList<qsizetype>{40000, 40000, 40000, 10} << qsizetype(2);
    QTest::newRow("a line of the whole size") << QList<qsizetype>{limit, 1} << qsizetype(1);
    // limit - 10 plus 10 is exactly the limit and still fits; the next single byte does not. Only
    // the lines themselves count, without separators.
    QTest::newRow("exactly up to the size") << QList<qsizetype>{limit - 10, 10, 1} << qsizetype(2);
    // An empty batch with lines still pending means that the first line can never be sent. The
    // caller has to drop it, or it would block all lines behind it.
    QTest::newRow("a line above the size joins no batch") << QList<qsizetype>{limit + 1, 1} << qsizetype(0);
}

void tst_MatomoHits::batches()
{
    QFETCH(const QList<qsizetype>, lengths);
    QFETCH(const qsizetype, taken);

    QList<QByteArray> pending;
    for (const qsizetype length : lengths)
        pending.append(lineOfLength(length));
    // takeBatch() removes what it returns from the list it is given, so the full list is copied
    // beforehand.
    const QList<QByteArray> all = pending;

    const QList<QByteArray> batch = XMatomoHit::takeBatch(pending);
    QCOMPARE(batch, all.mid(0, taken));
    QCOMPARE(pending, all.mid(taken));
}

void tst_MatomoHits::hitsSurviveARestart()
{
    // The subfolder does not exist yet, so append() has to create it.
    const QString path = m_home.filePath(QStringLiteral("restart/MatomoAnalytics.log"));
    {
        XMatomoHitFile file(path);
        file.append("a=1\n");
        file.append("a=2\n");
    }
    XMatomoHitFile file(path);
    file.append("a=3\n");

    const QString taken = file.take();
    QCOMPARE(taken, path + QStringLiteral(".old"));
    QVERIFY(!QFile::exists(path));
    // The line end after the last hit yields the empty last entry.
    QCOMPARE(XMatomoHitFile::load(taken), (QList<QByteArray>{"a=1", "a=2", "a=3", ""}));

    // New hits go to a new file of the old name meanwhile.
    file.append("a=4\n");
    QCOMPARE(XMatomoHitFile::load(path), (QList<QByteArray>{"a=4", ""}));
}

void tst_MatomoHits::leftOldFileComesFirst()
{
    const QString path = m_home.filePath(QStringLiteral("left/MatomoAnalytics.log"));
    XMatomoHitFile file(path);
    // With neither file there, the result is an empty path.
    QCOMPARE(file.take(), QString());

    file.append("new=1\n");
    QVERIFY(XMatomoHitFile::rewrite(file.oldPath(), {"old=1"}));
    // A left old file is handed out as it is, and the current file is not renamed over it, since
    // that would lose the older hits.
    QCOMPARE(file.take(), file.oldPath());
    QCOMPARE(XMatomoHitFile::load(file.oldPath()), (QList<QByteArray>{"old=1", ""}));
    QCOMPARE(XMatomoHitFile::load(path), (QList<QByteArray>{"new=1", ""}));

    QVERIFY(QFile::remove(file.oldPath()));
    // With the old file gone, the same call now renames the current one.
    QCOMPARE(file.take(), file.oldPath());
    QCOMPARE(XMatomoHitFile::load(file.oldPath()), (QList<QByteArray>{"new=1", ""}));
}

void tst_MatomoHits::unopenableFileLosesOnlyThatLine()
{
    const QString folder = m_home.filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MatomoAnalytics.log");
    // A folder where the file should be cannot be opened for writing.
    QVERIFY(QDir().mkpath(path));

    XMatomoHitFile file(path);
    {
        SereluxTest::LogCapture log;
        file.append("lost=1\n");
        QCOMPARE(log.messages(QStringLiteral("[FAIL] can't open analytics file:")).size(), 1);
    }

    QVERIFY(QDir(path).removeRecursively());
    // The same object succeeds once the folder is out of the way: a failed open costs the line
    // being written but leaves no lasting error state.
    file.append("kept=1\n");
    QCOMPARE(XMatomoHitFile::load(path), (QList<QByteArray>{"kept=1", ""}));
}

void tst_MatomoHits::rewriteKeepsTheLinesLeft()
{
    const QString path = m_home.filePath(QStringLiteral("rewrite/MatomoAnalytics.log.old"));
    QVERIFY(XMatomoHitFile::rewrite(path, {"a=1", "a=2", "a=3"}));
    // The shorter list replaces the content instead of being added to it. The trailing empty
    // entry, as load() returns it, must not grow into a blank line, so loaded lines can be written
    // back unchanged.
    QVERIFY(XMatomoHitFile::rewrite(path, {"a=3", ""}));
    QCOMPARE(XMatomoHitFile::load(path), (QList<QByteArray>{"a=3", ""}));
}

QTEST_GUILESS_MAIN(tst_MatomoHits)
#include "tst_matomohits.moc"
