/*
 * Test rows come from folder listings, generated tables, fixed values and paths composed from
 * theme and language names, and the test functions check the files behind them in the Qt resource
 * system. Animation rows go through play(), which loads a file into a QML element on one shared
 * engine and hands back plain numbers to compare. Images, sounds and texts are opened with Qt's
 * own classes. The variant rows store an interface language before asking for a URL, so main()
 * sets up an isolated home first, then the application object, and last the test object with its
 * engine.
 */
#include "IsolatedHome.h"
#include "SrResourceVariants.h"
#include "TestFiles.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSize>
#include <QSvgRenderer>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>

// The program's own resources as it ships them: every animation plays through the
// program's Lottie element with the timing its generator wrote down, the lengths the
// program relies on hold, every SVG draws with Qt's renderer, the sounds decode to the
// length they were made with, and the licence and privacy texts are well-formed rich
// text in every language and theme, and the program's variant selection finds each
// theme's and language's copy.
class tst_InterfaceResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void animationTimings_data();
    void animationTimings();
    void everyAnimationIsTimed();
    void lengthsTheProgramReliesOn_data();
    void lengthsTheProgramReliesOn();
    void svgImagesDraw_data();
    void svgImagesDraw();
    void soundsDecode_data();
    void soundsDecode();
    void consentTexts_data();
    void consentTexts();
    void darkTextsDifferOnlyInColour_data();
    void darkTextsDifferOnlyInColour();
    void consentVersions_data();
    void consentVersions();
    void themeVariantsAreSelected_data();
    void themeVariantsAreSelected();

private:
    // Plain values copied out of the element, so they stay valid after play() has destroyed it.
    // The duration is in milliseconds and the size is the element's implicit size.
    struct Timing
    {
        double frameRate = 0;
        qint64 duration = 0;
        QSize size;
    };
    // The animation at the resource path, loaded by the Lottie element; invalid
    // (frame rate 0) when it does not load.
    Timing play(const QString &path);

    // Shared by all play() calls, so the element's module is not imported anew for several hundred
    // rows. It must outlive the objects created from it, which holds because play() destroys its
    // own before returning.
    QQmlEngine m_engine;
};

namespace {

const QString LottieFolder = QStringLiteral(":/image/lottie/");

// Rows of a table written by a resource script: tab-separated, "#" starts a comment.
QList<QStringList> tableRows(const QString &path)
{
    QFile file(path);
    QList<QStringList> rows;
    // A file that cannot be opened gives an empty list, just like one holding only comments, so a
    // data function that needs rows has to check for emptiness itself.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        // readLine() keeps the line end, and trimmed() takes it off the last field. It also strips
        // tabs at either end, so a row must not start or end with an empty field, or its columns
        // would shift or go missing.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

QString resourceText(const QString &path)
{
    return QString::fromUtf8(SereluxTest::readFile(path));
}

const QStringList ConsentDocuments{QStringLiteral("eula"), QStringLiteral("gdpr")};
// The names keep the "+" of their selector folder and go into paths as they are. The language
// names below lack it, so the code that builds a path adds it.
const QStringList Themes{QStringLiteral("+Light"), QStringLiteral("+Dark")};
const QStringList Languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                            QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("ru"),
                            QStringLiteral("zh"), QStringLiteral("zh_TW")};

// Every shipped variant of the licence and privacy texts: the root copy, each theme's
// own copy and each theme's copy per language.
QStringList consentTextPaths()
{
    // For "eula" this yields :/eula/eula.html, :/eula/+Light/eula.html,
    // :/eula/+Light/+de/eula.html and so on. Each document has 1 + 2 * (1 + 10) = 23 paths, which
    // makes 46 in total.
    QStringList paths;
    for (const QString &document : ConsentDocuments) {
        const QString name = document + QStringLiteral(".html");
        paths.append(QStringLiteral(":/%1/%2").arg(document, name));
        for (const QString &theme : Themes) {
            paths.append(QStringLiteral(":/%1/%2/%3").arg(document, theme, name));
            for (const QString &language : Languages)
                paths.append(QStringLiteral(":/%1/%2/+%3/%4").arg(document, theme, language, name));
        }
    }
    return paths;
}

// The animation generator's table: file, frame rate, duration in ms, width, height.
QList<QStringList> timingTable()
{
    return tableRows(QStringLiteral(SERELUX_LOTTIE_TIMINGS));
}

// Files at any depth below the folder, named relative to it, such as +Dark/+de/name.json. The
// folder must end with a slash, because mid() cuts exactly its length off each path.
QStringList resourceFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(folder.size()));
    // The iterator promises no order. Sorting lets the result be compared with another list sorted
    // the same way.
    files.sort();
    return files;
}

} // namespace

