/*
 * Checks that JSON values and attributes written as XML come back unchanged, in plain files, in
 * sealed files and on a caller's buffer, and that bad input or an incomplete write is reported
 * without harming an existing file. Most file tests write one value inside a root element and read
 * it back through two helpers. The file suffix decides whether a file is sealed, and the token
 * decides how: with the token itself, or with the RSA key when it is empty. Those keys are shared
 * by the whole program and must be set before the first sealed file is written.
 */
#include "TestFiles.h"
#include "XRsaCipher.h"
#include "XSealKeys.h"
#include "XSealReader.h"
#include "XXmlReader.h"
#include "XXmlWriter.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using SereluxTest::readFile;

using SereluxTest::writeFile;

namespace {

// The token for privately sealed files. Tests pass it for plain files too, where it has no effect.
const QString kToken = QStringLiteral("xml token");

// Writes <root><value>...</value></root> with the value through writeJsonElement.
bool writeValueDocument(const QString &path, const QString &token, const QJsonValue &value)
{
    XXmlWriter writer(path, token);
    // A writer can fail as early as its constructor, for example when a sealed file's header can't
    // be written.
    if (!writer.isValid())
        return false;
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    writer.writeJsonElement(QStringLiteral("value"), value);
    writer.writeEndElement();
    writer.writeEndDocument();
    // Commits explicitly because the destructor, which could also do it, has no way to return a
    // failure.
    return writer.commit();
}

QJsonValue readValueDocument(const QString &path, const QString &token)
{
    // The first readNextStartElement enters root and the second its child, which is where
    // readJsonElement has to start. Failures come back as marker strings that no test writes, so a
    // comparison fails visibly and tells a file that can't be read from a value that can't be
    // parsed.
    XXmlReader reader(path, token);
    if (!reader.isValid() || !reader.readNextStartElement() || !reader.readNextStartElement())
        return QJsonValue(QStringLiteral("<unreadable>"));
    const QJsonValue value = reader.readJsonElement();
    return reader.hasError() ? QJsonValue(QStringLiteral("<error>")) : value;
}

} // namespace

// The tests share one temporary folder and the installed keys. Rows of a test may overwrite the
// same file, which works because each row writes before it reads.
class TestXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void jsonValuesRoundTrip_data();
    void jsonValuesRoundTrip();
    void elementTexts_data();
    void elementTexts();
    void nullLeavesAnEmptyElement();
    void objectsLineUpWithTheirElement();
    void sealedOnlyForLowerCaseSuffix_data();
    void sealedOnlyForLowerCaseSuffix();
    void sealedFilesNeedTheirToken();
    void rsaSealedFileReadsWithAnyToken();
    void damagedSealedEndMakesTheReaderInvalid();
    void attributesTakeTheirTextForm();
    void destructorCommitsACompleteDocument();
    void cancelKeepsTheOldFile();
    void unfinishedDocumentIsNotCommitted();
    void failedWritesAreNotCommitted();
    void commitTwiceReportsTheStream();
    void malformedXmlIsAnError_data();
    void malformedXmlIsAnError();
    void missingFileIsInvalid();

private:
    // Deletes the folder and its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Qt Test runs this before the other tests and skips them if it fails. Sealing uses the full key
// and opening only its public half, so reading an RSA-sealed file needs no private key.
void TestXml::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    QVERIFY(key);
    XSealKeys::setSealingKey(key);
    XSealKeys::setOpeningKey(key->toPublicCipher());
}

