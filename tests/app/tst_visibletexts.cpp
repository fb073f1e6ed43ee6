#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Every text the user sees is written through the translation system: a word written
// straight into a shown property stays English in every language. The check reads the
// interface's QML documents and scripts, and the native calls that put text on the
// screen (tray menu and tool tip, notifications, window titles).
class tst_VisibleTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void untranslatedFound_data();
    void untranslatedFound();
    void interfaceTranslated_data();
    void interfaceTranslated();
    void nativeTextsTranslated_data();
    void nativeTextsTranslated();
};

namespace {

// Names shown the same in every language: the product's and the maker's names, the
// languages in their own words, and the monitor modes named after standards.
const QStringList KeptNames{
    QStringLiteral("Serelux"), QStringLiteral("Lumidapt"), QStringLiteral("Corvane"), QStringLiteral("L.D."),
    QStringLiteral("L.D.+"), QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français"),
    QStringLiteral("Español"), QStringLiteral("русский"), QStringLiteral("日本語"), QStringLiteral("한국어"),
    QStringLiteral("繁體中文"), QStringLiteral("简体中文"), QStringLiteral("Italiano"), QStringLiteral("HDR"),
    QStringLiteral("Vividra"), QStringLiteral("Folivo"), QStringLiteral("Rec. 709"), QStringLiteral("RPG"),
    QStringLiteral("sRGB"),
    // The confirm buttons of the device-selection screen and the device-not-found dialog.
    QStringLiteral("OK")};

// Calls whose text arguments are translated (QML and native).
const QStringList TranslatingCalls{QStringLiteral("qsTr"), QStringLiteral("qsTranslate"), QStringLiteral("QT_TR_NOOP"),
                                   QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("qsTrId"), QStringLiteral("tr"),
                                   QStringLiteral("translate")};

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`');
}

// Where the string that opens at a quote ends: its closing quote, or the end of the text.
qsizetype endOfString(const QString &text, qsizetype open)
{
    qsizetype i = open + 1;
    for (; i < text.size() && text.at(i) != text.at(open); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
    }
    return i;
}

// The source without its comments; strings are kept, so that a "//" in an address stays.
QString withoutComments(const QString &source)
{
    QString out;
    out.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (isQuote(c)) {
            const qsizetype start = i;
            i = endOfString(source, i);
            out += source.mid(start, i - start + 1);
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            while (i < source.size() && source.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? source.size() : end + 1;
        } else {
            out += c;
        }
    }
    return out;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// The string literals of an expression the user would see as they are: not inside a
// translating call, not an argument of another call (a key, a name looked up), not
// compared with something, not an object key. Only literals with a letter count.
QStringList shownLiterals(const QString &expression)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList found;
    // For each open bracket: whether literals inside it are shown.
    QList<bool> shownInside{true};
    QString lastWord;
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = expression.at(i);
        if (isQuote(c)) {
            const qsizetype start = i;
            i = endOfString(expression, i);
            const QString literal = expression.mid(start + 1, i - start - 1);
            const QString before = expression.left(start).trimmed();
            const QString after = expression.mid(i + 1).trimmed();
            const bool compared = before.endsWith(QLatin1Char('=')) || after.startsWith(QLatin1String("=="))
                || after.startsWith(QLatin1String("!="));
            const bool key = after.startsWith(QLatin1Char(':')) && !before.endsWith(QLatin1Char('?'));
            // Escapes ("\n") and markup ("<br>") are no words of their own.
            static const QRegularExpression markup(QStringLiteral("\\\\.|<[^>]*>?|^[^<]*>"));
            if (shownInside.last() && !compared && !key && QString(literal).remove(markup).contains(letter)
                && !KeptNames.contains(literal.trimmed()))
                found.append(literal);
            lastWord.clear();
        } else if (c == QLatin1Char('(')) {
            const QString call = lastWord.section(QLatin1Char('.'), -1);
            const bool isCall = !lastWord.isEmpty();
            // Text given to arg() is shown; text given to any other call is data.
            shownInside.append(shownInside.last() && !TranslatingCalls.contains(call)
                               && (!isCall || call == QLatin1String("arg") || call == QLatin1String("QStringLiteral")
                                   || call == QLatin1String("QLatin1String") || call == QLatin1String("QString")));
            lastWord.clear();
        } else if (c == QLatin1Char('[') || c == QLatin1Char('{')) {
            // An index is a key, an array or object holds shown values.
            shownInside.append(shownInside.last() && (c == QLatin1Char('{') || lastWord.isEmpty()));
            lastWord.clear();
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (shownInside.size() > 1)
                shownInside.removeLast();
            lastWord = QStringLiteral(")");
        } else if (isWordCharacter(c)) {
            if (lastWord == QLatin1String(")"))
                lastWord.clear();
            lastWord += c;
        } else if (!c.isSpace()) {
            lastWord.clear();
        }
    }
    return found;
}

// The expression of a binding starting at a position: up to the end of its line, or
// further while brackets are open or the line ends in an operator or the next line
// starts with one; a top-level comma or semicolon ends it (an object's next key).
QString bindingExpression(const QString &source, qsizetype start)
{
    int depth = 0;
    qsizetype i = start;
    for (; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (isQuote(c)) {
            i = endOfString(source, i);
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth < 0)
                break;
        } else if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';'))) {
            break;
        } else if (depth == 0 && c == QLatin1Char('\n')) {
            static const QRegularExpression continues(QStringLiteral("[-+?:|&.]\\s*$"));
            static const QRegularExpression continued(QStringLiteral("^\\s*[-+?:|&.]"));
            if (!source.mid(start, i - start).contains(continues) && !source.mid(i + 1).contains(continued))
                break;
        }
    }
    return source.mid(start, i - start);
}

// The untranslated texts in what follows each place the pattern finds (a shown
// property, a call that shows its arguments), each with its line and the name the
// pattern's first group caught.
QStringList untranslatedAfter(const QString &document, const QRegularExpression &shownPlace)
{
    const QString source = withoutComments(document);
    QStringList found;
    for (const QRegularExpressionMatch &match : shownPlace.globalMatch(source)) {
        const QString expression = bindingExpression(source, match.capturedEnd());
        const int line = int(source.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
        for (const QString &literal : shownLiterals(expression))
            found.append(QStringLiteral("line %1: %2: \"%3\"").arg(line).arg(match.captured(1), literal));
    }
    return found;
}

QStringList untranslatedInQml(const QString &document)
{
    // Shown properties: text, title, placeholder and tool tips, and the controls' own
    // properties that end in "text" or "title" (not "context"); in bindings and in the
    // objects of models.
    static const QRegularExpression shownProperty(QStringLiteral(
        "(?:^|[\\s{;,.])\"?(text|title|placeholderText|toolTip|tooltip|[a-z][A-Za-z]*(?:(?<![Cc]on)[Tt]ext|[Tt]itle))\"?\\s*:(?!:)"));
    return untranslatedAfter(document, shownProperty);
}

QStringList untranslatedInNative(const QString &document)
{
    static const QRegularExpression shownCall(QStringLiteral(
        "\\b(setToolTip|showMessage|setWindowTitle|setText|setTitle|addAction|addMenu|QMessageBox::\\w+)\\s*\\("));
    return untranslatedAfter(document, shownCall);
}

void addFiles(const QString &folder, const QStringList &patterns)
{
    QTest::addColumn<QString>("path");
    QDirIterator files(QStringLiteral(SERELUX_SOURCE_DIR "/") + folder, patterns, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(path.mid(qsizetype(sizeof(SERELUX_SOURCE_DIR))))) << path;
    }
}

QString read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

void tst_VisibleTexts::untranslatedFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("translated") << "Label { text: qsTr(\"Save\") }" << QStringList();
    QTest::newRow("plain") << "Label { text: \"Save\" }" << QStringList{"line 1: text: \"Save\""};
    QTest::newRow("one branch plain") << "Label {\n    text: busy ? qsTr(\"Wait\")\n               : \"Done\"\n}"
                                      << QStringList{"line 2: text: \"Done\""};
    QTest::newRow("joined to a value") << "Label { text: \"V\" + version }" << QStringList{"line 1: text: \"V\""};
    QTest::newRow("control's own property") << "Popup { rightButtonText: \"Save\" }"
                                            << QStringList{"line 1: rightButtonText: \"Save\""};
    QTest::newRow("own property in lower case") << "Tile { toolTiptext: \"Mode\" }"
                                                << QStringList{"line 1: toolTiptext: \"Mode\""};
    QTest::newRow("a context is no text") << "Item { appContext: lookup(\"Mode\") ? a : \"Mode\" }" << QStringList();
    QTest::newRow("script block") << "Label { text: { if (a) return \"On\"; return qsTr(\"Off\") } }"
                                  << QStringList{"line 1: text: \"On\""};
    QTest::newRow("model object") << "property var rows: [{ \"text\": \"Theme\", \"id\": \"theme\" }]"
                                  << QStringList{"line 1: text: \"Theme\""};
    QTest::newRow("name kept in every language") << "property var rows: [{ \"text\": \"Deutsch\", \"id\": \"de\" }]"
                                                 << QStringList();
    QTest::newRow("argument shown") << "Label { text: qsTr(\"Hello %1\").arg(\"World\") }"
                                    << QStringList{"line 1: text: \"World\""};
    QTest::newRow("key looked up") << "Label { text: Context.printColorModeName(\"Standard\") }" << QStringList();
    QTest::newRow("compared") << "Label { text: state === \"ready\" ? qsTr(\"Ready\") : qsTr(\"Busy\") }"
                              << QStringList();
    QTest::newRow("no letters") << "Label { text: value + \" - \" + \"%\" }" << QStringList();
    QTest::newRow("commented out") << "Label {\n    // text: \"Old\"\n    text: qsTr(\"New\")\n}" << QStringList();
    QTest::newRow("not shown") << "Item { objectName: \"saveButton\"; state: \"Save\" }" << QStringList();
}

// The check itself: each way a text can miss the translation system is found, and
// the ways that are not one are not.
void tst_VisibleTexts::untranslatedFound()
{
    QFETCH(QString, source);
    QFETCH(QStringList, found);
    QCOMPARE(untranslatedInQml(source), found);
}

void tst_VisibleTexts::interfaceTranslated_data()
{
    addFiles(QStringLiteral("qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")});
}

void tst_VisibleTexts::interfaceTranslated()
{
    QFETCH(QString, path);
    const QStringList found = untranslatedInQml(read(path));
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1String("not translated:\n") + found.join(QLatin1Char('\n'))));
}

void tst_VisibleTexts::nativeTextsTranslated_data()
{
    addFiles(QStringLiteral("app/src"), {QStringLiteral("*.cpp")});
}

void tst_VisibleTexts::nativeTextsTranslated()
{
    QFETCH(QString, path);
    const QStringList found = untranslatedInNative(read(path));
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1String("not translated:\n") + found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_VisibleTexts)
#include "tst_visibletexts.moc"
