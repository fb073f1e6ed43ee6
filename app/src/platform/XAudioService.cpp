#include "XAudioService.h"

#include <QAudioDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>

namespace {

constexpr int PactlTimeoutMs = 2000;
constexpr int CoalesceMs = 200;

// "Event 'change' on sink #52", "Event 'change' on server #-1"; sink inputs are streams, not outputs.
bool isOutputEvent(const QByteArray &line)
{
    return line.contains(" on server") || line.contains(" on sink #");
}

} // namespace

XAudioService::~XAudioService() = default;

XPactlAudioService::XPactlAudioService(QString program)
    : m_program(std::move(program))
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(CoalesceMs);
    connect(&m_coalesce, &QTimer::timeout, this, [this] {
        if (m_changed)
            m_changed();
    });
    connect(&m_subscription, &QProcess::readyReadStandardOutput, this, &XPactlAudioService::readEvents);
}

XPactlAudioService::~XPactlAudioService()
{
    if (m_subscription.state() != QProcess::NotRunning) {
        m_subscription.kill();
        m_subscription.waitForFinished(PactlTimeoutMs);
    }
}

QString XPactlAudioService::defaultOutputDescription()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QString description = output.description();
    if (output.isNull())
        return description;

    QProcess list;
    list.start(m_program, {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sinks")});
    if (!list.waitForFinished(PactlTimeoutMs) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0) {
        list.kill();
        return description;
    }
    const QString port = activePortDescription(list.readAllStandardOutput(), output.id());
    if (!port.isEmpty())
        description += QLatin1Char(' ') + port;
    return description;
}

int XPactlAudioService::watch(std::function<void()> changed)
{
    m_changed = std::move(changed);
    m_subscription.start(m_program, {QStringLiteral("subscribe")});
    if (!m_subscription.waitForStarted(PactlTimeoutMs))
        return int(m_subscription.error()) + 1;
    return 0;
}

void XPactlAudioService::readEvents()
{
    while (m_subscription.canReadLine()) {
        if (isOutputEvent(m_subscription.readLine()))
            m_coalesce.start();
    }
}

QString XPactlAudioService::activePortDescription(const QByteArray &sinkList, const QByteArray &sinkName)
{
    const QJsonArray sinks = QJsonDocument::fromJson(sinkList).array();
    for (const QJsonValue &value : sinks) {
        const QJsonObject sink = value.toObject();
        if (sink.value(QLatin1String("name")).toString().toUtf8() != sinkName)
            continue;
        const QString activePort = sink.value(QLatin1String("active_port")).toString();
        for (const QJsonValue &port : sink.value(QLatin1String("ports")).toArray()) {
            if (port[QLatin1String("name")].toString() == activePort)
                return port[QLatin1String("description")].toString();
        }
        return QString();
    }
    return QString();
}
