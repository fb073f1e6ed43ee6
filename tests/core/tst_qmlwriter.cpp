/*
 * Runs small scripts of calls against XQmlWriter and compares the resulting QML byte for byte,
 * then checks when a file target is really replaced. The text tests go through render(), which
 * writes to memory. The file tests give the writer a path and let its scope end, because the
 * destructor commits a finished document. After a cancel, with an item still open, or when the
 * file cannot be opened, nothing is committed.
 */
#include "TestFiles.h"
#include "XQmlWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using SereluxTest::readFile;

namespace {

using Script = std::function<void(XQmlWriter &)>;

// The writer lives in an inner scope, so it is destroyed before the buffer is read and anything it
// still writes at its end is included. A negative indent asks for tabs.
QByteArray render(const Script &script, int indent = 4)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XQmlWriter writer(&buffer);
        writer.setIndentWidth(indent);
        script(writer);
    }
    return buffer.data();
}

} // namespace

// Lets QVariant hold a Script, which the test table needs for its column and for QFETCH.
Q_DECLARE_METATYPE(Script)

class TestQmlWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documents_data();
    void documents();
    void hooksSeeItems();
    void destructorCommitsAFinishedFile();
    void cancelKeepsTheOldFile();
    void unfinishedDocumentIsNotCommitted();
    void unwritableFileFailsToCommit();
};

void TestQmlWriter::documents_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QByteArray>("expected");

    // The explicit Script(...) gives the cell the type of its column; a bare lambda has a type of
    // its own and would not match.
    QTest::newRow("item with a property") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("Rectangle"));
        w.writeProperty(QStringLiteral("width"), 100);
        w.writeEndItem();
    }) << 4 << QByteArray("Rectangle {\n    width: 100\n}\n");

    // The text given to writeEndItem and writeEndList follows the closing bracket directly. The
    // caller supplies the commas here: the first Text ends with "}," and the second with "}".
    QTest::newRow("list property") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("Item"));
        w.writeKey(QStringLiteral("children"));
        w.writeStartList();
        w.writeStartItem(QStringLiteral("Text"));
        w.writeEndItem(QStringLiteral(","));
        w.writeStartItem(QStringLiteral("Text"));
        w.writeEndItem();
        w.writeEndList(QStringLiteral(","));
        w.writeEndItem();
    }) << 4 << QByteArray("Item {\n    children: [\n        Text {\n        },\n        Text {\n        }\n    ],\n}\n");

    // A string is written as code if it stands in double braces with something between them:
    // "{{x}}" becomes x. "{{}}" has nothing inside and "{{x}" lacks a closing brace, so both stay
    // quoted strings.
    QTest::newRow("code or string by braces") << Script([](XQmlWriter &w) {
        w.writeProperty(QStringLiteral("a"), QStringLiteral("{{}}"));
        w.writeProperty(QStringLiteral("b"), QStringLiteral("{{x}}"));
        w.writeProperty(QStringLiteral("c"), QStringLiteral("{{x}"));
    }) << 4 << QByteArray("a: \"{{}}\"\nb: x\nc: \"{{x}\"\n");

    // The first line of code follows the key, and later lines get the current indent on top of
    // their own: go() has 4 spaces in the source and 8 in the result.
    QTest::newRow("three lines of code after a key") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("Item"));
        w.writeCode(QStringLiteral("onClicked"), QStringLiteral("{\n    go()\n}"));
        w.writeEndItem();
    }) << 4 << QByteArray("Item {\n    onClicked: {\n        go()\n    }\n}\n");

    // Even an empty array is closed on a line of its own, indented like the key that opened it.
    QTest::newRow("empty array at depth 1") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("Item"));
        w.writeProperty(QStringLiteral("model"), QJsonArray());
        w.writeEndItem();
    }) << 4 << QByteArray("Item {\n    model: [\n    ]\n}\n");

    // The last argument, true, puts "property var" before the name. Unlike with hand-written
    // lists, the writer sets the commas between JSON members itself and leaves none after the
    // last. The default QJsonValue is written as null.
    QTest::newRow("json object and array") << Script([](XQmlWriter &w) {
        w.writeProperty(QStringLiteral("spec"),
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("a\"b")},
                                    {QStringLiteral("sizes"), QJsonArray{1, 2.5, true, QJsonValue()}}},
                        true);
    }) << 4
       << QByteArray("property var spec: {\n    name: \"a\\\"b\",\n    sizes: [\n        1,\n        2.5,\n        true,\n"
                     "        null\n    ]\n}\n");

    // Each line gets its own "// ", also the blank one, which leaves a space at its end.
    QTest::newRow("comments are never indented") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("Item"));
        w.writeComment(QStringLiteral("first\n\nthird"));
        w.writeEndItem();
    }) << 4 << QByteArray("Item {\n// first\n// \n// third\n}\n");

    // One tab per level, so x at depth 2 has two. The number comes out as 0.1, without the digits
    // of its binary rounding error.
    QTest::newRow("tabs for a negative width") << Script([](XQmlWriter &w) {
        w.writeStartItem(QStringLiteral("A"));
        w.writeStartItem(QStringLiteral("B"));
        w.writeProperty(QStringLiteral("x"), 0.1);
        w.writeEndItem();
        w.writeEndItem();
    }) << -1 << QByteArray("A {\n\tB {\n\t\tx: 0.1\n\t}\n}\n");

    // Line break, tab and the control character U+001B are all escaped, so the string stays on one
    // line of QML.
    QTest::newRow("map and string escapes") << Script([](XQmlWriter &w) {
        w.writeKey(QStringLiteral("m"));
        w.writeStartMap();
        w.writeProperty(QStringLiteral("t"), QStringLiteral("line\nbreak\ttab \u001b"));
        w.writeEndMap();
    }) << 2 << QByteArray("m: {\n  t: \"line\\nbreak\\ttab \\u001b\"\n}\n");
}

