/*
 * Presents simulated monitors as the displays of one card. addMonitor() gives each monitor a
 * connector key and a display id, and queries such as edid() and i2cBuses() look the monitor up by
 * that id. DDC traffic then goes past the platform: a bus holds the monitor itself and forwards
 * each request to it. One mutex guards the platform's own lists and settings, while each monitor
 * locks its own state.
 */
#include "SimulatedDisplayPlatform.h"

#include "SimulatedProfiles.h"

#include <QtDebug>

namespace {

constexpr char SimulatedCard[] = "sim";

// Bus of the monitor: every transfer reaches the simulated monitor.
class SimulatedBus final : public I2CBus
{
public:
    SimulatedBus(std::shared_ptr<SimulatedMonitor> monitor, QString name)
        : m_monitor(std::move(monitor))
        , m_name(std::move(name))
    {
    }
    void transfer(I2CRequest &request) override { m_monitor->transfer(request); }
    QString name() const override { return m_name; }

private:
    // Shared ownership keeps the monitor alive for as long as a caller holds the bus.
    std::shared_ptr<SimulatedMonitor> m_monitor;
    QString m_name;
};

// A bus of the connector on which nobody answers.
class DeadBus final : public I2CBus
{
public:
    explicit DeadBus(QString name)
        : m_name(std::move(name))
    {
    }
    void transfer(I2CRequest &request) override
    {
        // The count is cleared as well, so the caller doesn't take the size it asked for as bytes
        // received.
        request.replyBytes = 0;
        request.result = I2CStatus::NotAcknowledged;
    }
    QString name() const override { return m_name; }

private:
    QString m_name;
};

} // namespace

// The transaction types are a mask with one bit per I2CTransaction value.
SimulatedDisplayPlatform::SimulatedDisplayPlatform()
    : m_machineModel(QStringLiteral("Simulated workstation"))
    , m_transactionTypes((1u << I2CTransaction::Simple) | (1u << I2CTransaction::DDCciReply))
{
}

std::shared_ptr<SimulatedDisplayPlatform> SimulatedDisplayPlatform::fromProfiles(const QStringList &names)
{
    auto platform = std::make_shared<SimulatedDisplayPlatform>();
    for (const QString &name : names) {
        // A skipped name takes no connector: "sensors", "nosuch", "eol" become sim-DP-1 and
        // sim-DP-2.
        if (const auto profile = SimulatedProfiles::profile(name))
            platform->addMonitor(std::make_shared<SimulatedMonitor>(*profile));
        else
            qWarning().noquote() << "[monitor] unknown simulated monitor profile" << name.trimmed()
                                 << "- known profiles:" << SimulatedProfiles::names().join(u", ");
    }
    return platform;
}

quint32 SimulatedDisplayPlatform::addMonitor(std::shared_ptr<SimulatedMonitor> monitor)
{
    QMutexLocker lock(&m_mutex);
    // The number comes from the list size before the append, so the first monitor is sim-DP-1.
    // Reading the size and appending under one lock keeps two threads from getting the same key.
    const QString key = QStringLiteral("%1-DP-%2").arg(QLatin1String(SimulatedCard)).arg(m_order.size() + 1);
    const quint32 id = DisplayIds::idFor(key);
    m_order.append(id);
    m_monitors.insert(id, monitor);
    return id;
}

std::shared_ptr<SimulatedMonitor> SimulatedDisplayPlatform::monitor(quint32 displayId) const
{
    QMutexLocker lock(&m_mutex);
    // An unknown id gives a null pointer, which the callers below test for.
    return m_monitors.value(displayId);
}

QList<quint32> SimulatedDisplayPlatform::allDisplays() const
{
    QMutexLocker lock(&m_mutex);
    // A copy of its own: a shared one could still be read while addMonitor() grows the
    // list in place.
    return QList<quint32>(m_order.cbegin(), m_order.cend());
}

void SimulatedDisplayPlatform::setMirroredPrimary(quint32 displayId, quint32 primaryId)
{
    QMutexLocker lock(&m_mutex);
    m_mirrors.insert(displayId, primaryId);
}

