#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// How the program tells its two server regions apart. The region lives in the environment
// variable "server.location" as a word, "world" or "china", optionally followed by a
// suffix that picks a variant of the servers (".staging").
class SrServerRegion
{
public:
    SrServerRegion() = delete;

    // The region word of a decision.
    static QString word(bool worldWide);
    // Whether a "server.location" value names the world-wide servers.
    static bool isWorldWide(QStringView location);
    // The value with its region word (the text before the first ".", or all of it)
    // replaced by the decision's word; the suffix stays.
    static QString withRegion(const QString &location, bool worldWide);

    // Mainland China, Hong Kong and Macao are served from the China region.
    static bool isWorldWideCountry(QStringView countryCode);
    static bool isWorldWideTerritory(QLocale::Territory territory);

    // The two-letter code of the locale's territory; empty when the locale names none.
    static QString countryCode(const QLocale &locale);
};
