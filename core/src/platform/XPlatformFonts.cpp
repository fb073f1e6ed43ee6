#include "XEnvironment.h"
#include "XFontSubstitutions.h"
#include "XPlatform.h"
#include "XPlatform_p.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

namespace {

// The families of the application's own font files and every alias registered so far;
// kept sorted and without duplicates.
QStringList _appFonts;
// Every family the font database knew at the last registration.
QSet<QString> _installedFonts;

void addApplicationFonts(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc"),
                                    QStringLiteral("*.otc")},
                                   QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const int id = QFontDatabase::addApplicationFont(entry.absoluteFilePath());
        if (id == -1) {
            if (!XPlatformPrivate::instance().silent)
                qInfo() << "[SKIP] font can't be installed:" << entry.fileName();
            continue;
        }
        _appFonts.append(QFontDatabase::applicationFontFamilies(id));
    }
}

} // namespace

void XPlatform::registerFonts(const QString &folder)
{
    addApplicationFonts(folder);
    const QStringList families = QFontDatabase::families();
    _installedFonts = QSet<QString>(families.cbegin(), families.cend());

    const QList<XFontSubstitutions::Alias> aliases = XFontSubstitutions::resolve(
        _installedFonts, QLocale(), [](const QString &key) { return XEnvironment::var(key).toString(); });
    for (const XFontSubstitutions::Alias &alias : aliases) {
        // A later registration replaces what an earlier one set for the alias.
        QFont::removeSubstitutions(alias.name);
        QFont::insertSubstitutions(alias.name, alias.families);
        _appFonts.append(alias.name);
    }
    QGuiApplication::setFont(QFont(QStringLiteral("sans-serif")));

    _appFonts.removeDuplicates();
    _appFonts.sort(Qt::CaseSensitive);
}

QStringList XPlatform::applicationFonts()
{
    return _appFonts;
}