tst_InterfaceResources::Timing tst_InterfaceResources::play(const QString &path)
{
    QQmlComponent component(&m_engine);
    // The element is created stopped, since only its properties are read and nothing needs to
    // play.
    component.setData("import PellixLottie 2.0\nLottieAnimation { running: false }\n", QUrl());
    // create() without a parent leaves ownership with the caller. Declared after the component,
    // the object is destroyed before it.
    std::unique_ptr<QObject> animation(component.create());
    if (!animation)
        return {};
    // The resource path already starts with ":/", so putting "qrc" in front gives a URL such as
    // qrc:/image/lottie/name.json.
    animation->setProperty("source", QUrl(QStringLiteral("qrc") + path));
    // The status is read through the property system as an int and matched by number. If the
    // element numbered its states differently, each call would use up its five seconds and return
    // an empty Timing.
    constexpr int Ready = 2;
    // Waiting keeps the event loop running, so a load that finishes later can still report its
    // status.
    if (!QTest::qWaitFor([&] { return animation->property("status").toInt() == Ready; }, 5000))
        return {};
    return {animation->property("frameRate").toDouble(), animation->property("duration").toLongLong(),
            QSize(animation->property("implicitWidth").toInt(), animation->property("implicitHeight").toInt())};
}

void tst_InterfaceResources::animationTimings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QSize>("size");
    const QList<QStringList> rows = timingTable();
    // Without this check an unreadable table would leave the test without rows instead of naming
    // the cause.
    QVERIFY2(!rows.isEmpty(), "the generator's timing table is missing");
    for (const QStringList &row : rows) {
        QTest::newRow(qPrintable(row.at(0))) << row.at(0) << row.at(1).toDouble() << row.at(2).toLongLong()
                                             << QSize(row.at(3).toInt(), row.at(4).toInt());
    }
}

void tst_InterfaceResources::animationTimings()
{
    QFETCH(QString, file);
    QFETCH(double, frameRate);
    QFETCH(qint64, duration);
    QFETCH(QSize, size);

    const Timing played = play(LottieFolder + file);
    // Checked first so that a file that fails to load is reported as such, and not as a wrong
    // frame rate of 0.
    QVERIFY2(played.frameRate > 0, "the Lottie element does not load the file");
    // QCOMPARE compares doubles with a small relative tolerance, so a fractional rate need not
    // match its table text to the last bit.
    QCOMPARE(played.frameRate, frameRate);
    QCOMPARE(played.duration, duration);
    QCOMPARE(played.size, size);
}

void tst_InterfaceResources::everyAnimationIsTimed()
{
    QStringList listed;
    for (const QStringList &row : timingTable())
        listed.append(row.at(0));
    listed.sort();
    // Works in both directions: a shipped file without a table row fails, and so does a row
    // without a file or a file listed twice.
    QCOMPARE(resourceFiles(LottieFolder), listed);
}

void tst_InterfaceResources::lengthsTheProgramReliesOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("duration");
    // A reminder stays up until its countdown animation stops.
    for (const char *name : {"countback_5min.json", "countback_1min.json", "countback_5sec.json"})
        QTest::newRow(name) << QString::fromLatin1(name) << qint64(7960);
    // A floating ring started at the elapsed time of its countdown shows its progress,
    // in every theme and language copy.
    QStringList folders{QString()};
    // Adds the plain theme folder and its ten language folders, so with the root there are 1 + 2 *
    // 11 = 23 folders.
    for (const QString &theme : Themes) {
        folders.append(theme + QLatin1Char('/'));
        for (const QString &language : Languages)
            folders.append(theme + QStringLiteral("/+") + language + QLatin1Char('/'));
    }
    for (const QString &folder : folders) {
        for (int minutes = 5; minutes <= 120; minutes += 5) {
            // The minutes are padded to three digits: 5 gives floatingwindow_005min.json with an
            // expected 300000 ms, and 120 gives floatingwindow_120min.json with 7200000 ms. The 24
            // steps in 23 folders make 552 rows.
            const QString file = folder + QStringLiteral("floatingwindow_%1min.json").arg(minutes, 3, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(file)) << file << qint64(minutes) * 60000;
        }
    }
}

