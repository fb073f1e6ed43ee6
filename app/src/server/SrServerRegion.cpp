#include "SrServerRegion.h"

namespace {

const QString WorldWord = QStringLiteral("world");
const QString ChinaWord = QStringLiteral("china");

} // namespace

QString SrServerRegion::word(bool worldWide)
{
    return worldWide ? WorldWord : ChinaWord;
}

bool SrServerRegion::isWorldWide(QStringView location)
{
    return location.contains(WorldWord);
}

QString SrServerRegion::withRegion(const QString &location, bool worldWide)
{
    const qsizetype suffix = location.indexOf(u'.');
    return suffix < 0 ? word(worldWide) : word(worldWide) + location.mid(suffix);
}

bool SrServerRegion::isWorldWideCountry(QStringView countryCode)
{
    return countryCode != u"CN" && countryCode != u"MO" && countryCode != u"HK";
}

bool SrServerRegion::isWorldWideTerritory(QLocale::Territory territory)
{
    return territory != QLocale::China && territory != QLocale::HongKong && territory != QLocale::Macao;
}

// Not the last part of the locale's BCP 47 name: that name leaves out a territory that is
// the likely one for its language, so "en_US" is named "en" and "zh_CN" is named "zh".
QString SrServerRegion::countryCode(const QLocale &locale)
{
    return QLocale::territoryToCode(locale.territory());
}
