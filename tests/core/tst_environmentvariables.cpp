/*
 * Checks how environment documents are read into a table of keys and values, how one of several
 * forms of a key is chosen, and how version numbers and integer codes convert into each other.
 * Most tests are table-driven: a slot ending in _data supplies rows, and the slot of the same name
 * runs once for each row with a fresh table. Documents are mostly passed as bytes, but unreadable
 * and faulty files go through a real path, because the warning has to name it. The tests share
 * nothing that changes, so their order does not matter.
 */
#include "LogCapture.h"
#include "TestFiles.h"
#include "XEnvironment.h"
#include "XEnvironmentVariables.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// These strings return in the keys that the device choice rows expect: k.Acme.M1 joins the first
// two and k.linux.x86_64 the last two. A change here needs the same change there.
const XEnvironmentDevice Device{QStringLiteral("Acme"), QStringLiteral("M1"), QStringLiteral("linux"),
                                QStringLiteral("x86_64")};

// The options go in unescaped, so a case can pass nested or badly formed markup straight through
// to the parser.
QByteArray document(const QByteArray &options)
{
    return "<?xml version=\"1.0\"?>\n<environment>" + options + "</environment>\n";
}

using Table = QList<QPair<QString, QString>>;

} // namespace

// Qt Test runs the private slots as tests in the order declared, apart from the _data ones, which
// it calls to get the rows for their partner.
class TestEnvironmentVariables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documentForms_data();
    void documentForms();
    void laterDocumentsOverrideKeysTheyHold();
    void missingDocumentIsSkipped();
    void faultyFileIsReportedOnce_data();
    void faultyFileIsReportedOnce();
    void choice_data();
    void choice();
    void deviceChoiceTriesTheMostSpecificFormFirst_data();
    void deviceChoiceTriesTheMostSpecificFormFirst();
    void writtenValuesKeepTheirType();
    void versionCodes_data();
    void versionCodes();
    void versionOfCode_data();
    void versionOfCode();
};

void TestEnvironmentVariables::documentForms_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Table>("expected");
    QTest::addColumn<QStringList>("absent");

    // Space is cut at both ends but kept inside the text: two spaces, "x y" and a line break
    // become "x y".
    QTest::newRow("trimmed text") << document("<option key=\"k\">  x y\n</option>")
                                  << Table{{"k", "x y"}} << QStringList{};
    // The option lies two levels down under a root named x and is still found. The element named
    // other also has a key attribute, yet o must stay absent, because the element name decides.
    QTest::newRow("any depth, any root, comments ignored")
        << QByteArray("<x><!-- c --><group><option key=\"deep\">1</option></group><other key=\"o\">2</other></x>")
        << Table{{"deep", "1"}} << QStringList{QStringLiteral("o")};
    // An option without the attribute is stored under the empty string rather than dropped.
    QTest::newRow("no key attribute: the empty name") << document("<option>v</option>")
                                                      << Table{{"", "v"}} << QStringList{};
    // The key must exist with an empty value, which is not the same as being absent.
    QTest::newRow("empty option") << document("<option key=\"e\"/>") << Table{{"e", ""}} << QStringList{};
    QTest::newRow("element name is case-sensitive") << document("<Option key=\"k\">v</Option>") << Table{}
                                                    << QStringList{QStringLiteral("k")};
    QTest::newRow("repeated key: the last one wins")
        << document("<option key=\"k\">1</option><option key=\"k\">2</option>") << Table{{"k", "2"}}
        << QStringList{};
    // The end tag "optio" does not match, so parsing breaks inside b. Entry a was complete by then
    // and stays, while c is never reached. Entry b is in neither list, so this row leaves open
    // what becomes of it.
    QTest::newRow("malformed: entries before the error stay")
        << QByteArray("<environment><option key=\"a\">1</option><option key=\"b\">2</optio><option key=\"c\">3</option>")
        << Table{{"a", "1"}} << QStringList{QStringLiteral("c")};
    // Reading ends at the child element, not just for this option but for the whole document:
    // "later" is well formed and still absent.
    QTest::newRow("child element: text before it kept, the rest not read")
        << document("<option key=\"a\">before<b/>after</option><option key=\"later\">x</option>")
        << Table{{"a", "before"}} << QStringList{QStringLiteral("later")};
}

void TestEnvironmentVariables::documentForms()
{
    QFETCH(QByteArray, xml);
    QFETCH(Table, expected);
    QFETCH(QStringList, absent);

    XEnvironmentVariables table;
    table.loadDocument(xml);
    for (const auto &[key, value] : expected) {
        // Presence is checked first and names the key on failure; the comparison after it would
        // show two values without saying which key they belong to.
        QVERIFY2(table.contains(key), qPrintable(key));
        QCOMPARE(table.value(key), QVariant(value));
    }
    for (const QString &key : absent)
        QVERIFY2(!table.contains(key), qPrintable(key));
}

