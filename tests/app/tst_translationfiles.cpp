/*
 * Checks the translation files of two source sets after bringing copies of them up to date with
 * lupdate. initTestCase fills one temporary folder with the copies, and the data functions then
 * hand out paths into it, so the file tests need that step to have run, and the original files
 * stay unchanged. A test reads its copy into a list of messages, gathers whatever breaks its rule
 * and fails once with the whole list. The rules for completeness and for cut words sit in free
 * functions, which problemsFound and abbreviationsFound also run on small fixed inputs with known
 * results.
 */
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
    void abbreviationsAsInEnglish_data();
    void abbreviationsAsInEnglish();
    void abbreviationsFound_data();
    void abbreviationsFound();
    void frenchPunctuationSpaced_data();
    void frenchPunctuationSpaced();
    void pluralFormsPresent_data();
    void pluralFormsPresent();

private:
    // Holds the updated copies under their original file names, and removes them when the test
    // object is destroyed.
    QTemporaryDir m_updated;
};

namespace {

// One text of a translation file. An empty type means a finished translation, since the attribute
// is absent then.
struct Message
{
    QString context;
    QString source;
    QString type;
    // Never empty once readMessages has filled it: one entry for a plain text, even an empty one,
    // and one entry per form for a plural text.
    QStringList translations;
    // True when the file marks the text as depending on a count, which is what gives it several
    // forms.
    bool numerus = false;
};

// Reads the XML in one forward pass. A context's name stands ahead of its messages, so it is kept
// and copied into those that follow until the next name. A message joins the list only once its
// translation element is read, which relies on the source element coming before it.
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
            message = Message{context, {}, {}, {},
                              xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural text holds one form per number class of the language.
            QString text;
            // Reading an element's text also consumes its end tag, so the loop sees the end of the
            // translation element itself and not that of a plural form. White space between plural
            // forms lands in the plain text, which is dropped when there are forms.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(xml.readElementText());
            }
            // An empty translation still leaves one empty entry here. Without it the list would be
            // empty, and problemsOf could not find the gap by looking for an empty string.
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
        // The type is looked at first, so a text gives at most one line: an unfinished text with
        // no translation counts as not translated, not as empty. The last case catches texts
        // marked as finished with at least one empty form.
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
    // Path of a file that lists the sources; lupdate gets it with a leading "@" and reads its
    // arguments from there.
    QString sourceList;
    QStringList files;
};

QList<TranslationSet> translationSets()
{
    // The macros must expand to string literals, as QStringLiteral takes nothing else. The file
    // lists are split at "|", so a path must not contain that character.
    return {{QStringLiteral(SERELUX_TRANSLATION_SOURCES), QStringLiteral(SERELUX_TS_FILES).split(QLatin1Char('|'))},
            {QStringLiteral(MOVREL_TRANSLATION_SOURCES), QStringLiteral(MOVREL_TS_FILES).split(QLatin1Char('|'))}};
}

// Each file by its name ("Serelux_de", "Movrel_de").
QStringList fileNames()
{
    // Only the last suffix is cut off, so adding ".ts" to a name gives back the name of its copy
    // in the temporary folder.
    QStringList names;
    for (const TranslationSet &set : translationSets()) {
        for (const QString &file : set.files)
            names.append(QFileInfo(file).completeBaseName());
    }
    return names;
}

QList<Message> readFile(const QString &path)
{
    // A file that cannot be opened ends the whole test program: this helper returns a list, and an
    // empty one would look like a file without problems.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return readMessages(&file);
}

// The language a file is for, as its "language" attribute names it ("de", "zh_TW").
QString languageOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    // The first step goes to the root element, so for a translation file the loop returns at once.
    // A file without the element or its attribute gives an empty string.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS"))
            return xml.attributes().value(QLatin1String("language")).toString();
    }
    return {};
}

// Abbreviations a language writes with a dot where the English writes none: the short
// month names, the units of time and the chart legend's average.
const QHash<QString, QStringList> &abbreviationsAllowed()
{
    // Keyed by the language without its country. The entries must match a found word exactly, with
    // its dot and its case: "Std." passes in German, "std." does not.
    static const QHash<QString, QStringList> allowed{
        {QStringLiteral("de"), {QStringLiteral("Jan."), QStringLiteral("Feb."), QStringLiteral("Apr."), QStringLiteral("Aug."),
                                QStringLiteral("Sep."), QStringLiteral("Okt."), QStringLiteral("Nov."), QStringLiteral("Dez."),
                                QStringLiteral("Std."), QStringLiteral("Min.")}},
        {QStringLiteral("es"), {QStringLiteral("ene."), QStringLiteral("feb."), QStringLiteral("mar."), QStringLiteral("abr."),
                                QStringLiteral("jun."), QStringLiteral("jul."), QStringLiteral("ago."), QStringLiteral("sept."),
                                QStringLiteral("oct."), QStringLiteral("nov."), QStringLiteral("dic."),
                                // "a. m.", "p. m."
                                QStringLiteral("a."), QStringLiteral("p."), QStringLiteral("m.")}},
        {QStringLiteral("fr"), {QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("avr."), QStringLiteral("juil."),
                                QStringLiteral("sept."), QStringLiteral("oct."), QStringLiteral("nov."), QStringLiteral("déc."),
                                QStringLiteral("Moy.")}},
        {QStringLiteral("ru"), {QStringLiteral("янв."), QStringLiteral("февр."), QStringLiteral("мар."), QStringLiteral("апр."),
                                QStringLiteral("июн."), QStringLiteral("июл."), QStringLiteral("авг."), QStringLiteral("сент."),
                                QStringLiteral("окт."), QStringLiteral("нояб."), QStringLiteral("дек."), QStringLiteral("Сред.")}},
    };
    return allowed;
}

