#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QSslError>
#include <QStringList>

#include <atomic>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class XDispatch;
class XDownloadLimit;

// The process-wide home of all HTTP traffic: the "XNetworkContext" queue with a thread of
// its own, the one QNetworkAccessManager living on that thread, the global download limit,
// and whether the machine has a usable local address (one that is neither loopback nor
// link-local, on an interface that is up, running and not loopback).
//
// Every use of the manager, every request and every reply belong on the network queue.
// The status and the accessible flag are written there and may be read from any thread.
class MOVREL_EXPORT XNetworkContext : public QObject
{
    Q_OBJECT

public:
    enum NetworkStatus {
        StatusUnknown = -1,
        StatusNotAccessible = 0,
        StatusAccessible = 1,
    };
    Q_ENUM(NetworkStatus)

    // Lists the usable local addresses, IPv6 included. The reachability of every context
    // made afterwards follows it instead of this machine's interfaces (for tests).
    using AddressProbe = std::function<QStringList()>;
    static void setAddressProbe(AddressProbe probe);

    XNetworkContext();
    ~XNetworkContext() override;

    static XNetworkContext *instance();

    const QSharedPointer<XDispatch> &dispatch() const { return m_dispatch; }
    QNetworkAccessManager *manager() const { return m_manager; }
    XDownloadLimit *downloadLimit() const { return m_downloadLimit; }
    bool isAccessible() const { return m_accessible.load(); }
    NetworkStatus status() const { return static_cast<NetworkStatus>(m_status.load()); }

    // The first usable interface holding an address of exactly that text; for an empty
    // text, the first one holding a usable IPv4 address. Invalid when none does.
    static QNetworkInterface networkInterface(const QString &localAddress);
    // The usable interfaces with at least one usable address (IPv4 only unless asked).
    static QList<QNetworkInterface> networkInterfaces(bool withIPv6);
    // The usable addresses of those interfaces, interface by interface.
    static QStringList networkAddresses(bool withIPv6);
    // What the user calls the network of that interface (a Wi-Fi name where there is one).
    static QString networkName(const QString &localAddress);

    // Whether a connection bound to that local address had better move to another one.
    bool shouldMigrate(const QString &localAddress) const;

    // Recomputes the reachability after the delay; a later request replaces a pending one.
    void updateStatusLater(qint64 delayMs);

Q_SIGNALS:
    // Both are emitted on the network thread, accessibleChanged first.
    void accessibleChanged();
    void statusChanged();

private:
    void createOnNetworkThread();
    void updateStatus();
    // Static: the manager, and with it this handler, outlives the context on the network thread.
    static void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

    QSharedPointer<XDispatch> m_dispatch;
    QNetworkAccessManager *m_manager = nullptr;
    XDownloadLimit *m_downloadLimit = nullptr;
    const AddressProbe m_probe;
    QSet<QString> m_addresses;
    std::atomic_int m_status{StatusUnknown};
    std::atomic_bool m_accessible{false};
};
