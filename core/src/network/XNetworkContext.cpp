/*
 * Tracks which local addresses the machine can use and owns the one access manager and download
 * limit, both created on the network queue's thread. The constructor waits for that creation and
 * subscribes to platform connectivity reports, which lead to delayed recomputations on the queue.
 * A recomputation asks the probe for addresses, compares them with the last set, then updates the
 * atomics before it emits signals. The static helpers enumerate the interfaces anew on each call
 * and need no context; shouldMigrate combines them with the accessible flag.
 */
#include "XNetworkContext.h"

#include "PX.h"
#include "XDispatch.h"
#include "XDownloadLimit.h"
#include "XPlatform.h"
#include "XPlatformNotifications.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QHostAddress>
#include <QMetaEnum>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <algorithm>

namespace {

// Shared by the start-up and the platform recomputations, so at most one is pending: a platform
// report 20 ms after start-up replaces the first update, which then runs 3000 ms after that
// report.
const QString StatusTag = QStringLiteral("update.status");
constexpr qint64 FirstUpdateDelayMs = 50;
// Interfaces settle for a while after the platform reports a change.
constexpr qint64 ConnectivityUpdateDelayMs = 3000;

// The mutex guards the probe because it may be installed on one thread while a context is
// constructed on another.
struct ProbeSlot
{
    QBasicMutex mutex;
    XNetworkContext::AddressProbe probe;
};

ProbeSlot &probeSlot()
{
    static ProbeSlot slot;
    return slot;
}

// Hands out a copy, so a context keeps the probe it was built with even if another is installed
// later. An empty probe selects the real interfaces, which are enumerated only when the returned
// function is called.
XNetworkContext::AddressProbe installedProbe()
{
    QMutexLocker lock(&probeSlot().mutex);
    if (probeSlot().probe)
        return probeSlot().probe;
    return [] { return XNetworkContext::networkAddresses(true); };
}

bool isUsableInterface(const QNetworkInterface &interface)
{
    const auto flags = interface.flags();
    return interface.isValid() && flags.testFlag(QNetworkInterface::IsUp)
        && flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

bool isUsableAddress(const QHostAddress &address, bool withIPv6)
{
    if (address.isLoopback() || address.isLinkLocal())
        return false;
    return address.protocol() == QAbstractSocket::IPv4Protocol
        || (withIPv6 && address.protocol() == QAbstractSocket::IPv6Protocol);
}

bool holdsUsableAddress(const QNetworkInterface &interface, bool withIPv6)
{
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    return std::any_of(entries.cbegin(), entries.cend(), [withIPv6](const QNetworkAddressEntry &entry) {
        return isUsableAddress(entry.ip(), withIPv6);
    });
}

// Compares text exactly and applies no address filter, so even a link-local address is found when
// asked for by its own text.
bool holdsAddressText(const QNetworkInterface &interface, const QString &text)
{
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&text](const QNetworkAddressEntry &entry) { return entry.ip().toString() == text; });
}

bool isOtherThanPointToPoint(const QNetworkInterface &interface)
{
    return isUsableInterface(interface) && !interface.flags().testFlag(QNetworkInterface::IsPointToPoint);
}

} // namespace

void XNetworkContext::setAddressProbe(AddressProbe probe)
{
    QMutexLocker lock(&probeSlot().mutex);
    probeSlot().probe = std::move(probe);
}

XNetworkContext::XNetworkContext()
    : m_probe(installedProbe())
{
    // Queued connections copy their arguments through the metatype system, which has to know these
    // types by name.
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<XNetworkContext::NetworkStatus>("XNetworkContext::NetworkStatus");

    m_dispatch = QSharedPointer<XDispatch>::create(QStringLiteral("XNetworkContext"));
    connect(XPlatform::notifications(), &XPlatformNotifications::networkConnectivityChanged, this, [this] {
        qInfo() << "[NETWORK] platform connectivity changed";
        updateStatusLater(ConnectivityUpdateDelayMs);
    });
    // Whoever asks first waits until the manager exists, so it is never seen null.
    m_dispatch->sync(nullptr, [this] { createOnNetworkThread(); });
}

XNetworkContext::~XNetworkContext()
{
    // Pending recomputations capture this object, so they are removed before the wait for one that
    // is already running.
    m_dispatch->removeAll(false);
    // A recomputation that has already begun refers to this object: let it end first.
    m_dispatch->sync(nullptr, {});
    // The manager, its replies and the limit belong to the network thread; they go with it.
    QObject::connect(m_dispatch->thread(), &QThread::finished, m_dispatch->thread(),
                     [manager = m_manager, limit = m_downloadLimit] {
                         // The pointers are captured by value because the context is gone by then.
                         // Qt still handles deferred deletions after a thread's finished signal,
                         // so both objects are destroyed on their own thread.
                         manager->deleteLater();
                         limit->deleteLater();
                     },
                     Qt::DirectConnection);
    // Gives up only this object's reference; a copy obtained through dispatch() keeps the queue
    // alive.
    m_dispatch.reset();
}

