#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QString>

// Picks the network interface that identifies this computer best: wired before
// wireless, both before anything else, interfaces with a hardware address before
// those without, and within a class the one the system lists first.
class MOVREL_EXPORT XNetworkInterfaceRanking
{
public:
    struct Candidate
    {
        QString name;
        QString humanReadableName;
        bool hasHardwareAddress = false;
    };

    // The name of the best candidate, as given; empty when there is none.
    static QString best(const QList<Candidate> &candidates);
};
