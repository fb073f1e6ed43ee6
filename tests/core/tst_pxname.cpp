/*
 * Checks the form and length of generated names and UUIDs, and that repeated draws differ.
 * makeName is tested with given bytes, so its results are exact; makeUuid and makeUniqueName give
 * new results per call and are matched against patterns instead. The short unique names are also
 * drawn on several threads at once and then compared on the main thread.
 */
#include "PX.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <thread>
#include <vector>

class tst_PXName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makeName_data();
    void makeName();
    void makeNameLength_data();
    void makeNameLength();
    void makeUuid();
    void shortUniqueNames();
    void universalUniqueNames();
};

void tst_PXName::makeName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QByteArray() << "";
    QTest::newRow("zero byte") << QByteArray(1, '\0') << "A";
    QTest::newRow("1 2 3") << QByteArray("\x01\x02\x03", 3) << "B9v0";
}

void tst_PXName::makeName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(PX::makeName(bytes), expected);
}

void tst_PXName::makeNameLength_data()
{
    // The rows fit bytes * 4 / 3 rounded down: 7 bytes give 9 characters and 16 give 21.
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("length");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("7") << 7 << 9;
    QTest::newRow("16") << 16 << 21;
}

void tst_PXName::makeNameLength()
{
    QFETCH(int, bytes);
    QFETCH(int, length);
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][0-9A-Za-z]*$"));
    // Extreme fill bytes show that the length depends on the byte count alone: zero bytes must not
    // shorten the name, nor may bytes above 127 upset the digits where char is signed.
    for (const char fill : {'\0', '\x7f', '\xff'}) {
        const QString name = PX::makeName(QByteArray(bytes, fill));
        QCOMPARE(name.size(), length);
        QVERIFY2(identifier.match(name).hasMatch(), qPrintable(name));
    }
}

void tst_PXName::makeUuid()
{
    // The fixed 4 marks a version 4 UUID, and 8, 9, A or B its variant.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    const QString first = PX::makeUuid();
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(PX::makeUuid() != first);
}

void tst_PXName::shortUniqueNames()
{
    // Names drawn on several threads at once never repeat. Plain threads: their start and
    // join order the lists for the sanitizer, which cannot see inside Qt's thread pool.
    QList<QStringList> drawn(4);
    std::vector<std::thread> threads;
    // The four lists exist before any thread starts, and each thread appends to its own, so the
    // lists need no lock. The captured reference names the list element, which outlives the loop
    // pass.
    for (QStringList &names : drawn) {
        threads.emplace_back([&names] {
            for (int i = 0; i < 500; ++i)
                names.append(PX::makeUniqueName(false));
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    // Nine characters, the length makeName gives for 7 bytes; the universal form below has 21, as
    // for 16 bytes.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z][0-9A-Za-z]{8}$"));
    // One set across all 2000 names catches repeats between threads as well as within one.
    QSet<QString> seen;
    for (const QStringList &names : std::as_const(drawn)) {
        for (const QString &name : names) {
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
}

void tst_PXName::universalUniqueNames()
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z][0-9A-Za-z]{20}$"));
    const QString first = PX::makeUniqueName(true);
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(PX::makeUniqueName(true) != first);
}

QTEST_APPLESS_MAIN(tst_PXName)
#include "tst_pxname.moc"
