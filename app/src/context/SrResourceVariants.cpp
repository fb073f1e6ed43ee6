#include "SrResourceVariants.h"

#include "MovrelLanguages.h"
#include "PX.h"

#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>

namespace {

const QString LanguageKey = QStringLiteral("language");

QString variantPath(const QString &folder, const QString &theme, const QString &language, const QString &name)
{
    return QStringLiteral("%1+%2/+%3/%4").arg(folder, theme, language, name);
}

// The theme's text in the interface's own language, for a language without texts of
// its own: the plain file is drawn for the light theme and is unreadable on a dark page.
QString themePath(const QString &folder, const QString &theme, const QString &name)
{
    return QStringLiteral("%1+%2/%3").arg(folder, theme, name);
}

// A resource path (":/...") joins the URL's scheme into a qrc URL; a local
// path becomes a file URL, which joining would not give.
QUrl urlOf(const QUrl &resolved, const QString &variant)
{
    if (resolved.isLocalFile())
        return QUrl::fromLocalFile(variant);
    return QUrl(resolved.scheme() + variant);
}

} // namespace

QUrl SrResourceVariants::urlSelect(const QUrl &url, const QString &theme)
{
    const QUrl resolved = url.isRelative() ? QUrl(QStringLiteral("qrc:/")).resolved(url) : url;
    const QString path = PX::resolveLocalFile(resolved);
    if (path.isEmpty())
        return url;

    const qsizetype split = path.lastIndexOf(QLatin1Char('/')) + 1;
    const QString folder = path.left(split);
    const QString name = path.mid(split);

    const QString language = appLanguage();
    const QStringList candidates =
        language == DeviceLanguage ? MovrelLanguages::fallbacks(QLocale::system().name()) : QStringList{language};
    for (const QString &candidate : candidates) {
        const QString variant = variantPath(folder, theme, candidate, name);
        if (QFileInfo::exists(variant))
            return urlOf(resolved, variant);
    }
    const QString themed = themePath(folder, theme, name);
    if (!theme.isEmpty() && QFileInfo::exists(themed))
        return urlOf(resolved, themed);
    return url;
}

QString SrResourceVariants::appLanguage()
{
    return QSettings().value(LanguageKey, DeviceLanguage).toString();
}

void SrResourceVariants::setAppLanguage(const QString &language)
{
    QSettings settings;
    if (language == DeviceLanguage)
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, language);
}

void SrResourceVariants::appendSelectorWords(QStringList &words, const QScreen *screen, const QString &theme)
{
    if (screen && screen->devicePixelRatio() > 1.0)
        words.append(QStringLiteral("xhdpi"));
    if (!theme.isEmpty())
        words.append(theme);
}
