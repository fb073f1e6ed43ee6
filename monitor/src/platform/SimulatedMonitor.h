#pragma once

#include "I2CBus.h"
#include "MonitorGlobal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <chrono>
#include <optional>

// One VCP feature of a simulated monitor.
struct SimulatedVcpFeature
{
    quint16 maximum = 0;
    quint16 current = 0;
    bool writable = true;
    bool continuous = false; // a set value is clamped to 0..maximum
};

// What a simulated monitor is: its identity, capability string, features and HDR.
struct SimulatedMonitorProfile
{
    QString profileName;
    QString productName; // the EDID product name, at most 13 characters
    QString serial;      // the EDID serial, also served through the serial register 0xD2
    QString vendor;      // three letters
    quint16 productCode = 0;
    QByteArray capabilities;
    QMap<quint8, SimulatedVcpFeature> features;
    bool hdrSupported = false;
};

// A monitor that speaks DDC/CI at the byte level behind an I2C bus: it checks
// each request's framing and checksum, answers Get VCP Feature, applies Set
// VCP Feature, serves its capability string in fragments and its EDID at 0x50.
// Faults can be injected, and every transfer is recorded with its time.
class MONITOR_EXPORT SimulatedMonitor
{
public:
    using Clock = std::chrono::steady_clock;

    struct Timing
    {
        // How long the monitor needs before its reply may be read; a read that
        // comes sooner gets the null message.
        std::chrono::milliseconds vcpReplyDelay{40};
        std::chrono::milliseconds capabilityReplyDelay{50};
    };

    enum class BusFault { NotAcknowledged, IoError };
    enum class ReplyFault { BadChecksum, WrongSource, WrongOpcode, WrongCode, AllOnes };
    enum class CapabilityFault {
        None,
        NeverEnds,        // every fragment carries data, whatever the offset
        OverrunsFragment, // the length byte announces more than the fragment holds
    };

    struct Transfer
    {
        Clock::time_point start;
        Clock::time_point end;
        quint8 sendAddress = 0;
        quint8 replyAddress = 0;
        QByteArray sent;
        QByteArray reply;
        I2CStatus status = I2CStatus::Success;
        bool overlapped = false; // another transfer to this monitor was still running
    };

    static constexpr int CapabilityFragmentData = 26;

    explicit SimulatedMonitor(SimulatedMonitorProfile profile);

    const QString &profileName() const { return m_profileName; }
    QByteArray edid() const;
    void setEdid(const QByteArray &edid);

    Timing timing() const;
    void setTiming(Timing timing);

    std::optional<SimulatedVcpFeature> feature(quint8 code) const;
    // A value changed with the monitor's own buttons, not over DDC/CI.
    void pressButtons(quint8 code, quint16 value);

    bool supportsHdr() const;
    bool isHdrEnabled() const;
    void setHdrEnabled(bool on);

    bool isConnected() const;
    void setConnected(bool connected);

    void failNextTransfers(BusFault fault, int count);
    void corruptNextReplies(ReplyFault fault, int count);
    void setCapabilityFault(CapabilityFault fault);
    // Buses of the connector that reach nothing and are tried before the monitor's own.
    int deadBusesAhead() const;
    void setDeadBusesAhead(int count);

    QList<Transfer> transfers() const;
    void clearTransfers();
    // A transfer is running right now.
    bool isBusy() const { return m_inFlight.load() > 0; }

    // The bus side: performs one request as the monitor would.
    void transfer(I2CRequest &request);

private:
    struct Reply
    {
        QByteArray bytes; // empty: the monitor has nothing to say
        std::chrono::milliseconds delay{0};
        bool isDdc = false;
    };

    Reply receive(quint8 address, const QByteArray &sent);
    Reply receiveDdc(const QByteArray &sent);
    QByteArray vcpReply(quint8 code) const;
    void applySet(quint8 code, quint16 value);
    QByteArray capabilityFragment(quint16 offset) const;
    QByteArray corrupted(QByteArray reply);

    mutable QMutex m_mutex;
    const QString m_profileName;
    QByteArray m_edid;
    QByteArray m_capabilities;
    QMap<quint8, SimulatedVcpFeature> m_features;
    QByteArray m_serialRegister;
    quint8 m_serialIndex = 0;
    bool m_hdrSupported = false;
    bool m_hdrEnabled = false;
    bool m_connected = true;
    Timing m_timing;
    BusFault m_busFault = BusFault::NotAcknowledged;
    int m_busFaultsLeft = 0;
    ReplyFault m_replyFault = ReplyFault::BadChecksum;
    int m_replyFaultsLeft = 0;
    CapabilityFault m_capabilityFault = CapabilityFault::None;
    int m_deadBusesAhead = 0;
    QList<Transfer> m_transfers;
    std::atomic_int m_inFlight = 0;
};
