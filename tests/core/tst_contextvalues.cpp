#include "MovrelFiles.h"
#include "MovrelLanguages.h"
#include "MovrelLogExport.h"
#include "MovrelUrls.h"
#include "MovrelValues.h"
#include "PX.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// URL parts, files and folders, loosely written values and language fallbacks: what the
// application context hands to QML on top of Qt and the PX helpers.
class tst_ContextValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlParts_data();
    void urlParts();
    void urlParseKeepsOnlyWhatIsThere_data();
    void urlParseKeepsOnlyWhatIsThere();
    void urlQueryLastValueWins();

    void files_data();
    void files();
    void fileOperationsFailWithoutAPath();
    void listsOneFolder();
    void lastModifiedFile();

    void values_data();
    void values();
    void colorBlackness_data();
    void colorBlackness();
    void storedValues_data();
    void storedValues();

    void languageFallbacks_data();
    void languageFallbacks();

    void plainFileNames_data();
    void plainFileNames();

    void logExport_data();
    void logExport();

private:
    QString write(const QString &name, const QByteArray &bytes = "x");

    QTemporaryDir m_dir;
};

using UrlPart = std::function<QString(const QUrl &)>;
Q_DECLARE_METATYPE(UrlPart)

void tst_ContextValues::urlParts_data()
{
    QTest::addColumn<UrlPart>("part");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    const UrlPart fileName = [](const QUrl &url) { return MovrelUrls::fileName(url); };
    const UrlPart baseName = [](const QUrl &url) { return MovrelUrls::fileName(url, false); };
    const UrlPart local = [](const QUrl &url) { return MovrelUrls::toLocalFile(url); };

    QTest::newRow("name") << fileName << QUrl("file:///a/b.tar.gz") << "b.tar.gz";
    QTest::newRow("name decoded") << fileName << QUrl("file:///a/b%20c.txt") << "b c.txt";
    QTest::newRow("name without suffix") << baseName << QUrl("file:///a/b.tar.gz") << "b.tar";
    QTest::newRow("dot file without suffix") << baseName << QUrl("file:///a/.profile") << ".profile";
    QTest::newRow("suffix") << UrlPart(&MovrelUrls::fileSuffix) << QUrl("file:///a/b.tar.gz") << "gz";
    QTest::newRow("no suffix") << UrlPart(&MovrelUrls::fileSuffix) << QUrl("file:///a/README") << "";
    QTest::newRow("dot file suffix") << UrlPart(&MovrelUrls::fileSuffix) << QUrl("file:///a/.profile") << "profile";
    QTest::newRow("parent path") << UrlPart(&MovrelUrls::parentPath) << QUrl("file:///a/b/c") << "/a/b";
    QTest::newRow("parent of top") << UrlPart(&MovrelUrls::parentPath) << QUrl("file:///a") << "";
    QTest::newRow("parent of bare name") << UrlPart(&MovrelUrls::parentPath) << QUrl("name") << "/";
    QTest::newRow("parent name") << UrlPart(&MovrelUrls::parentName) << QUrl("file:///a/b/c") << "b";
    QTest::newRow("parent name of top") << UrlPart(&MovrelUrls::parentName) << QUrl("file:///c") << "";
    QTest::newRow("parent name relative") << UrlPart(&MovrelUrls::parentName) << QUrl("a/b") << "a";
    QTest::newRow("path decoded") << UrlPart(&MovrelUrls::path) << QUrl("qrc:/a%20b/c") << "/a b/c";
    QTest::newRow("local file") << local << QUrl("file:///tmp/x y") << "/tmp/x y";
    QTest::newRow("web url as text") << local << QUrl("https://example.com/x?y=1") << "https://example.com/x?y=1";
    QTest::newRow("volume of web url") << UrlPart(&MovrelUrls::volumeName) << QUrl("https://example.com/x") << "example.com";
    QTest::newRow("mime type") << UrlPart(&MovrelUrls::mimeType) << QUrl("file:///a/b.png") << "image/png";
}

void tst_ContextValues::urlParts()
{
    QFETCH(UrlPart, part);
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(part(url), expected);
}