// Ten values, each in a plain and a token-sealed file, plus one RSA-sealed object make 21 rows. A
// bare null is left out because it does not come back as null; the null inside the object's list
// does and is covered.
void TestXml::jsonValuesRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QJsonValue>("value");

    const QJsonObject object{{QStringLiteral("name"), QStringLiteral("a <b> & 'c'")},
                             {QStringLiteral("list"), QJsonArray{1, 2.5, true, QJsonValue()}},
                             {QStringLiteral("nested"), QJsonObject{{QStringLiteral("x"), -1}}}};
    const QList<std::pair<const char *, QJsonValue>> values{
        {"true", true},
        {"false", false},
        {"integer", 42},
        {"fraction", 0.1},
        {"large", 1e20},
        {"string", QStringLiteral("plain text")},
        {"single quote", QStringLiteral("it's")},
        {"markup and escapes", QStringLiteral("<a href=\"x\">\\ \t\n</a> & ü")},
        {"array", QJsonArray{1, QStringLiteral("two"), QJsonArray{3}}},
        {"object", object},
    };
    for (const auto &[name, value] : values) {
        // addRow formats the row name like printf and keeps its own copy, which newRow with a
        // fixed literal does not need to do.
        QTest::addRow("plain, %s", name) << QStringLiteral("plain.xml") << QString() << value;
        QTest::addRow("token-sealed, %s", name) << QStringLiteral("sealed.xxml") << kToken << value;
    }
    QTest::newRow("rsa-sealed, object") << QStringLiteral("rsa.xxml") << QString() << QJsonValue(object);
}

void TestXml::jsonValuesRoundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(QString, token);
    QFETCH(QJsonValue, value);
    const QString path = m_dir.filePath(fileName);
    QVERIFY(writeValueDocument(path, token, value));
    QCOMPARE(readValueDocument(path, token), value);
}

void TestXml::elementTexts_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("true") << QJsonValue(true) << QByteArray("true");
    QTest::newRow("0.1") << QJsonValue(0.1) << QByteArray("0.1");
    QTest::newRow("1e20") << QJsonValue(1e20) << QByteArray("1e+20");
    QTest::newRow("quote") << QJsonValue(QStringLiteral("it's \"x\"")) << QByteArray("'it\\'s &quot;x&quot;'");
    QTest::newRow("markup") << QJsonValue(QStringLiteral("<b>&")) << QByteArray("'&lt;b&gt;&amp;'");
}

void TestXml::elementTexts()
{
    QFETCH(QJsonValue, value);
    QFETCH(QByteArray, text);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XXmlWriter writer(&buffer);
    // A single element is enough: the writer commits it without a start or end of document.
    // Trimming below leaves whitespace around the element out of the comparison.
    writer.writeJsonElement(QStringLiteral("v"), value);
    QVERIFY(writer.commit());
    QCOMPARE(buffer.data().trimmed(), "<v>" + text + "</v>");
}

// A top-level null is written as an empty element, and an empty element reads as Undefined.
// Callers can't tell a stored null from an element without a value.
void TestXml::nullLeavesAnEmptyElement()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XXmlWriter writer(&buffer);
        writer.writeJsonElement(QStringLiteral("v"), QJsonValue());
    }
    QCOMPARE(buffer.data().trimmed(), QByteArray("<v/>"));
    // The buffer has to be closed before it can be opened in another mode. Its bytes stay, and
    // reading starts again at the front.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    XXmlReader reader(&buffer);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.readJsonElement(), QJsonValue(QJsonValue::Undefined));
}

// JSON lines are shifted to the depth of their element, four spaces a level. The element c is two
// levels down, so its closing brace stands at 8 spaces and the key at 12.
void TestXml::objectsLineUpWithTheirElement()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XXmlWriter writer(&buffer);
    writer.writeStartElement(QStringLiteral("a"));
    writer.writeStartElement(QStringLiteral("b"));
    writer.writeJsonElement(QStringLiteral("c"), QJsonObject{{QStringLiteral("k"), 1}});
    writer.writeEndElement();
    writer.writeEndElement();
    QVERIFY(writer.commit());
    const QByteArray expected = "<a>\n"
                                "    <b>\n"
                                "        <c>{\n"
                                "            &quot;k&quot;: 1\n"
                                "        }</c>\n"
                                "    </b>\n"
                                "</a>";
    QCOMPARE(buffer.data().trimmed(), expected);
}

// The suffix is compared with its case, so .XXML gives a plain file even though a token is passed.
void TestXml::sealedOnlyForLowerCaseSuffix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("sealed");
    QTest::newRow(".xxml") << QStringLiteral("assets.xxml") << true;
    QTest::newRow(".XXML") << QStringLiteral("assets.XXML") << false;
    QTest::newRow(".xml") << QStringLiteral("assets.xml") << false;
}

