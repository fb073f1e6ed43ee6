#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVariantMap>

class SrQueueMonitors;
class XDispatch;
class XMediaDevices;

// The current monitor's speaker volume (VCP 0x62), offered only while the
// default audio output plays through that monitor. Reads and writes run on the
// given queue; every value is stored and signalled on this object's thread.
class SrVolumeControl : public QObject
{
    Q_OBJECT

public:
    SrVolumeControl(QSharedPointer<XDispatch> queue, const SrQueueMonitors &monitors, XMediaDevices &devices,
                    QObject *parent = nullptr);

    int volume() const { return m_volume; }
    int maxVolume() const { return m_maxVolume; }
    bool volumeIsBusy() const { return m_volumeIsBusy; }
    bool isVolumeEnable() const { return m_isVolumeEnable; }
    bool isMute() const { return m_isMute; }

    // Asks the current monitor for the value; `volume` follows once it has been read back.
    void setVolume(int value);
    void setIsMute(bool mute);
    void setVolumeIsBusy(bool busy);
    void setMaxVolume(int maximum);
    void setIsVolumeEnable(bool enable);

    // The platform's report of the audio output: the values it holds, signalled.
    void applyHardwareStatus(const QVariantMap &status);
    // Offers the volume only while the default output names the current monitor; the
    // output is looked up on the queue. Any thread.
    void isSupportVolumeAdjust();
    // Reads the current monitor's volume; runs on the queue.
    void requestDisplayVolumeInternal();

Q_SIGNALS:
    void volumeChanged();
    void maxVolumeChanged();
    void volumeIsBusyChanged();
    void isVolumeEnableChanged();
    void isMuteChanged();

private:
    void writeVolume(int value);
    // From the queue to this object's thread.
    void publish(std::function<void()> store);
    template<typename T>
    void store(T &member, const T &value, void (SrVolumeControl::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    QSharedPointer<XDispatch> m_queue;
    const SrQueueMonitors &m_monitors;
    XMediaDevices &m_devices;
    int m_volume = 0;
    int m_maxVolume = 100;
    bool m_volumeIsBusy = false;
    bool m_isVolumeEnable = true;
    bool m_isMute = false;
};