XNetworkContext *XNetworkContext::instance()
{
    return PX::singleton<XNetworkContext>();
}

void XNetworkContext::createOnNetworkThread()
{
    // A QObject belongs to the thread that creates it, so both are made here, and without a parent
    // because the context belongs to the thread that constructed it.
    m_downloadLimit = new XDownloadLimit;
    m_downloadLimit->loadSetting();

    m_manager = new QNetworkAccessManager;
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // A server that stops sending must not hold a transfer forever.
    m_manager->setTransferTimeout(QNetworkRequest::DefaultTransferTimeoutConstant);
    QObject::connect(m_manager, &QNetworkAccessManager::sslErrors, m_manager, &XNetworkContext::onSslErrors,
                     Qt::DirectConnection);
    // Until this first update has run, the status stays unknown and isAccessible() returns false.
    updateStatusLater(FirstUpdateDelayMs);
}

void XNetworkContext::updateStatusLater(qint64 delayMs)
{
    m_dispatch->postUniqueLater(nullptr, StatusTag, delayMs, [this] { updateStatus(); });
}

void XNetworkContext::updateStatus()
{
    const QStringList found = m_probe();
    const QSet<QString> addresses(found.cbegin(), found.cend());
    // Sets ignore order and duplicates, so the same addresses listed differently change nothing.
    // An empty result never returns here, not even when the previous one was empty too.
    if (!addresses.isEmpty() && addresses == m_addresses) {
        m_status.store(StatusAccessible);
        return;
    }

    // Only network-thread code touches this set, so it needs no lock. With no address at start-up,
    // only statusChanged follows; a first address, a changed set or the loss of all addresses
    // brings both signals.
    m_addresses = addresses;
    const bool accessible = !addresses.isEmpty();
    const NetworkStatus status = accessible ? StatusAccessible : StatusNotAccessible;
    // The flag goes first: a reader on another thread that sees the new status must see it too.
    const bool flipped = m_accessible.exchange(accessible) != accessible;
    const bool known = m_status.exchange(status) != StatusUnknown;
    qInfo().noquote() << "[NETWORK] status changed:" << QMetaEnum::fromType<NetworkStatus>().valueToKey(status);

    // Connections made over addresses that changed are stale. Clearing also ends the manager's
    // HTTP thread and stalls the requests in flight, so the first recomputation, which finds
    // nothing stale, leaves the requests made at start-up alone.
    if (known)
        m_manager->clearAccessCache();
    // Accessible through other addresses still means that connections may have to move.
    if (flipped || accessible)
        Q_EMIT accessibleChanged();
    Q_EMIT statusChanged();
}

void XNetworkContext::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: the request ends with Qt's handshake error.
    qWarning() << "[FAIL] network request" << reply->url().toDisplayString() << "ssl errors:" << errors;
}

QNetworkInterface XNetworkContext::networkInterface(const QString &localAddress)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (!isUsableInterface(interface))
            continue;
        // An interface with IPv6 addresses only is passed over for an empty text, yet is found by
        // the text of one of them.
        if (localAddress.isEmpty() ? holdsUsableAddress(interface, false) : holdsAddressText(interface, localAddress))
            return interface;
    }
    return {};
}

QList<QNetworkInterface> XNetworkContext::networkInterfaces(bool withIPv6)
{
    QList<QNetworkInterface> usable;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (isUsableInterface(interface) && holdsUsableAddress(interface, withIPv6))
            usable.append(interface);
    }
    return usable;
}

QStringList XNetworkContext::networkAddresses(bool withIPv6)
{
    QStringList addresses;
    const QList<QNetworkInterface> interfaces = networkInterfaces(withIPv6);
    for (const QNetworkInterface &interface : interfaces) {
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (isUsableAddress(entry.ip(), withIPv6))
                addresses.append(entry.ip().toString());
        }
    }
    return addresses;
}

QString XNetworkContext::networkName(const QString &localAddress)
{
    const QNetworkInterface interface = networkInterface(localAddress);
    if (!interface.isValid())
        return {};
    const QString localeName = XPlatform::localeNetworkName(interface);
    return localeName.isEmpty() ? interface.humanReadableName() : localeName;
}

// The order of the checks matters: without any network there is nowhere to move, while an unknown
// local address or one no longer held by a usable interface calls for a move. Otherwise desktops
// stay put, and other platforms leave only a point-to-point interface, once one of another kind is
// up.
bool XNetworkContext::shouldMigrate(const QString &localAddress) const
{
    if (!isAccessible())
        return false;
    if (localAddress.isEmpty())
        return true;
    const QNetworkInterface bound = networkInterface(localAddress);
    if (!isUsableInterface(bound))
        return true;
    if (XPlatform::isSupported(XPlatform::PlatformDesktop))
        return false;
    if (!bound.flags().testFlag(QNetworkInterface::IsPointToPoint))
        return false;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // The bound interface is point-to-point itself, so it cannot match here.
    return std::any_of(interfaces.cbegin(), interfaces.cend(), isOtherThanPointToPoint);
}
