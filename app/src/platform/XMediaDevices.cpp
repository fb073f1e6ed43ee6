#include "XMediaDevices.h"

#include "XAudioService.h"

#include <QDebug>

XMediaDevices::XMediaDevices(std::unique_ptr<XAudioService> service)
    : m_service(service ? std::move(service) : std::make_unique<XPactlAudioService>())
{
    init();
}

XMediaDevices::~XMediaDevices() = default;

int XMediaDevices::init()
{
    const int status = m_service->watch([this] { Q_EMIT audioOutputsChanged(); });
    if (status != 0)
        qWarning() << "[FAIL] can't find default audio output device, err:" << status;
    return status;
}

QString XMediaDevices::defaultOutputDescription() const
{
    return m_service->defaultOutputDescription();
}