void tst_InterfaceResources::lengthsTheProgramReliesOn()
{
    QFETCH(QString, file);
    QFETCH(qint64, duration);
    // A file that does not load has duration 0, which matches no row because every expected length
    // is positive.
    QCOMPARE(play(LottieFolder + file).duration, duration);
}

void tst_InterfaceResources::svgImagesDraw_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = QStringLiteral(":/image/svg/");
    for (const QString &file : resourceFiles(folder))
        QTest::newRow(qPrintable(file)) << folder + file;
}

void tst_InterfaceResources::svgImagesDraw()
{
    QFETCH(QString, path);
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // An image also needs a default size with positive width and height, because isEmpty() is true
    // as soon as one of them is zero or less.
    QVERIFY(!renderer.defaultSize().isEmpty());
}

void tst_InterfaceResources::soundsDecode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("length");
    const QList<QStringList> rows = tableRows(QStringLiteral(SERELUX_SOUND_LENGTHS));
    QVERIFY2(!rows.isEmpty(), "the sound script's length table is missing");
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(row.at(0))) << QStringLiteral(":/audio/") + row.at(0) << row.at(1).toLongLong();
}

void tst_InterfaceResources::soundsDecode()
{
    QFETCH(QString, path);
    QFETCH(qint64, length);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QAudioDecoder decoder;
    // The decoder reads from the file while it works and does not own it. The file is declared
    // first, so it is still open when the decoder is destroyed.
    decoder.setSourceDevice(&file);
    qint64 decodedUs = 0;
    bool finished = false;
    // Buffer durations are in microseconds, while the table holds milliseconds, so the sum is
    // divided by 1000 only at the end and loses no fraction per buffer.
    connect(&decoder, &QAudioDecoder::bufferReady, this, [&] { decodedUs += decoder.read().duration(); });
    connect(&decoder, &QAudioDecoder::finished, this, [&] { finished = true; });
    decoder.start();
    // Decoding is asynchronous, and this wait runs the event loop that delivers the buffers. An
    // error also ends it, so a file that cannot be decoded does not use up the full ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(finished || decoder.error() != QAudioDecoder::NoError, 10000);
    QCOMPARE(decoder.error(), QAudioDecoder::NoError);
    // MP3 frames round the end up to their size, and the encoder may pad it.
    constexpr qint64 FrameToleranceMs = 80;
    // A sound made with 1200 ms that decodes to 1250000 us counts as 1250 ms, which is 50 ms off
    // and passes; 1281 ms would fail.
    QVERIFY2(qAbs(decodedUs / 1000 - length) <= FrameToleranceMs,
             qPrintable(QStringLiteral("decoded %1 ms, made %2 ms").arg(decodedUs / 1000).arg(length)));
}

void tst_InterfaceResources::consentTexts_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : consentTextPaths())
        QTest::newRow(qPrintable(path)) << path;
}

