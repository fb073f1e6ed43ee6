/*
 * Checks the functions of XGoogleHit with fixed times and a fixed sender, so that results can be
 * compared byte by byte. They form a chain: parameters() merges the sender, the caller's props and
 * the back end's fields, line() turns them into one stored line, takeBatch() cuts stored lines
 * into groups, and batchBody() makes a request body of a group. In that last step the creation
 * time in _ becomes the queue time in qt.
 */
#include "XGoogleHit.h"

#include <QTest>
#include <QUrlQuery>

namespace {

using Mapping = QMap<QString, QString>;

XGoogleHit::Sender testSender(const QString &userIdentity = {}, const Mapping &mapping = {})
{
    return {QStringLiteral("UA-1-1"), QStringLiteral("CLIENT"), userIdentity, mapping, QStringLiteral("Serelux"),
            QStringLiteral("1.2.13.0")};
}

// split() on an empty array gives one empty piece, which would count as a hit; the check keeps an
// empty body at zero hits.
QList<QByteArray> hitsOf(const QByteArray &body)
{
    return body.isEmpty() ? QList<QByteArray>() : body.split('\n');
}

} // namespace

class tst_GoogleHits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hitParameters_data();
    void hitParameters();
    void batchBodyCarriesQueueTimes_data();
    void batchBodyCarriesQueueTimes();
    void retriedHitReportsItsWholeQueueTime();
    void batches_data();
    void batches();
};

void tst_GoogleHits::hitParameters_data()
{
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("userIdentity");
    QTest::addColumn<Mapping>("mapping");
    QTest::addColumn<QByteArray>("line");

    // ev needs 64 bits, as this time in milliseconds does not fit an int. The empty el must
    // survive as "el=" and not be dropped.
    const QVariantMap event{{"t", "event"}, {"ec", "timer"}, {"ea", "start"}, {"el", ""}, {"ev", 1700000000123LL}};
    QTest::newRow("event with an empty label")
        << QVariantMap() << event << QString() << Mapping()
        << QByteArray("_=1700000000000&an=Serelux&av=1.2.13.0&cid=CLIENT&ds=app&ea=start&ec=timer&el="
                      "&ev=1700000000123&t=event&tid=UA-1-1&ul=de-CH&v=1\n");
    QTest::newRow("a hit of no type is an event")
        << QVariantMap() << QVariantMap{{"cd", "home"}} << QString() << Mapping()
        << QByteArray("_=1700000000000&an=Serelux&av=1.2.13.0&cd=home&cid=CLIENT&ds=app&t=event&tid=UA-1-1"
                      "&ul=de-CH&v=1\n");
    // Props beat both fields and sender: t=timing wins over the screenview in fields, and cid=OWN
    // pushes out CLIENT.
    QTest::newRow("caller's t and cid replace the back end's")
        << QVariantMap{{"t", "timing"}, {"cid", "OWN"}} << QVariantMap{{"t", "screenview"}} << QString() << Mapping()
        << QByteArray("_=1700000000000&an=Serelux&av=1.2.13.0&cid=OWN&ds=app&t=timing&tid=UA-1-1&ul=de-CH&v=1\n");
    QTest::newRow("caller's values replace defaults")
        << QVariantMap{{"ul", "fr"}, {"an", "Other"}} << QVariantMap() << QString() << Mapping()
        << QByteArray("_=1700000000000&an=Other&av=1.2.13.0&cid=CLIENT&ds=app&t=event&tid=UA-1-1&ul=fr&v=1\n");
    // For uid it is the other way round: the sender's user identity replaces the value in props.
    QTest::newRow("user identity wins as uid")
        << QVariantMap{{"uid", "caller"}} << QVariantMap() << "user" << Mapping()
        << QByteArray("_=1700000000000&an=Serelux&av=1.2.13.0&cid=CLIENT&ds=app&t=event&tid=UA-1-1&uid=user"
                      "&ul=de-CH&v=1\n");
    // Renaming touches keys from props and fields only, so tid and cid keep their names though the
    // mapping lists them. The line is sorted by the new names: ec, now category, stands ahead of
    // cd1.
    QTest::newRow("mapping renames props and fields, never defaults")
        << QVariantMap{{"when", "noon"}} << QVariantMap{{"ec", "c"}} << QString()
        << Mapping{{"when", "cd1"}, {"ec", "category"}, {"tid", "x"}, {"cid", "y"}}
        << QByteArray("_=1700000000000&an=Serelux&av=1.2.13.0&category=c&cd1=noon&cid=CLIENT&ds=app&t=event"
                      "&tid=UA-1-1&ul=de-CH&v=1\n");
}

void tst_GoogleHits::hitParameters()
{
    QFETCH(const QVariantMap, props);
    QFETCH(const QVariantMap, fields);
    QFETCH(const QString, userIdentity);
    QFETCH(const Mapping, mapping);
    QFETCH(const QByteArray, line);

    const QVariantMap parameters = XGoogleHit::parameters(testSender(userIdentity, mapping), props, fields,
                                                          QLocale(QStringLiteral("de_CH")), 1700000000000);
    QCOMPARE(XGoogleHit::line(parameters), line);
}

