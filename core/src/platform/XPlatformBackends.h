#pragma once

#include "MovrelGlobal.h"

#include <QString>

#include <memory>
#include <optional>

// What the platform layer asks of the operating system, one small interface per
// service. XPlatform picks the back ends of this system once; tests install fakes.

// A back end's answer: a value, or the reason why there is none.
template <typename T>
struct XBackendAnswer
{
    std::optional<T> value;
    QString error;

    static XBackendAnswer of(T v) { return {std::move(v), {}}; }
    static XBackendAnswer failure(QString reason) { return {std::nullopt, std::move(reason)}; }
    bool succeeded() const { return value.has_value(); }
};

// Facts about the computer; empty texts where the system does not say.
class MOVREL_EXPORT XDeviceFacts
{
public:
    virtual ~XDeviceFacts();
    // A stable identifier of this computer in the form of a UUID, upper case, no braces.
    virtual QString hardwareUuid() = 0;
    virtual QString model() = 0;
    virtual QString manufacturer() = 0;
    virtual QString hostName() = 0;
};

class MOVREL_EXPORT XDisplayState
{
public:
    virtual ~XDisplayState();
    // False only when the displays are known to sleep.
    virtual bool isMainDisplayAwake() = 0;
};

// The default audio output. A device is named by the back end's own text.
class MOVREL_EXPORT XAudioOutput
{
public:
    virtual ~XAudioOutput();
    virtual XBackendAnswer<QString> defaultDevice() = 0;
    virtual XBackendAnswer<bool> isMuted(const QString &device) = 0;
    // The answer's value is the state that was set.
    virtual XBackendAnswer<bool> setMuted(const QString &device, bool muted) = 0;
};

// Starting the application when the user logs in.
class MOVREL_EXPORT XLoginItem
{
public:
    virtual ~XLoginItem();
    virtual bool isRegistered() = 0;
    // Registering twice or removing what is not there succeeds.
    virtual XBackendAnswer<bool> setRegistered(bool registered) = 0;
};

// Keeps the display from going to sleep while an inhibition is held.
class MOVREL_EXPORT XSleepInhibitor
{
public:
    virtual ~XSleepInhibitor();
    // The answer's value is the cookie that releases the inhibition.
    virtual XBackendAnswer<quint32> inhibit(const QString &application, const QString &reason) = 0;
    virtual XBackendAnswer<bool> release(quint32 cookie) = 0;
};

class MOVREL_EXPORT XWifiNetworks
{
public:
    virtual ~XWifiNetworks();
    // The name of the network that the interface is connected to; empty when none.
    virtual QString networkName(const QString &interfaceName) = 0;
};

struct MOVREL_EXPORT XPlatformBackends
{
    std::unique_ptr<XDeviceFacts> deviceFacts;
    std::unique_ptr<XDisplayState> displayState;
    std::unique_ptr<XAudioOutput> audioOutput;
    std::unique_ptr<XLoginItem> loginItem;
    std::unique_ptr<XSleepInhibitor> sleepInhibitor;
    std::unique_ptr<XWifiNetworks> wifiNetworks;

    // The back ends of the system the process runs on.
    static XPlatformBackends ofThisSystem();
    // Hands these back ends to XPlatform in place of its current ones and forgets
    // every answer cached from the old ones (tests install fakes this way).
    static void install(XPlatformBackends backends);
};
