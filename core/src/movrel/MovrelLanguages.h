#pragma once

#include "MovrelGlobal.h"

#include <QStringList>

class MOVREL_EXPORT MovrelLanguages
{
public:
    MovrelLanguages() = delete;

    // The order in which language folders and files are looked up for a locale:
    // zh_Hant_TW, zh_Hant, zh. Traditional Chinese never falls back to plain "zh", and
    // Hong Kong falls back to Taiwan.
    static QStringList fallbacks(const QString &locale);
};
