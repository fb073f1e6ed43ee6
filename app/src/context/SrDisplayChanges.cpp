#include "SrDisplayChanges.h"

#include "SrMonitorModel.h"
#include "SrPlatform.h"
#include "SrPlatformNotifications.h"
#include "SrQueueMonitors.h"
#include "XDispatch.h"

#include <QDebug>

namespace {

const QString MonitorCountTag = QStringLiteral("monitorCountChanged");
// Shared by geometry and HDR changes: whichever came last decides when the list is rebuilt.
const QString GeometryTag = QStringLiteral("screenGeometryChanged");
const QString ScreenParameterTag = QStringLiteral("screenParameterChanged");
const QString HdrTag = QStringLiteral("HDRChanged");

constexpr qint64 MonitorCountDelayMs = 500;
constexpr qint64 GeometryDelayMs = 3000;
// An HDR switch reconfigures the display a little later than the switch itself reports.
constexpr qint64 HdrDelayMs = 3500;
constexpr qint64 ScreenParameterDelayMs = 100;

} // namespace

SrDisplayChanges::SrDisplayChanges(QSharedPointer<XDispatch> guiQueue, QSharedPointer<XDispatch> monitorQueue,
                                   const SrQueueMonitors &monitors, QObject *parent)
    : QObject(parent)
    , m_guiQueue(std::move(guiQueue))
    , m_monitorQueue(std::move(monitorQueue))
    , m_monitors(monitors)
{
}

void SrDisplayChanges::start()
{
    SrPlatformNotifications *notifications = SrPlatform::notifications();
    connect(notifications, &SrPlatformNotifications::monitorCountChanged, this, [this] {
        m_guiQueue->postUniqueLater(this, MonitorCountTag, MonitorCountDelayMs,
                                    [this] { settle("monitorCountChanged"); });
    });
    connect(notifications, &SrPlatformNotifications::screenGeometryChanged, this, [this] {
        m_guiQueue->postUniqueLater(this, GeometryTag, GeometryDelayMs,
                                    [this] { settle("screenGeometryChanged"); });
    });
    connect(notifications, &SrPlatformNotifications::screenParameterChanged, this, [this] {
        m_monitorQueue->postUniqueLater(this, ScreenParameterTag, ScreenParameterDelayMs, [this] {
            qInfo() << "[SystemContext] screenParameterChanged";
            m_monitorQueue->postUnique(this, HdrTag, [this] { refreshHdr(); });
        });
    });
}

void SrDisplayChanges::stop()
{
    disconnect(SrPlatform::notifications(), nullptr, this, nullptr);
    followHdrOf(nullptr);
}

void SrDisplayChanges::followHdrOf(SrMonitorModel *model)
{
    disconnect(m_hdrConnection);
    if (!model)
        return;
    m_hdrConnection = connect(model, &MonitorModel::isHDRChanged, this, [this] {
        m_guiQueue->postUniqueLater(this, GeometryTag, HdrDelayMs,
                                    [this] { settle("screenGeometryChanged by HDR changed"); });
    });
}

void SrDisplayChanges::settle(const char *reason)
{
    qDebug().noquote() << "[SystemContext]" << reason;
    Q_EMIT displaysChanged();
}

void SrDisplayChanges::refreshHdr()
{
    // The display is asked here, on the monitors' queue; the model's properties belong to
    // its own thread, where the GUI reads them, so the answer is stored there.
    for (SrMonitorModel *model : m_monitors.list()) {
        bool on = false;
        bool supported = false;
        model->readHDR(on, supported);
        XDispatch::runInContext(model, [model, on, supported] { model->storeHDR(on, supported); });
    }
}