void TestXml::sealedOnlyForLowerCaseSuffix()
{
    QFETCH(QString, fileName);
    QFETCH(bool, sealed);
    // The test does not create the suffix folder; the writer has to.
    const QString path = m_dir.filePath(QStringLiteral("suffix/") + fileName);
    QVERIFY(writeValueDocument(path, kToken, QStringLiteral("secret words")));
    // Looks at the raw bytes: the words are readable in a plain file and must not be in a sealed
    // one.
    QCOMPARE(readFile(path).contains("secret words"), !sealed);
    // The file can be asked by its path alone, without a token, and the answer must match that of
    // an opened reader.
    QCOMPARE(XSealReader::isPrivate(path), sealed);
    XXmlReader reader(path, kToken);
    QVERIFY(reader.isValid());
    QCOMPARE(reader.isPrivate(), sealed);
    QCOMPARE(readValueDocument(path, kToken), QJsonValue(QStringLiteral("secret words")));
}

void TestXml::sealedFilesNeedTheirToken()
{
    const QString path = m_dir.filePath(QStringLiteral("private.xxml"));
    QVERIFY(writeValueDocument(path, kToken, 7));
    {
        // A wrong token is found while the header is read in the constructor, so the reader is
        // invalid before any XML is parsed. Reading on regardless gives an error instead of an
        // empty document.
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal header block");
        XXmlReader reader(path, QStringLiteral("wrong"));
        QVERIFY(!reader.isValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        reader.readNext();
        QVERIFY(reader.hasError());
    }
    // An empty token stops earlier than a wrong one, with two warnings. Both must be announced
    // before the constructor that logs them.
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] seal file requires private token");
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal file cipher");
    XXmlReader reader(path, QString());
    QVERIFY(!reader.isValid());
}

// An empty token at writing selects the RSA key. Such a file is sealed but not private, so the
// reader opens it with the installed key and a token given anyway does no harm.
void TestXml::rsaSealedFileReadsWithAnyToken()
{
    const QString path = m_dir.filePath(QStringLiteral("public.xxml"));
    QVERIFY(writeValueDocument(path, QString(), QStringLiteral("shared")));
    for (const QString &token : {QString(), kToken}) {
        XXmlReader reader(path, token);
        QVERIFY(reader.isValid());
        QVERIFY(!reader.isPrivate());
        QCOMPARE(readValueDocument(path, token), QJsonValue(QStringLiteral("shared")));
    }
}

void TestXml::damagedSealedEndMakesTheReaderInvalid()
{
    const QString path = m_dir.filePath(QStringLiteral("damaged.xxml"));
    QVERIFY(writeValueDocument(path, kToken, QStringLiteral("value")));
    QByteArray content = readFile(path);
    // Cutting the last byte leaves the header intact, so the reader opens normally. The damage
    // shows only when decryption is finalized at the end of the file, which is why validity has to
    // be checked again after reading everything.
    content.chop(1);
    QVERIFY(writeFile(path, content));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to finalize aes cipher session"));
    XXmlReader reader(path, kToken);
    QVERIFY(reader.isValid());
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY(!reader.isValid());
}

// Each kind of argument has its own text form. 1LL << 40 would become 0 if cut to 32 bits, so it
// proves the full width is kept; the URL keeps its space instead of %20, and the quote in the
// string is escaped.
void TestXml::attributesTakeTheirTextForm()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XXmlWriter writer(&buffer);
        writer.writeStartElement(QStringLiteral("e"));
        writer.writeAttribute(QStringLiteral("text"), "grüß");
        writer.writeAttribute(QStringLiteral("int"), -12);
        writer.writeAttribute(QStringLiteral("long"), 1LL << 40);
        writer.writeAttribute(QStringLiteral("url"), QUrl(QStringLiteral("https://example.org/a b")));
        writer.writeAttribute(QStringLiteral("string"), QStringLiteral("x\"y"));
        // The writer is destroyed at the end of this block, before the buffer is compared.
        writer.writeEndElement();
    }
    QCOMPARE(QString::fromUtf8(buffer.data().trimmed()),
             QStringLiteral("<e text=\"grüß\" int=\"-12\" long=\"1099511627776\" url=\"https://example.org/a b\" "
                            "string=\"x&quot;y\"/>"));
}

