/*
 * Lists a locale followed by its ever shorter forms, cut at underscores from the right, after
 * settling zh_TW and zh_HK by fixed lists.
 */
#include "MovrelLanguages.h"

QStringList MovrelLanguages::fallbacks(const QString &locale)
{
    if (locale == QLatin1String("zh_TW"))
        return {locale};
    if (locale == QLatin1String("zh_HK"))
        return {locale, QStringLiteral("zh_TW")};
    QStringList languages{locale};
    for (qsizetype cut = locale.lastIndexOf(QLatin1Char('_')); cut > 0;
         cut = locale.lastIndexOf(QLatin1Char('_'), cut - 1)) {
        languages.append(locale.left(cut));
    }
    return languages;
}
