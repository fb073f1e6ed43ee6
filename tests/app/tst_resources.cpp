#include "LogCapture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSelector>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

namespace {

// Themes the program's file selector can hold; each must find every resource.
const QStringList Themes = {QStringLiteral("Light"), QStringLiteral("Dark")};

const QStringList ImageSuffixes = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("ico"),
                                   QStringLiteral("jpg")};

struct Address
{
    QString source; // file and line that write it
    QString path;   // the resource path, ":/..."
};

// Every "qrc:/" address written whole in the program's QML, scripts and C++. An
// address with a "%" is a pattern filled in at run time and cannot be checked here;
// one built by joining texts would show as a prefix that resolves to nothing, so the
// program writes its addresses whole.
QList<Address> writtenAddresses()
{
    static const char pattern[] = R"(qrc:(/[^"'`\s)]*))";
    static const QRegularExpression address(QString::fromLatin1(pattern));
    const QDir root(QStringLiteral(SERELUX_SOURCE_DIR));
    QList<Address> found;
    for (const QString &folder : {QStringLiteral("qml"), QStringLiteral("app")}) {
        QDirIterator files(root.filePath(folder), {QStringLiteral("*.qml"), QStringLiteral("*.js"),
                                                   QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            int lineNumber = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNumber;
                for (const QRegularExpressionMatch &match : address.globalMatch(line)) {
                    if (match.captured(1).contains(u'%'))
                        continue;
                    found.append({QStringLiteral("%1:%2").arg(root.relativeFilePath(file.fileName())).arg(lineNumber),
                                  u':' + match.captured(1)});
                }
            }
        }
    }
    return found;
}

// The file the engine's file selector makes of the path under the theme.
QString selected(const QString &path, const QString &theme)
{
    QFileSelector selector;
    selector.setExtraSelectors({theme});
    return selector.select(path);
}

} // namespace

// The program's resources hold everything its sources name.
class tst_Resources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanFindsTheProgramsAddresses();
    void addressResolves_data();
    void addressResolves();
    void imageLoadsCleanly_data();
    void imageLoadsCleanly();
};

// Without this, a scan that found nothing would let every check below pass unseen.
void tst_Resources::scanFindsTheProgramsAddresses()
{
    QStringList paths;
    for (const Address &address : writtenAddresses())
        paths.append(address.path);
    QVERIFY(paths.contains(QStringLiteral(":/qml/Serelo/main.qml")));
    QVERIFY(paths.contains(QStringLiteral(":/image/png/logo24.png")));
}

void tst_Resources::addressResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("theme");
    for (const Address &address : writtenAddresses()) {
        for (const QString &theme : Themes)
            QTest::addRow("%s %s %s", qPrintable(address.source), qPrintable(address.path), qPrintable(theme))
                << address.path << theme;
    }
}

void tst_Resources::addressResolves()
{
    QFETCH(QString, path);
    QFETCH(QString, theme);
    // A folder address ("qrc:/qml/") names a folder; any other names a file.
    const QFileInfo resource(selected(path, theme));
    QVERIFY2(path.endsWith(u'/') ? resource.isDir() : resource.isFile(), qPrintable(path + " is not in the resources"));
}

void tst_Resources::imageLoadsCleanly_data()
{
    QTest::addColumn<QString>("path");
    for (const Address &address : writtenAddresses()) {
        if (!ImageSuffixes.contains(QFileInfo(address.path).suffix().toLower()))
            continue;
        for (const QString &theme : Themes) {
            const QString file = selected(address.path, theme);
            QTest::addRow("%s %s", qPrintable(address.source), qPrintable(file)) << file;
        }
    }
}

void tst_Resources::imageLoadsCleanly()
{
    QFETCH(QString, path);
    if (!QFile::exists(path))
        QSKIP("missing; addressResolves reports it");
    SereluxTest::LogCapture log;
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join(u'\n')));
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    tst_Resources test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resources.moc"