void TestXml::destructorCommitsACompleteDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("deep/folder/committed.xml"));
    {
        XXmlWriter writer(path);
        QVERIFY(writer.isValid());
        writer.writeStartDocument();
        writer.writeJsonElement(QStringLiteral("v"), 1);
        writer.writeEndDocument();
        // Even a finished document is not visible under its name yet. It appears when the writer
        // is committed, here by the destructor, which also relies on the missing folders having
        // been created.
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(readFile(path).contains("<v>1</v>"));
}

void TestXml::cancelKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
    QVERIFY(writeFile(path, "old"));
    {
        XXmlWriter writer(path);
        writer.writeJsonElement(QStringLiteral("v"), 1);
        // Without this the destructor would commit, since the single element is complete, and
        // replace the old content.
        writer.cancelWriting();
    }
    QCOMPARE(readFile(path), QByteArray("old"));
}

// The destructor commits only a document whose elements are all closed. An early exit therefore
// leaves the previous file as it was, here for a sealed file.
void TestXml::unfinishedDocumentIsNotCommitted()
{
    const QString path = m_dir.filePath(QStringLiteral("unfinished.xxml"));
    QVERIFY(writeFile(path, "old"));
    {
        XXmlWriter writer(path, kToken);
        writer.writeStartElement(QStringLiteral("root"));
        writer.writeJsonElement(QStringLiteral("v"), 1);
        // Leaves with the root element still open, as an exception would.
    }
    QCOMPARE(readFile(path), QByteArray("old"));
}

void TestXml::failedWritesAreNotCommitted()
{
    const QString path = m_dir.filePath(QStringLiteral("no-key.xxml"));
    QVERIFY(writeFile(path, "old"));
    const XRsaCipherPtr sealing = XSealKeys::sealingKey();
    // With an empty token the writer needs the RSA key, so removing it makes the header fail in
    // the constructor. The key is kept aside and put back afterwards, because it is shared by the
    // whole program.
    XSealKeys::setSealingKey({});
    {
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal file header");
        XXmlWriter writer(path, QString());
        QVERIFY(!writer.isValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        writer.writeJsonElement(QStringLiteral("v"), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] can't commit"));
        // After a failed start, commit must return false and leave the old file alone, whatever
        // was written in between.
        QVERIFY(!writer.commit());
    }
    XSealKeys::setSealingKey(sealing);
    QCOMPARE(readFile(path), QByteArray("old"));
}

void TestXml::commitTwiceReportsTheStream()
{
    const QString path = m_dir.filePath(QStringLiteral("twice.xml"));
    XXmlWriter writer(path);
    writer.writeJsonElement(QStringLiteral("v"), 1);
    QVERIFY(writer.commit());
    // A repeated commit reports success again and must not empty or replace the file.
    QVERIFY(writer.commit());
    QVERIFY(readFile(path).contains("<v>1</v>"));
}

void TestXml::malformedXmlIsAnError_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("unclosed element") << QByteArray("<root><v>1</v>");
    QTest::newRow("mismatched tags") << QByteArray("<root><v>1</w></root>");
    QTest::newRow("bad entity") << QByteArray("<root>&nope;</root>");
    QTest::newRow("two roots") << QByteArray("<a/><b/>");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4);
}

void TestXml::malformedXmlIsAnError()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("malformed.xml"));
    QVERIFY(writeFile(path, content));
    XXmlReader reader(path);
    // A reader is valid when its file could be opened; broken XML shows in hasError() instead.
    // Some rows, such as the unclosed element and the second root, fail only late, so the loop
    // reads to the end, and atEnd() must also become true on an error or it would not stop.
    QVERIFY(reader.isValid());
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY(reader.hasError());
}

void TestXml::missingFileIsInvalid()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.xml"));
    // A pattern is used because the message contains the temporary folder's path and the system's
    // own error text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] can't open file for reading: \".*missing.xml\" error:"));
    XXmlReader reader(path);
    QVERIFY(!reader.isValid());
    // Reading from a reader that never opened warns and sets the error, so a loop that checks only
    // hasError() still notices the missing file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
    reader.readNext();
    QVERIFY(reader.hasError());
}

QTEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