// Loading adds to the table instead of clearing it. The second document holds "shared" alone, so
// that key changes to "second" while "own" keeps its value from the first.
void TestEnvironmentVariables::laterDocumentsOverrideKeysTheyHold()
{
    XEnvironmentVariables table;
    table.loadDocument(document("<option key=\"shared\">first</option><option key=\"own\">first</option>"));
    table.loadDocument(document("<option key=\"shared\">second</option>"));
    QCOMPARE(table.value(QStringLiteral("shared")), QVariant(QStringLiteral("second")));
    QCOMPARE(table.value(QStringLiteral("own")), QVariant(QStringLiteral("first")));
}

// Neither a path that does not exist nor one that cannot be read may disturb the entries already
// in the table.
void TestEnvironmentVariables::missingDocumentIsSkipped()
{
    QTemporaryDir dir;
    XEnvironmentVariables table;
    table.setValue(QStringLiteral("k"), QStringLiteral("kept"));
    table.load(dir.filePath(QStringLiteral("missing.env")));
    table.load(dir.path()); // a folder cannot be read as a document
    QCOMPARE(table.value(QStringLiteral("k")), QVariant(QStringLiteral("kept")));
}

void TestEnvironmentVariables::faultyFileIsReportedOnce_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("where");

    // The faulty end tag stands on the third line of the text. The expected string stops after the
    // word "column", so the exact column is left open.
    QTest::newRow("malformed element") << QByteArray("<environment>\n<option key=\"a\">1</option>\n"
                                                     "  <option key=\"b\">2</optio>\n<option key=\"c\">3</option>")
                                       << QStringLiteral("line 3, column");
    // A value far beyond the bound: the keys before it are read, quickly, and the cut is told.
    QTest::newRow("larger than the bound")
        << QByteArray("<environment><option key=\"a\">1</option><option key=\"huge\">")
               + QByteArray(32 * 1024 * 1024, 'x') + QByteArray("</option><option key=\"c\">3</option></environment>")
        << QStringLiteral("larger than");
}

// Both rows have a before the fault and c after it, so the same checks fit both: a is read, c is
// not, and there is one warning with the path and the place.
void TestEnvironmentVariables::faultyFileIsReportedOnce()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, where);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Serelux.env"));
    QVERIFY(SereluxTest::writeFile(path, xml));

    // The capture has to exist before load runs, or the warning would pass unrecorded.
    SereluxTest::LogCapture log;
    XEnvironmentVariables table;
    table.load(path);
    QCOMPARE(table.value(QStringLiteral("a")), QVariant(QStringLiteral("1")));
    QVERIFY(!table.contains(QStringLiteral("huge")));
    QVERIFY(!table.contains(QStringLiteral("c")));
    const QStringList warnings = log.messages();
    // A failed comparison returns from the test, so first() below is not reached with an empty
    // list.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(path) && warnings.first().contains(where), qPrintable(warnings.first()));
}

void TestEnvironmentVariables::choice_data()
{
    QTest::addColumn<Table>("variables");
    QTest::addColumn<QVariant>("expected");

    const QPair<QString, QString> plain{"ota.api", "plain"};
    const QPair<QString, QString> china{"ota.api.china", "cn"};
    const QPair<QString, QString> staging{"ota.api.world.staging", "staging"};
    // The value of server.location is joined to the key with a dot: ota.api and china give
    // ota.api.china, whose value is "cn". The plain form is there too and loses.
    QTest::newRow("selected form") << Table{{"server.location", "china"}, plain, china} << QVariant("cn");
    // A selector that itself contains a dot is used whole and leads to ota.api.world.staging.
    QTest::newRow("dotted selector") << Table{{"server.location", "world.staging"}, plain, staging}
                                     << QVariant("staging");
    // Without a selector the china form is ignored although it is in the table.
    QTest::newRow("no select key") << Table{plain, china} << QVariant("plain");
    QTest::newRow("no selected form") << Table{{"server.location", "china"}, plain} << QVariant("plain");
    // With neither form present the result is an invalid QVariant, which callers can tell from an
    // empty string.
    QTest::newRow("nothing") << Table{{"server.location", "china"}} << QVariant();
}