void TestQmlWriter::documents()
{
    QFETCH(Script, script);
    QFETCH(int, indent);
    QFETCH(QByteArray, expected);
    QCOMPARE(render(script, indent), expected);
}

// The start hook receives the type name, but the end hook receives the text passed to
// writeEndItem, which is empty for Outer. A hook that needs the type at the end has to remember it
// from the start.
void TestQmlWriter::hooksSeeItems()
{
    QStringList events;
    render([&events](XQmlWriter &w) {
        w.setOnStartItem([&events](const QString &type) { events << QStringLiteral("start ") + type; });
        w.setOnEndItem([&events](const QString &text) { events << QStringLiteral("end ") + text; });
        w.writeStartItem(QStringLiteral("Outer"));
        w.writeStartItem(QStringLiteral("Inner"));
        w.writeEndItem(QStringLiteral(","));
        w.writeEndItem();
    });
    QCOMPARE(events, (QStringList{QStringLiteral("start Outer"), QStringLiteral("start Inner"), QStringLiteral("end ,"),
                                  QStringLiteral("end ")}));
}

void TestQmlWriter::destructorCommitsAFinishedFile()
{
    QTemporaryDir dir;
    // Neither sub nor folder exists yet, so the writer has to create both.
    const QString path = dir.filePath(QStringLiteral("sub/folder/Main.qml"));
    {
        XQmlWriter writer(path);
        writer.writeStartItem(QStringLiteral("Item"));
        writer.writeEndItem();
        // The document is complete, yet nothing shows at the path until the commit.
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(readFile(path), QByteArray("Item {\n}\n"));
}

void TestQmlWriter::cancelKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Main.qml"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        XQmlWriter writer(path);
        writer.writeStartItem(QStringLiteral("Item"));
        writer.writeEndItem();
        // The document is finished at this point, so the cancel alone must stop both the commit
        // below and the one in the destructor.
        writer.cancelWriting();
        QVERIFY(!writer.commit());
    }
    QCOMPARE(readFile(path), QByteArray("old"));
}

void TestQmlWriter::unfinishedDocumentIsNotCommitted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Main.qml"));
    {
        XQmlWriter writer(path);
        // The item stays open on purpose: the destructor must not commit half a document.
        writer.writeStartItem(QStringLiteral("Item"));
    }
    QVERIFY(!QFile::exists(path));
}

void TestQmlWriter::unwritableFileFailsToCommit()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder that is a file cannot be created: the writer cannot open its file.
    const QString path = blocker + QStringLiteral("/Main.qml");
    // ignoreMessage also demands the message: the test fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] can't make path:"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] can't open for writing: \".*Main.qml\" error:"));
    XQmlWriter writer(path);
    // Writing goes on although the file did not open; the failure is reported by commit() and
    // hasError().
    writer.writeStartItem(QStringLiteral("Item"));
    writer.writeEndItem();
    QVERIFY(!writer.commit());
    QVERIFY(writer.hasError());
}

QTEST_GUILESS_MAIN(TestQmlWriter)
#include "tst_qmlwriter.moc"
