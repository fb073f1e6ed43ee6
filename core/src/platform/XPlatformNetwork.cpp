// The network names of XPlatform: the interface that identifies this computer and Wi-Fi names.

#include "XPlatform.h"

#include "XNetworkInterfaceRanking.h"
#include "XPlatform_p.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString NicKey = QStringLiteral("nic");

} // namespace

// A remembered choice wins as long as its name still finds an interface; the ranking runs only
// when there is none, and its result is stored for later calls.
QNetworkInterface XPlatform::stableNetworkInterface()
{
    // Shared by every application of the organisation, so that they all agree on the interface.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       QString());
    const QString stored = settings.value(NicKey).toString();
    if (!stored.isEmpty()) {
        const QNetworkInterface chosen = QNetworkInterface::interfaceFromName(stored);
        if (chosen.isValid())
            return chosen;
        // The stored name no longer finds an interface, for example after an adapter was
        // unplugged, so it is forgotten before a new one is ranked.
        settings.remove(NicKey);
    }

    QList<XNetworkInterfaceRanking::Candidate> candidates;
    for (const QNetworkInterface &candidate : QNetworkInterface::allInterfaces()) {
        if (candidate.isValid() && !candidate.flags().testFlag(QNetworkInterface::IsLoopBack))
            candidates.append({candidate.name(), candidate.humanReadableName(), !candidate.hardwareAddress().isEmpty()});
    }
    const QString best = XNetworkInterfaceRanking::best(candidates);
    // Nothing is stored without a winner, so the next call ranks again.
    if (best.isEmpty())
        return {};
    settings.setValue(NicKey, best);
    return QNetworkInterface::interfaceFromName(best);
}

QString XPlatform::localeNetworkName(const QNetworkInterface &networkInterface)
{
    if (networkInterface.type() != QNetworkInterface::Wifi)
        return {};
    const QString name = XPlatformPrivate::instance().backends.wifiNetworks->networkName(networkInterface.name());
    // A null string means "not Wi-Fi"; a Wi-Fi interface whose name is unknown gives an empty
    // string that isn't null.
    return name.isNull() ? QStringLiteral("") : name;
}