void TestEnvironmentVariables::choice()
{
    QFETCH(Table, variables);
    QFETCH(QVariant, expected);

    XEnvironmentVariables table;
    for (const auto &[key, value] : variables)
        table.setValue(key, value);
    QCOMPARE(table.choice(QStringLiteral("ota.api"), QStringLiteral("server.location")), expected);
}

void TestEnvironmentVariables::deviceChoiceTriesTheMostSpecificFormFirst_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    // Each row drops the winner of the row before it.
    const QStringList order{QStringLiteral("k.Acme.M1"), QStringLiteral("k.a.b.c"), QStringLiteral("k.a.b"),
                            QStringLiteral("k.a"), QStringLiteral("k.linux.x86_64"), QStringLiteral("k.linux"),
                            QStringLiteral("k")};
    // Row 0 has all seven keys and expects k.Acme.M1. Row 3 has k.a, k.linux.x86_64, k.linux and
    // k, and expects k.a. The last row is left with the plain k.
    for (qsizetype i = 0; i < order.size(); ++i)
        QTest::newRow(qPrintable(order.at(i))) << order.mid(i) << order.at(i);
    // The empty string stands for "no valid result" here; the test turns it into a check of
    // isValid().
    QTest::newRow("none") << QStringList{} << QString();
}

void TestEnvironmentVariables::deviceChoiceTriesTheMostSpecificFormFirst()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);

    XEnvironmentVariables table;
    // This entry is the source of the a.b.c forms: its value is appended to the key and then
    // shortened from the right, giving k.a.b.c, k.a.b and k.a. It is set in each row, including
    // "none".
    table.setValue(QStringLiteral("soc.Acme.M1"), QStringLiteral("a.b.c"));
    // Each key has its own name as its value, so the value returned tells which form won.
    for (const QString &key : present)
        table.setValue(key, key);
    const QVariant chosen = table.deviceChoice(QStringLiteral("k"), Device);
    QCOMPARE(chosen.isValid(), !expected.isEmpty());
    QCOMPARE(chosen.toString(), expected);
}

// insertIfAbsent makes a key known with an invalid value. Called again after a value was set, it
// must leave that value alone.
void TestEnvironmentVariables::writtenValuesKeepTheirType()
{
    XEnvironmentVariables table;
    table.insertIfAbsent(QStringLiteral("n"));
    QVERIFY(table.contains(QStringLiteral("n")));
    QVERIFY(!table.value(QStringLiteral("n")).isValid());
    table.setValue(QStringLiteral("n"), 42);
    table.insertIfAbsent(QStringLiteral("n"));
    // The type is checked separately because toInt() would also turn a stored string "42" into 42.
    QCOMPARE(table.value(QStringLiteral("n")).typeId(), QMetaType::Int);
    QCOMPARE(table.value(QStringLiteral("n")).toInt(), 42);
}

void TestEnvironmentVariables::versionCodes_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("code");
    QTest::newRow("product") << QStringLiteral("1.2.13.0") << 1021300;
    QTest::newRow("major only") << QStringLiteral("2") << 2000000;
    QTest::newRow("two parts") << QStringLiteral("1.2") << 1020000;
    QTest::newRow("fifth part ignored") << QStringLiteral("1.2.3.4.5") << 1020304;
    // The second part is not limited to two digits: 100 * 10000 gives 1000000, the code that 1.0
    // has too. Codes tell versions apart only while the parts after the first stay below 100.
    QTest::newRow("unchecked range") << QStringLiteral("0.100") << 1000000;
    QTest::newRow("unknown version") << QStringLiteral("0.0.0.1") << 1;
}

void TestEnvironmentVariables::versionCodes()
{
    QFETCH(QString, version);
    QFETCH(int, code);
    QCOMPARE(XEnvironment::versionCode(QVersionNumber::fromString(version)), code);
}

void TestEnvironmentVariables::versionOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("version");
    QTest::newRow("product") << 1021300 << QStringLiteral("1.2.13.0");
    // Four parts are produced even when they are zero; the text is not shortened to "0".
    QTest::newRow("zero keeps four parts") << 0 << QStringLiteral("0.0.0.0");
    // The digits split into 123, 04, 05 and 06, and 123 modulo 100 leaves 23. A major part of 100
    // or more therefore does not survive the way to a code and back.
    QTest::newRow("major reduced modulo 100") << 123040506 << QStringLiteral("23.4.5.6");
}

void TestEnvironmentVariables::versionOfCode()
{
    QFETCH(int, code);
    QFETCH(QString, version);
    QCOMPARE(XEnvironment::versionNumber(code).toString(), version);
}

// This main creates no application object, so a test added here cannot rely on one. The moc
// include after it is needed because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestEnvironmentVariables)

#include "tst_environmentvariables.moc"