void tst_ContextValues::urlParseKeepsOnlyWhatIsThere_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("every part")
        << QUrl("https://us%40er:pa%20ss@example.com:8443/a%20b/c?x=1&y=2#top")
        << QVariantMap{{"scheme", "https"}, {"username", "us@er"}, {"password", "pa ss"},
                       {"host", "example.com"}, {"port", 8443}, {"path", "/a b/c"},
                       {"query", QVariantMap{{"x", "1"}, {"y", "2"}}}, {"fragment", "top"}};
    QTest::newRow("relative path") << QUrl("a/b.txt") << QVariantMap{{"path", "a/b.txt"}};
    QTest::newRow("empty") << QUrl() << QVariantMap{{"path", ""}};
}

void tst_ContextValues::urlParseKeepsOnlyWhatIsThere()
{
    QFETCH(QUrl, url);
    QFETCH(QVariantMap, expected);
    QCOMPARE(MovrelUrls::parse(url), expected);
}

void tst_ContextValues::urlQueryLastValueWins()
{
    QCOMPARE(MovrelUrls::query(QUrl("https://example.com/?a=1&a=2&b")), (QVariantMap{{"a", "2"}, {"b", ""}}));
}

QString tst_ContextValues::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void tst_ContextValues::files_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("content");

    const QUrl text = QUrl::fromLocalFile(write("text.txt", "gr\xc3\xbc\xc3\x9f dich"));
    QTest::newRow("local file") << text << true << qint64(11) << QString::fromUtf8("grüß dich");
    QTest::newRow("resource") << QUrl("qrc:/contextservices/resource.txt") << true << qint64(25)
                              << "hello from the resources\n";
    QTest::newRow("missing file") << QUrl::fromLocalFile(m_dir.filePath("missing")) << false << qint64(0) << "";
    QTest::newRow("web url") << QUrl("https://example.com/a.txt") << false << qint64(-1) << "";
    QTest::newRow("relative url") << QUrl("text.txt") << false << qint64(-1) << "";
}

void tst_ContextValues::files()
{
    QFETCH(QUrl, url);
    QFETCH(bool, exists);
    QFETCH(qint64, size);
    QFETCH(QString, content);
    QCOMPARE(MovrelFiles::exists(url), exists);
    QCOMPARE(MovrelFiles::size(url), size);
    QCOMPARE(MovrelFiles::content(url), content);
}

void tst_ContextValues::fileOperationsFailWithoutAPath()
{
    const QUrl a = QUrl::fromLocalFile(write("ops/a.txt", "a"));
    const QUrl b = QUrl::fromLocalFile(m_dir.filePath("ops/b.txt"));
    const QUrl web("https://example.com/b.txt");

    QVERIFY(!MovrelFiles::copy(a, web));
    QVERIFY(MovrelFiles::copy(a, b));
    QVERIFY(!MovrelFiles::copy(a, b)); // the target exists
    QVERIFY(!MovrelFiles::rename(web, a));
    QVERIFY(!MovrelFiles::remove(web));
    QVERIFY(MovrelFiles::remove(b));
    QVERIFY(!MovrelFiles::exists(b));
}

void tst_ContextValues::listsOneFolder()
{
    write("list/one.txt");
    write("list/two.png");
    write("list/sub/deep.txt");
    const QUrl folder = QUrl::fromLocalFile(m_dir.filePath("list"));
    const auto entry = [this](const QString &name) { return QUrl::fromLocalFile(m_dir.filePath("list/" + name)).toString(); };

    QStringList files = MovrelFiles::listFiles(folder, {});
    files.sort();
    QCOMPARE(files, (QStringList{entry("one.txt"), entry("two.png")}));
    QCOMPARE(MovrelFiles::listFiles(folder, {"*.png"}), QStringList{entry("two.png")});
    QStringList dirs = MovrelFiles::listDirs(folder, {});
    dirs.sort();
    QCOMPARE(dirs, (QStringList{entry("."), entry(".."), entry("sub")}));
    QCOMPARE(MovrelFiles::listFiles(QUrl("https://example.com/list"), {}), QStringList());
}