// The words of a translation cut short with a dot that its English source does not cut:
// a dot followed by a lower-case word ("Цвет. режим"), or one that ends a text whose
// English ends in no full stop ("Прошлая нед." for "Last week"). A dotted word the
// English has too ("L.D.") and the language's own abbreviations pass.
QStringList abbreviationsIn(const QString &source, const QString &translation, const QString &language)
{
    // The dot must not be followed by a word character, so a dot inside "L.D." is passed over and
    // only "D." is found. Unicode properties are needed for \w to match Cyrillic and accented
    // letters.
    static const QRegularExpression dotted(QStringLiteral("\\w+\\.(?!\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression lowerCaseNext(QStringLiteral("^\\s*\\p{Ll}"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression sentenceEnd(QStringLiteral("[.?!]\\s*$"));
    // A country suffix is cut off first, so "zh_TW" looks up "zh". A language with no entry gets
    // an empty list, and none of its short forms are excused.
    const QStringList allowed = abbreviationsAllowed().value(language.section(QLatin1Char('_'), 0, 0));
    QStringList found;
    for (const QRegularExpressionMatch &match : dotted.globalMatch(translation)) {
        const QString word = match.captured();
        const QString rest = translation.mid(match.capturedEnd());
        const bool endsText = rest.trimmed().isEmpty();
        // A dot at the end of the text is judged by the English: "нед." is cut short because "Last
        // week" has no closing sign. Elsewhere the next word decides: "режим" after "Цвет." starts
        // in lower case and so continues the phrase, while "Das" after "heruntergeladen." starts a
        // new sentence.
        const bool cutShort = endsText ? !sentenceEnd.match(source).hasMatch() : lowerCaseNext.match(rest).hasMatch();
        if (cutShort && !source.contains(word) && !allowed.contains(word))
            found.append(word);
    }
    return found;
}

} // namespace

// Qt Test runs this before the data functions and the tests, and runs none of them if it fails, so
// no test reads a copy that lupdate has not finished with.
void tst_TranslationFiles::initTestCase()
{
    QVERIFY(m_updated.isValid());
    for (const TranslationSet &set : translationSets()) {
        // Each set gets its own lupdate run, because a text counts as vanished when it is not
        // found in the sources given to that run. Source locations are left out of the copies, as
        // no check reads them.
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QLatin1Char('@') + set.sourceList, QStringLiteral("-ts")};
        for (const QString &file : set.files) {
            const QString copy = m_updated.filePath(QFileInfo(file).fileName());
            // Copying does not overwrite, so two files with the same name, even from different
            // sets, fail here instead of one hiding the other.
            QVERIFY(QFile::copy(file, copy));
            // The copy takes over the original's permissions, and lupdate could not rewrite it if
            // the original is read-only.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            arguments.append(copy);
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(SERELUX_LUPDATE), arguments);
        // Waits up to two minutes. The result is also false when lupdate cannot be started at all.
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
    // With no messages there would be no problems either, and the test would pass without having
    // checked a text.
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
    // Takes one digit after the percent sign, so "%10" is read as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    // Sorting and removing duplicates compares which placeholders occur, not their order or
    // number: "%2 of %1" matches "%1: %2", as a language may need another word order.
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
            // Empty translations are left to complete(), which reports them. Each plural form is
            // compared on its own, so a single form without "%n" is enough to fail.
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
    // The first form is filled and the second is not, which shows that one empty form is enough
    // for the whole text to be reported.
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
    // QBuffer works on the array it is pointed to and does not copy it, so the array has to
    // outlive the buffer.
    QByteArray data = file;
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(problemsOf(readMessages(&buffer)), problems);
}

void tst_TranslationFiles::abbreviationsAsInEnglish_data()
{
    complete_data();
}

// A label cut to an abbreviation ("Цвет. режим:", "Sem. passée") where the English
// spells its words out reads as a fragment; the language's usual short forms are kept.
void tst_TranslationFiles::abbreviationsAsInEnglish()
{
    QFETCH(QString, file);
    const QString language = languageOf(file);
    QStringList cut;
    for (const Message &message : readFile(file)) {
        for (const QString &translation : message.translations) {
            if (const QStringList words = abbreviationsIn(message.source, translation, language); !words.isEmpty())
                cut.append(message.source + QLatin1String(" -> ") + translation + QLatin1String(" (")
                           + words.join(QLatin1String(", ")) + QLatin1Char(')'));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_TranslationFiles::abbreviationsFound_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("cut before a lower-case word") << "ru" << "Color Mode:" << "Цвет. режим:" << QStringList{QStringLiteral("Цвет.")};
    QTest::newRow("cut at the end") << "ru" << "Last week" << "Прошлая нед." << QStringList{QStringLiteral("нед.")};
    QTest::newRow("cut in French") << "fr" << "Last week" << "Sem. passée" << QStringList{QStringLiteral("Sem.")};
    QTest::newRow("whole words") << "ru" << "Last week" << "Прошлая неделя" << QStringList();
    QTest::newRow("short month name") << "fr" << "Jan" << "janv." << QStringList();
    QTest::newRow("unit of time") << "de" << "hrs" << "Std." << QStringList();
    // Italian has no entry among the allowed abbreviations, so the German short form that passes
    // in the row above is reported here.
    QTest::newRow("another language's short form") << "it" << "hrs" << "Std." << QStringList{QStringLiteral("Std.")};
    // The word found is "D.", at the end of a text whose English does not end in a full stop. It
    // passes only because the English contains "D." too.
    QTest::newRow("dotted as in English") << "ru" << "Suggestion: Enable L.D. Feature" << "Совет: включите функцию L.D."
                                          << QStringList();
    QTest::newRow("sentences") << "de" << "Downloading updates now. It may take a few minutes."
                               << "Das Update wird heruntergeladen. Das kann einige Minuten dauern." << QStringList();
    // The English ends in a question mark, which counts as a sentence end, so the full stop after
    // "perdue" is not taken for a cut word.
    QTest::newRow("a question answered by a sentence")
        << "fr" << "Are you sure you want to quit Serelux and lose your progress?"
        << "Voulez-vous vraiment quitter Serelux ? Votre progression sera perdue." << QStringList();
}

// The check itself, on texts whose cut words are known.
void tst_TranslationFiles::abbreviationsFound()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QStringList, found);
    QCOMPARE(abbreviationsIn(source, translation, language), found);
}

void tst_TranslationFiles::frenchPunctuationSpaced_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : fileNames()) {
        const QString path = m_updated.filePath(name + QLatin1String(".ts"));
        // The language comes from the file's own attribute, not its name, and the prefix lets
        // country variants such as "fr_CA" in.
        if (languageOf(path).startsWith(QLatin1String("fr")))
            QTest::newRow(qPrintable(name)) << path;
    }
}