void tst_GoogleHits::batchBodyCarriesQueueTimes_data()
{
    QTest::addColumn<QList<QByteArray>>("batch");
    QTest::addColumn<QByteArray>("body");

    // qt is the send time minus the creation time: 1700000090000 - 1700000000000 = 90000. It goes
    // to the end of the hit, and _ is taken out wherever it stood.
    QTest::newRow("queue time instead of creation time")
        << QList<QByteArray>{"_=1700000000000&t=event&v=1"} << QByteArray("t=event&v=1&qt=90000");
    QTest::newRow("three hits, two separators, none at the end")
        << QList<QByteArray>{"_=1700000090000&n=1", "n=2&_=1700000080000", "n=%C3%A9%20x&_=1700000000000"}
        << QByteArray("n=1&qt=0\r\nn=2&qt=10000\r\nn=%C3%A9%20x&qt=90000");
    QTest::newRow("empty lines are dropped") << QList<QByteArray>{"", "n=1&_=1700000000000", ""}
                                             << QByteArray("n=1&qt=90000");
    // A missing or unreadable _ counts as 0, so qt becomes the whole send time and the hit is
    // still sent.
    QTest::newRow("a hit without its creation time counts from 0")
        << QList<QByteArray>{"n=1", "n=2&_=soon"} << QByteArray("n=1&qt=1700000090000\r\nn=2&qt=1700000090000");
    QTest::newRow("nothing to send") << QList<QByteArray>{"", ""} << QByteArray();
}

void tst_GoogleHits::batchBodyCarriesQueueTimes()
{
    QFETCH(const QList<QByteArray>, batch);
    QFETCH(const QByteArray, body);

    QCOMPARE(XGoogleHit::batchBody(batch, 1700000090000), body);
}

// One batch is turned into a body twice, as for a second try. Created at 1000, the hit reports
// 91000 - 1000 = 90000 and then 96000 - 1000 = 95000, so the time before the first try is not
// forgotten. This needs the stored line to keep its _ when a body is made from it.
void tst_GoogleHits::retriedHitReportsItsWholeQueueTime()
{
    // chopped(1) takes off the newline that line() adds, since batch entries carry none.
    const QList<QByteArray> batch{XGoogleHit::line(XGoogleHit::parameters(testSender(), {}, {}, QLocale::c(), 1000))
                                      .chopped(1)};
    const QList<QByteArray> first = hitsOf(XGoogleHit::batchBody(batch, 91000));
    const QList<QByteArray> retried = hitsOf(XGoogleHit::batchBody(batch, 96000));
    QCOMPARE(first.size(), 1);
    QCOMPARE(QUrlQuery(QString::fromUtf8(first[0])).queryItemValue(QStringLiteral("qt")), QStringLiteral("90000"));
    QCOMPARE(QUrlQuery(QString::fromUtf8(retried[0])).queryItemValue(QStringLiteral("qt")), QStringLiteral("95000"));
    QVERIFY(!QUrlQuery(QString::fromUtf8(retried[0])).hasQueryItem(QStringLiteral("_")));
}

void tst_GoogleHits::batches_data()
{
    QTest::addColumn<QList<qsizetype>>("lengths");
    QTest::addColumn<QList<qsizetype>>("batchSizes");

    // 45 hits of 100 bytes stay far below the size limit, so the count limit of 20 does the
    // cutting: 20 + 20 + 5.
    QTest::newRow("45 small hits") << QList<qsizetype>(45, 100) << QList<qsizetype>{20, 20, 5};
    // Two lines make 12000 bytes and a third would make 18000, so it opens the next batch, which
    // also takes the last 10 bytes.
    QTest::newRow("stops before the line that would overflow")
        << QList<qsizetype>{6000, 6000, 6000, 10} << QList<qsizetype>{2, 2};
    // 15990 + 10 = 16000 bytes still go together; the single byte after them does not fit.
    QTest::newRow("exactly up to the size") << QList<qsizetype>{15990, 10, 1} << QList<qsizetype>{2, 1};
}

void tst_GoogleHits::batches()
{
    QFETCH(const QList<qsizetype>, lengths);
    QFETCH(const QList<qsizetype>, batchSizes);

    QList<QByteArray> pending;
    for (const qsizetype length : lengths)
        pending.append(QByteArray(length, 'x'));
    QList<qsizetype> sizes;
    // takeBatch() removes from pending what it returns. The loop ends only because each call takes
    // at least one line.
    while (!pending.isEmpty())
        sizes.append(XGoogleHit::takeBatch(pending, XGoogleHit::Limits).size());
    QCOMPARE(sizes, batchSizes);
}

QTEST_GUILESS_MAIN(tst_GoogleHits)
#include "tst_googlehits.moc"
