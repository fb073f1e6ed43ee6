#pragma once

#include "XAudioService.h"

#include <QMediaDevices>

#include <memory>

// Qt's audio device list, with audioOutputsChanged() also emitted whenever the
// sound server reports a change of its outputs (a new default output, a port
// switched to the monitor), which Qt alone does not always notice.
class XMediaDevices : public QMediaDevices
{
public:
    // Without a service, the system's sound server through "pactl".
    explicit XMediaDevices(std::unique_ptr<XAudioService> service = {});
    ~XMediaDevices() override;

    // Starts following the sound server; 0, or the status of the failure.
    int init();
    // The default output as the volume control matches it against a monitor's model name.
    QString defaultOutputDescription() const;

private:
    std::unique_ptr<XAudioService> m_service;
};
