/*
 * Checks how XLottiePass::at turns a travelled time and a direction into an offset and an end
 * flag, by running one test per table row over a range fixed at 1000 ms.
 */
#include "XLottiePass.h"

#include <QTest>

class TestLottiePass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offsetAndEnd_data();
    void offsetAndEnd();
};

void TestLottiePass::offsetAndEnd_data()
{
    QTest::addColumn<qint64>("travelled");
    QTest::addColumn<int>("direction");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("ended");

    // A range of 1000 ms.
    QTest::newRow("forward, at the start") << qint64(0) << 1 << qint64(0) << false;
    QTest::newRow("forward, within") << qint64(400) << 1 << qint64(400) << false;
    // Going forward, the end is exclusive: 1000 already ends the pass and wraps to 1000 - 1000 =
    // 0.
    QTest::newRow("forward, at the end") << qint64(1000) << 1 << qint64(0) << true;
    QTest::newRow("forward, past the end") << qint64(1030) << 1 << qint64(30) << true;
    QTest::newRow("reverse, at the end where it begins") << qint64(1000) << -1 << qint64(1000) << false;
    QTest::newRow("reverse, within") << qint64(400) << -1 << qint64(400) << false;
    // In reverse, 0 still belongs to the pass. It ends below that, so -30 wraps to 1000 - 30 =
    // 970.
    QTest::newRow("reverse, exactly at the start") << qint64(0) << -1 << qint64(0) << false;
    QTest::newRow("reverse, past the start") << qint64(-30) << -1 << qint64(970) << true;
}

void TestLottiePass::offsetAndEnd()
{
    QFETCH(qint64, travelled);
    QFETCH(int, direction);
    QFETCH(qint64, offset);
    QFETCH(bool, ended);
    const XLottiePass pass = XLottiePass::at(travelled, 1000, direction);
    QCOMPARE(pass.offset, offset);
    QCOMPARE(pass.ended, ended);
}

QTEST_APPLESS_MAIN(TestLottiePass)

#include "tst_lottiepass.moc"