void SimulatedDisplayPlatform::setMachineModel(const QString &model)
{
    QMutexLocker lock(&m_mutex);
    m_machineModel = model;
}

void SimulatedDisplayPlatform::setTransactionTypes(std::optional<quint32> types)
{
    QMutexLocker lock(&m_mutex);
    m_transactionTypes = types;
}

void SimulatedDisplayPlatform::setAmdGraphics(bool amd)
{
    QMutexLocker lock(&m_mutex);
    m_amd = amd;
}

DisplayPlatform::DisplayList SimulatedDisplayPlatform::onlineDisplays()
{
    QMutexLocker lock(&m_mutex);
    DisplayList list;
    for (const quint32 id : std::as_const(m_order)) {
        // Takes the monitor's mutex while the platform's is held. The monitor never calls back
        // into the platform, so the two locks are always taken in this order and can't deadlock.
        // An unplugged monitor is left out but keeps its id and connector.
        if (m_monitors.value(id)->isConnected())
            list.ids.append(id);
    }
    return list;
}

QByteArray SimulatedDisplayPlatform::edid(quint32 displayId)
{
    const auto display = monitor(displayId);
    return display && display->isConnected() ? display->edid() : QByteArray();
}

QString SimulatedDisplayPlatform::connectorName(quint32 displayId)
{
    // Dropping the card from a key such as "sim-DP-2" leaves "DP-2".
    return monitor(displayId) ? DisplayIds::keyOf(displayId).section(u'-', 1) : QString();
}

QList<std::shared_ptr<I2CBus>> SimulatedDisplayPlatform::i2cBuses(quint32 displayId)
{
    QList<std::shared_ptr<I2CBus>> buses;
    // The platform mutex must not be held across this function: connectorName() below locks it
    // again through monitor(), and a QMutex is not recursive.
    const auto display = monitor(displayId);
    if (!display)
        return buses;
    // The dead buses come first, so a caller that tries the list in order has to get past them.
    // With two of them on connector DP-1 the names are sim-dead-0, sim-dead-1, sim-DP-1.
    const int dead = display->deadBusesAhead();
    for (int i = 0; i < dead; ++i)
        buses.append(std::make_shared<DeadBus>(QStringLiteral("sim-dead-%1").arg(i)));
    buses.append(std::make_shared<SimulatedBus>(display, QStringLiteral("sim-%1").arg(connectorName(displayId))));
    return buses;
}

std::optional<quint32> SimulatedDisplayPlatform::transactionTypes()
{
    QMutexLocker lock(&m_mutex);
    return m_transactionTypes;
}

QString SimulatedDisplayPlatform::graphicsCard(quint32 displayId)
{
    return monitor(displayId) ? QString::fromLatin1(SimulatedCard) : QString();
}

bool SimulatedDisplayPlatform::isAmdGraphics(const QString &card)
{
    QMutexLocker lock(&m_mutex);
    return m_amd && card == QLatin1String(SimulatedCard);
}

quint32 SimulatedDisplayPlatform::mirroredPrimary(quint32 displayId)
{
    QMutexLocker lock(&m_mutex);
    // A display without an entry gives 0, the default value of the hash.
    return m_mirrors.value(displayId);
}

QString SimulatedDisplayPlatform::machineModel()
{
    QMutexLocker lock(&m_mutex);
    return m_machineModel;
}

HdrControl &SimulatedDisplayPlatform::hdr()
{
    // HdrControl is a private base, so callers reach the HDR methods through this reference only.
    return *this;
}

bool SimulatedDisplayPlatform::supportsHdr(quint32 displayId)
{
    const auto display = monitor(displayId);
    return display && display->supportsHdr();
}

bool SimulatedDisplayPlatform::isHdrEnabled(quint32 displayId)
{
    const auto display = monitor(displayId);
    return display && display->isHdrEnabled();
}

void SimulatedDisplayPlatform::setHdrEnabled(quint32 displayId, bool on)
{
    if (const auto display = monitor(displayId))
        display->setHdrEnabled(on);
}