void tst_ContextValues::lastModifiedFile()
{
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    const auto touch = [&](const QString &name, int seconds) {
        QFile file(write("recent/" + name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(base.addSecs(seconds), QFileDevice::FileModificationTime));
    };
    touch("old.log", 0);
    touch("new.log", 60);
    touch("newest.txt", 120);
    const QUrl folder = QUrl::fromLocalFile(m_dir.filePath("recent"));

    QCOMPARE(MovrelFiles::lastModifiedFile(folder, {"*.log"}), QUrl::fromLocalFile(m_dir.filePath("recent/new.log")));
    QCOMPARE(MovrelFiles::lastModifiedFile(folder, {}), QUrl::fromLocalFile(m_dir.filePath("recent/newest.txt")));
    QCOMPARE(MovrelFiles::lastModifiedFile(folder, {"*.none"}), QUrl());
}

using Conversion = QVariant (*)(const QVariant &);
Q_DECLARE_METATYPE(Conversion)

void tst_ContextValues::values_data()
{
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("point text") << &MovrelValues::asPoint << QVariant("3,4") << QVariant(QPointF(3, 4));
    QTest::newRow("point text, extra and bad parts") << &MovrelValues::asPoint << QVariant("x, 4.5,9") << QVariant(QPointF(0, 4.5));
    QTest::newRow("point of one number") << &MovrelValues::asPoint << QVariant("3") << QVariant();
    QTest::newRow("point as such") << &MovrelValues::asPoint << QVariant(QPoint(1, 2)) << QVariant(QPointF(1, 2));
    QTest::newRow("size text") << &MovrelValues::asSize << QVariant("640x480") << QVariant(QSizeF(640, 480));
    QTest::newRow("size of one number") << &MovrelValues::asSize << QVariant("640") << QVariant();
    QTest::newRow("rect text") << &MovrelValues::asRect << QVariant("1,2,30x40") << QVariant(QRectF(1, 2, 30, 40));
    QTest::newRow("rect without height") << &MovrelValues::asRect << QVariant("1,2,30") << QVariant();
    QTest::newRow("rect as such") << &MovrelValues::asRect << QVariant(QRect(1, 2, 3, 4)) << QVariant(QRectF(1, 2, 3, 4));
    QTest::newRow("colour name") << &MovrelValues::asColor << QVariant("red") << QVariant(QColor(Qt::red));
    QTest::newRow("colour hex") << &MovrelValues::asColor << QVariant("#80ff0000") << QVariant(QColor(255, 0, 0, 128));
    QTest::newRow("unknown colour name") << &MovrelValues::asColor << QVariant("nosuchcolour") << QVariant(QColor());
    QTest::newRow("colour as such") << &MovrelValues::asColor << QVariant(QColor(Qt::blue)) << QVariant(QColor(Qt::blue));
    QTest::newRow("no colour") << &MovrelValues::asColor << QVariant(42) << QVariant();
}

void tst_ContextValues::values()
{
    QFETCH(Conversion, conversion);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    const QVariant converted = conversion(value);
    QCOMPARE(converted.metaType(), expected.metaType());
    QCOMPARE(converted, expected);
}

void tst_ContextValues::colorBlackness_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("blackness");

    QTest::newRow("black") << QColor(Qt::black) << 1.0;
    QTest::newRow("half transparent black") << QColor(0, 0, 0, 51) << 0.2;
    QTest::newRow("white") << QColor(Qt::white) << 0.0;
    QTest::newRow("mid grey") << QColor::fromCmykF(0, 0, 0, 0.5) << 0.5;
}

void tst_ContextValues::colorBlackness()
{
    QFETCH(QColor, color);
    QFETCH(double, blackness);
    QVERIFY(qAbs(MovrelValues::colorBlackness(color) - blackness) < 0.01);
}

