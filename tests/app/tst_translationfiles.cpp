#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Every language's translation file, the program's and the framework library's, holds
// exactly the texts its sources show, each translated. The files are run through lupdate
// on the current sources first, so a text added to a source since the last update shows
// up as missing here.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void complete_data();
    void complete();
    void placeholdersKept_data();
    void placeholdersKept();
    void problemsFound_data();
    void problemsFound();

private:
    QTemporaryDir m_updated;
};

namespace {

struct Message
{
    QString context;
    QString source;
    QString type;
    QStringList translations;
};

QList<Message> readMessages(QIODevice *file)
{
    QList<Message> messages;
    QXmlStreamReader xml(file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural text holds one form per number class of the language.
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(xml.readElementText());
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
            messages.append(message);
        }
    }
    return messages;
}

// What keeps a file from being complete, one line per text.
QStringList problemsOf(const QList<Message> &messages)
{
    QStringList problems;
    for (const Message &message : messages) {
        const QString text = message.context + QLatin1String(": \"") + message.source + QLatin1Char('"');
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            problems.append(QLatin1String("vanished from the sources: ") + text);
        else if (message.type == QLatin1String("unfinished"))
            problems.append(QLatin1String("not translated: ") + text);
        else if (message.translations.contains(QString()))
            problems.append(QLatin1String("empty translation: ") + text);
    }
    return problems;
}

// A list of sources and the translation files that hold their texts.
struct TranslationSet
{
    QString sourceList;
    QStringList files;
};

QList<TranslationSet> translationSets()
{
    return {{QStringLiteral(SERELUX_TRANSLATION_SOURCES), QStringLiteral(SERELUX_TS_FILES).split(QLatin1Char('|'))},
            {QStringLiteral(MOVREL_TRANSLATION_SOURCES), QStringLiteral(MOVREL_TS_FILES).split(QLatin1Char('|'))}};
}

// Each file by its name ("Serelux_de", "Movrel_de").
QStringList fileNames()
{
    QStringList names;
    for (const TranslationSet &set : translationSets()) {
        for (const QString &file : set.files)
            names.append(QFileInfo(file).completeBaseName());
    }
    return names;
}

QList<Message> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return readMessages(&file);
}

} // namespace

void tst_TranslationFiles::initTestCase()
{
    QVERIFY(m_updated.isValid());
    for (const TranslationSet &set : translationSets()) {
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QLatin1Char('@') + set.sourceList, QStringLiteral("-ts")};
        for (const QString &file : set.files) {
            const QString copy = m_updated.filePath(QFileInfo(file).fileName());
            QVERIFY(QFile::copy(file, copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            arguments.append(copy);
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(SERELUX_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
    }
}

void tst_TranslationFiles::complete_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : fileNames())
        QTest::newRow(qPrintable(name)) << m_updated.filePath(name + QLatin1String(".ts"));
}

void tst_TranslationFiles::complete()
{
    QFETCH(QString, file);
    const QList<Message> messages = readFile(file);
    QVERIFY2(!messages.isEmpty(), "the sources gave no texts");
    const QStringList problems = problemsOf(messages);
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1String("run the update_translations target, then translate:\n")
                                            + problems.join(QLatin1Char('\n'))));
}

void tst_TranslationFiles::placeholdersKept_data()
{
    complete_data();
}

// A translation that drops or invents a "%1" shows the wrong text, or a raw "%2".
void tst_TranslationFiles::placeholdersKept()
{
    QFETCH(QString, file);
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found.append(match.captured());
        found.sort();
        found.removeDuplicates();
        return found;
    };
    QStringList wrong;
    for (const Message &message : readFile(file)) {
        for (const QString &translation : message.translations) {
            if (!translation.isEmpty() && placeholders(translation) != placeholders(message.source))
                wrong.append(message.source + QLatin1String(" -> ") + translation);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_TranslationFiles::problemsFound_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("problems");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"de\"><context><name>Page</name>";
    QTest::newRow("finished") << head + "<message><source>Save</source><translation>Speichern</translation></message></context></TS>"
                              << QStringList();
    QTest::newRow("new text") << head + "<message><source>Save</source><translation type=\"unfinished\"></translation></message></context></TS>"
                              << QStringList{QStringLiteral("not translated: Page: \"Save\"")};
    QTest::newRow("vanished text") << head + "<message><source>Old</source><translation type=\"vanished\">Alt</translation></message></context></TS>"
                                   << QStringList{QStringLiteral("vanished from the sources: Page: \"Old\"")};
    QTest::newRow("missing plural form")
        << head + "<message numerus=\"yes\"><source>%n min</source><translation><numerusform>%n Minute</numerusform>"
                  "<numerusform></numerusform></translation></message></context></TS>"
        << QStringList{QStringLiteral("empty translation: Page: \"%n min\"")};
}

// The check itself: each way a file can fall behind its sources is reported by name.
void tst_TranslationFiles::problemsFound()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, problems);
    QByteArray data = file;
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(problemsOf(readMessages(&buffer)), problems);
}

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
