#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The font families behind the application's family aliases ("sans-serif", "serif", ...
// and the "x-" display aliases): families the environment names for the alias, built-in
// candidates, and CJK families picked by the locale, each kept only when installed.
class MOVREL_EXPORT XFontSubstitutions
{
public:
    // The value of an environment variable, empty when it is not set.
    using Lookup = std::function<QString(const QString &key)>;

    struct Alias
    {
        QString name;
        QStringList families;
    };

    XFontSubstitutions() = delete;

    // The aliases to register, in registration order, each with its installed families in
    // order of preference; an alias without an installed family is left out.
    static QList<Alias> resolve(const QSet<QString> &installed, const QLocale &locale, const Lookup &lookup);
};
