/*
 * Registers a folder of generated fonts with XPlatform and checks the resulting family list and
 * the substitutes Qt holds for alias names. main prepares the process before the application
 * object exists: an isolated home, a font configuration without system folders and a fixed locale.
 * initTestCase then fills the shared folder m_fonts. Registered fonts last as long as the process
 * and the slots run in declaration order, so the two later tests build on what registersFolder
 * left behind.
 */
#include "IsolatedHome.h"
#include "TestFont.h"
#include "XEnvironment.h"
#include "XPlatform.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Font files of the application: two that load, one the font database refuses and one
// that is no font file by its name.
const QList<QPair<QString, QString>> FontFiles = {
    {"abel.ttf", "Abel"}, {"cjk.otf", "Noto Sans CJK SC"}, {"notes.txt", "Not Listed"}};

} // namespace

class tst_PlatformFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void registersFolder();
    void registeringAgainAddsNothingNew();
    void missingFolder();

private:
    QTemporaryDir m_fonts;
};

void tst_PlatformFonts::initTestCase()
{
    // notes.txt gets real font content like the others, so when "Not Listed" is absent later, the
    // file name is the reason.
    for (const auto &[file, family] : FontFiles)
        QVERIFY(SereluxTest::writeFont(m_fonts.filePath(file), family));
    QFile broken(m_fonts.filePath("broken.ttf"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a font at all");
    broken.close();
    QVERIFY(SereluxTest::writeFont(m_fonts.filePath("inter.ttf"), "Serelux Inter"));
    // Set before the first registration: this family is expected at the head of the sans-serif
    // substitutes, ahead of Noto Sans CJK SC.
    XEnvironment::varRef("font.sans-serif") = QStringLiteral("Serelux Inter");
}

void tst_PlatformFonts::registersFolder()
{
    // Has to precede the call that logs. The test also fails if the message never comes, so this
    // line checks that the broken file is reported.
    QTest::ignoreMessage(QtInfoMsg, "[SKIP] font can't be installed: \"broken.ttf\"");
    XPlatform::registerFonts(m_fonts.path());

    const QStringList fonts = XPlatform::applicationFonts();
    for (const char *expected : {"Abel", "Noto Sans CJK SC", "Serelux Inter", "sans-serif", "casual", "x-abel"})
        QVERIFY2(fonts.contains(expected), expected);
    // No serif family is installed, and a text file is no font file.
    for (const char *unexpected : {"serif", "x-playfair-display", "Not Listed"})
        QVERIFY2(!fonts.contains(unexpected), unexpected);
    QStringList sorted = fonts;
    // Case-sensitive order puts capitals first, so "Noto Sans CJK SC" comes before "casual".
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(fonts, sorted);

    // Qt keeps substitutions in lower case.
    QCOMPARE(QFont::substitutes("sans-serif"), QStringList({"serelux inter", "noto sans cjk sc"}));
    QCOMPARE(QFont::substitutes("x-abel"), QStringList({"abel", "noto sans cjk sc"}));
    QCOMPARE(QGuiApplication::font().family(), "sans-serif");
}

void tst_PlatformFonts::registeringAgainAddsNothingNew()
{
    const QStringList before = XPlatform::applicationFonts();
    // An expected message counts for one occurrence, and the broken file is tried again on the
    // second registration.
    QTest::ignoreMessage(QtInfoMsg, "[SKIP] font can't be installed: \"broken.ttf\"");
    XPlatform::registerFonts(m_fonts.path());
    QCOMPARE(XPlatform::applicationFonts(), before);
    QCOMPARE(QFont::substitutes("sans-serif"), QStringList({"serelux inter", "noto sans cjk sc"}));
}

void tst_PlatformFonts::missingFolder()
{
    const QStringList before = XPlatform::applicationFonts();
    XPlatform::registerFonts(m_fonts.filePath("no-such-folder"));
    // The aliases still stand on the installed families.
    QCOMPARE(XPlatform::applicationFonts(), before);
    QCOMPARE(QFont::substitutes("x-abel"), QStringList({"abel", "noto sans cjk sc"}));
}

int main(int argc, char *argv[])
{
    SereluxTest::IsolatedHome home;
    // Only the test's own fonts: a font configuration that names no system folder.
    const QString fontConfig = home.filePath("fonts.conf");
    QFile config(fontConfig);
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + QFile::encodeName(home.filePath("fontcache"))
                 + "</cachedir></fontconfig>\n");
    config.close();
    // Fontconfig reads this variable when it loads its configuration, so it has to be set before
    // QGuiApplication is built.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontConfig));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QGuiApplication app(argc, argv);
    XEnvironment::initialize("Serelux", "tst_platformfonts", "1.0");
    tst_PlatformFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformfonts.moc"
