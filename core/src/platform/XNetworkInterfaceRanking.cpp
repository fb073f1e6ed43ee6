/*
 * Gives each interface a score from its hardware address, its kind and its place in the list, and
 * returns the name with the highest one.
 */
#include "XNetworkInterfaceRanking.h"

#include <QMap>

namespace {

constexpr int HardwareAddressScore = 10000;
constexpr int WiredScore = 1000;
constexpr int WirelessScore = 900;

int classScore(const QString &name, const QString &description)
{
    if (name.startsWith(u"eth") || name.startsWith(u"en") || description.contains(u"ether")
        || description.contains(u"pcie"))
        return WiredScore;
    if (name.startsWith(u"wlan") || description.contains(u"wifi") || description.contains(u"wi-fi")
        || description.contains(u"wireless"))
        return WirelessScore;
    return 0;
}

} // namespace

QString XNetworkInterfaceRanking::best(const QList<Candidate> &candidates)
{
    QMap<int, QString> byScore;
    int scored = 0;
    for (const Candidate &candidate : candidates) {
        // One point is lost per place, so the earlier of two equals wins. wlan0 first and eth0
        // second, both with addresses, score 10000 - 0 + 900 = 10900 and 10000 - 1 + 1000 = 10999:
        // eth0 is chosen.
        const int score = (candidate.hasHardwareAddress ? HardwareAddressScore : 0) - scored
                        + classScore(candidate.name.toLower(), candidate.humanReadableName.toLower());
        // An equal score later in the list takes the place of the earlier one.
        byScore.insert(score, candidate.name);
        ++scored;
    }
    return byScore.isEmpty() ? QString() : byScore.last();
}