void tst_InterfaceResources::consentTexts()
{
    QFETCH(QString, path);
    const QString text = resourceText(path);
    QVERIFY2(!text.isEmpty(), "the text is missing");
    QVERIFY(Qt::mightBeRichText(text));

    // Read as XML, which is stricter than the HTML import below: an unclosed tag or an undeclared
    // entity is an error here.
    QXmlStreamReader xml(text);
    QStringList headings;
    while (!xml.atEnd()) {
        // IncludeChildElements allows markup inside a heading; by default a child element would
        // raise an error.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("h3"))
            headings.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    // atEnd() also becomes true after an error, so leaving the loop does not yet mean that the
    // whole text was read.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!headings.isEmpty());

    QTextDocument document;
    document.setHtml(text);
    // Counts characters after the import, so tags and attributes do not help a nearly empty text
    // over the limit.
    QVERIFY(document.toPlainText().size() > 500);
}

void tst_InterfaceResources::darkTextsDifferOnlyInColour_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    for (const QString &path : consentTextPaths()) {
        // The root copies have no theme and drop out, leaving 11 light paths per document. Each is
        // paired by swapping the folder, so :/eula/+Light/+de/eula.html goes with
        // :/eula/+Dark/+de/eula.html.
        if (path.contains(QLatin1String("/+Light/"))) {
            QString dark = path;
            QTest::newRow(qPrintable(path)) << path << dark.replace(QLatin1String("/+Light/"), QLatin1String("/+Dark/"));
        }
    }
}

void tst_InterfaceResources::darkTextsDifferOnlyInColour()
{
    QFETCH(QString, light);
    QFETCH(QString, dark);
    // Matches six-digit colours only. A colour written by name or with three digits stays in the
    // text and counts as a difference.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}"));
    const QString lightText = resourceText(light);
    const QString darkText = resourceText(dark);
    // Equal texts would pass the comparison below, so a dark copy that kept the light colours has
    // to be caught here.
    QVERIFY(lightText != darkText);
    // Both color:#ffffff and color:#1a1a1a shrink to color:, so whatever still differs is wording
    // or markup. Copies are taken because replace() changes the string in place.
    QCOMPARE(QString(darkText).replace(colour, QString()), QString(lightText).replace(colour, QString()));
}

void tst_InterfaceResources::consentVersions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("version");
    QTest::newRow("licence") << QStringLiteral(":/eula/eula.version") << 1;
    // Raised when the privacy text came to name everything a usage event carries.
    QTest::newRow("privacy") << QStringLiteral(":/gdpr/gdpr.version") << 2;
}

void tst_InterfaceResources::consentVersions()
{
    QFETCH(QString, path);
    QFETCH(int, version);
    bool isNumber = false;
    // toInt() returns 0 for text that is not a number; isNumber tells that apart from a written 0.
    QCOMPARE(resourceText(path).trimmed().toInt(&isNumber), version);
    QVERIFY(isNumber);
}

void tst_InterfaceResources::themeVariantsAreSelected_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QUrl>("selected");
    const QStringList files{QStringLiteral("image/lottie/floatingwindow_030min.json"),
                            QStringLiteral("eula/eula.html"), QStringLiteral("gdpr/gdpr.html")};
    for (const QString &theme : Themes) {
        for (const QString &language : Languages) {
            for (const QString &file : files) {
                // Index just after the last slash. It splits eula/eula.html into eula/ and
                // eula.html, and the variant becomes eula/+Dark/+de/eula.html, theme folder first.
                const qsizetype split = file.lastIndexOf(QLatin1Char('/')) + 1;
                const QString variant = file.left(split) + theme + QStringLiteral("/+") + language
                                        + QLatin1Char('/') + file.mid(split);
                // The selection is given the theme without its "+", so mid(1) turns "+Dark" into
                // "Dark".
                QTest::addRow("%s %s %s", qPrintable(theme), qPrintable(language), qPrintable(file))
                    << language << theme.mid(1) << QUrl(QStringLiteral("qrc:/") + file)
                    << QUrl(QStringLiteral("qrc:/") + variant);
            }
        }
    }
}

void tst_InterfaceResources::themeVariantsAreSelected()
{
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(QUrl, url);
    QFETCH(QUrl, selected);
    // urlSelect() is passed only the theme, so the language has to be set before the call. It is
    // set again for each row and does not carry over from the last one.
    SrResourceVariants::setAppLanguage(language);
    QCOMPARE(SrResourceVariants::urlSelect(url, theme), selected);
}

int main(int argc, char **argv)
{
    // The variant selection reads the stored interface language.
    SereluxTest::IsolatedHome home;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_interfaceresources"));
    // Created after the application object because its QQmlEngine member needs one to exist.
    tst_InterfaceResources test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_interfaceresources.moc"