void tst_ContextValues::storedValues_data()
{
    QTest::addColumn<QVariant>("found");
    QTest::addColumn<QVariant>("def");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number text, number default") << QVariant("12") << QVariant(5) << QVariant(12);
    QTest::newRow("other text, number default") << QVariant("x") << QVariant(5) << QVariant(0);
    QTest::newRow("number stored") << QVariant(7) << QVariant(5) << QVariant(7);
    QTest::newRow("absent") << QVariant() << QVariant(5) << QVariant(5);
    QTest::newRow("False, bool default") << QVariant("FaLsE") << QVariant(true) << QVariant(false);
    QTest::newRow("0, bool default") << QVariant("0") << QVariant(true) << QVariant(false);
    QTest::newRow("no, bool default") << QVariant("no") << QVariant(false) << QVariant(true);
    QTest::newRow("no default") << QVariant("12") << QVariant() << QVariant("12");
    QTest::newRow("absent, no default") << QVariant() << QVariant() << QVariant();
    QTest::newRow("list default") << QVariant("a,b") << QVariant(QVariantList{1}) << QVariant("a,b");
    QTest::newRow("double default") << QVariant("2.5") << QVariant(1.0) << QVariant(2.5);
    QTest::newRow("64-bit default") << QVariant("9000000000") << QVariant(qint64(1)) << QVariant(qint64(9000000000));
}

void tst_ContextValues::storedValues()
{
    QFETCH(QVariant, found);
    QFETCH(QVariant, def);
    QFETCH(QVariant, expected);
    const QVariant value = MovrelValues::stored(found, def);
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
}

void tst_ContextValues::languageFallbacks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Taiwan") << "zh_TW" << QStringList{"zh_TW"};
    QTest::newRow("Hong Kong") << "zh_HK" << QStringList{"zh_HK", "zh_TW"};
    QTest::newRow("mainland") << "zh_CN" << QStringList{"zh_CN", "zh"};
    QTest::newRow("script and region") << "zh_Hant_TW" << QStringList{"zh_Hant_TW", "zh_Hant", "zh"};
    QTest::newRow("language alone") << "de" << QStringList{"de"};
    QTest::newRow("leading separator") << "_x" << QStringList{"_x"};
}

void tst_ContextValues::languageFallbacks()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    QCOMPARE(MovrelLanguages::fallbacks(locale), expected);
}

void tst_ContextValues::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("name") << "serelux-log 2026" << true;
    QTest::newRow("dot file") << ".hidden" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("dots inside") << "a..b" << false;
    QTest::newRow("separator") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("control character") << "a\nb" << false;
}

void tst_ContextValues::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(PX::isPlainFileName(name), plain);
}

void tst_ContextValues::logExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dumped");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("warning");

    QTest::newRow("moved") << "serelux log" << true << "export/new" << "";
    QTest::newRow("dump failed") << "a" << false << "export" << "[FAIL] fail to dump log file to";
    QTest::newRow("folder unusable") << "b" << true << "blocker/inside" << "[FAIL] fail to rename log file to";
    QTest::newRow("name leaves the folder") << "../../escape" << true << "export" << "[FAIL] invalid log file name:";
}

void tst_ContextValues::logExport()
{
    QFETCH(QString, name);
    QFETCH(bool, dumped);
    QFETCH(QString, folder);
    QFETCH(QString, warning);
    write("blocker"); // a file where a folder should be
    const QString data = m_dir.filePath("data");
    const QString target = m_dir.filePath(folder);
    QString asked;
    const MovrelLogExport::TakeLog takeLog = [&](const QString &path, const XPlatform::DoneCallback &done) {
        asked = path;
        QDir().mkpath(data);
        QFile archive(path);
        QVERIFY(archive.open(QIODevice::WriteOnly));
        archive.write("PK");
        archive.close();
        done(dumped);
    };
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));

    MovrelLogExport::run(name, target, data, takeLog);

    const bool moved = warning.isEmpty();
    QCOMPARE(QFileInfo::exists(target + "/" + name + ".zip"), moved);
    if (!PX::isPlainFileName(name)) {
        QCOMPARE(asked, QString());
        return;
    }
    QCOMPARE(asked, data + "/" + name + ".zip");
    QVERIFY(!QFileInfo::exists(asked)); // no archive stays behind in the data folder
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_ContextValues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contextvalues.moc"