// French sets ":" ";" "?" "!" apart with a no-break space: an ordinary one lets the
// sign wrap onto a line of its own.
void tst_TranslationFiles::frenchPunctuationSpaced()
{
    QFETCH(QString, file);
    // Matches only the ordinary space, so a no-break space before the sign passes, and so does a
    // sign with no space before it.
    static const QRegularExpression breakableSpace(QStringLiteral(" [:;?!]"));
    QStringList wrong;
    for (const Message &message : readFile(file)) {
        for (const QString &translation : message.translations) {
            if (translation.contains(breakableSpace))
                wrong.append(translation);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_TranslationFiles::pluralFormsPresent_data()
{
    complete_data();
}

// A count before a word ("%n times") takes the word's plural form by the number, in as
// many forms as the language has: one in Japanese, Korean and Chinese, three in Russian.
void tst_TranslationFiles::pluralFormsPresent()
{
    QFETCH(QString, file);
    static const QHash<QString, qsizetype> forms{{QStringLiteral("de"), 2}, {QStringLiteral("en"), 2},
                                                 {QStringLiteral("es"), 2}, {QStringLiteral("fr"), 2},
                                                 {QStringLiteral("it"), 2}, {QStringLiteral("ja"), 1},
                                                 {QStringLiteral("ko"), 1}, {QStringLiteral("ru"), 3},
                                                 {QStringLiteral("zh"), 1}};
    const QString language = languageOf(file).section(QLatin1Char('_'), 0, 0);
    // An unlisted language fails here by its code. Without this, the lookup below would give 0 and
    // report each plural text with a misleading count. A new language needs an entry in the table
    // above.
    QVERIFY2(forms.contains(language), qPrintable(language));
    QStringList wrong;
    for (const Message &message : readFile(file)) {
        if (!message.source.contains(QLatin1String("%n")))
            continue;
        // Without the numerus mark the text holds a single form that cannot vary with the number,
        // so comparing form counts would say nothing useful. With it, a Russian text with two
        // forms is reported as having 2 where the language has 3.
        if (!message.numerus)
            wrong.append(message.source + QLatin1String(": shown without its count"));
        else if (message.translations.size() != forms.value(language))
            wrong.append(message.source + QLatin1String(": ") + QString::number(message.translations.size())
                         + QLatin1String(" plural forms, the language has ") + QString::number(forms.value(language)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The tests need an application object but no windows, so this main creates a QCoreApplication and
// runs without a display.
QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
