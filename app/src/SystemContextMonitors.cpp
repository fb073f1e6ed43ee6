// The monitor list of SystemContext: one model per attached display, the
// current monitor, the initial choice and the reconnection to the same
// physical monitor, and the record of every supported model seen.

#include "SereloDataCollection.h"
#include "SrMonitorModel.h"
#include "SystemContext.h"
#include "SystemContextSettings.h"
#include "XDispatch.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

const QString UpdateMonitorModelListTag = QStringLiteral("updateMonitorModelList");
const QString ReconnectTag = QStringLiteral("reconnect");

} // namespace

void SystemContext::connectMonitorManager()
{
    // The manager signals on the SystemContext queue with its mutex held; the
    // list is built on the GUI thread, after the clearing posted before it.
    connect(
        &m_monitorManager, &MonitorManager::updateMonitorModelFinished, this,
        [this] { dispatch()->post(this, QString(), [this] { buildMonitorList(); }); }, Qt::DirectConnection);
}

void SystemContext::setMonitorModelListIsBusy(bool busy)
{
    storeState(m_monitorModelListIsBusy, busy, &SystemContext::monitorModelListIsBusyChanged);
}

void SystemContext::setCurrentSerialNumber(const QString &serialNumber)
{
    storeState(m_currentSerialNumber, serialNumber, &SystemContext::currentSerialNumberChanged);
}

void SystemContext::setMonitorReconnect(bool reconnect)
{
    storeState(m_monitorReconnect, reconnect, &SystemContext::monitorReconnectChanged);
}

// A failed enumeration builds no list, so the list stays busy until a later request succeeds.
void SystemContext::updateMonitorModelList()
{
    setMonitorModelListIsBusy(true);
    m_queue->post(this, UpdateMonitorModelListTag, [this] {
        dispatch()->post(this, QString(), [this] { setCurrentMonitorModel(nullptr); });
        m_enumerationSucceeded = m_monitorManager.updateMonitorModel();
    });
}

bool SystemContext::isSupportOnlyOneMonitor()
{
    return m_monitorManager.isSupportOnlyOneMonitor();
}

bool SystemContext::isEolMonitor(QString monitorName)
{
    return m_eolList.contains(monitorName);
}

// A model makes its start-up reads on its own queue; the list takes the models in
// once every one of them holds its monitor's values, or has found its monitor not
// answering (its values follow when it does).
void SystemContext::buildMonitorList()
{
    const QList<QSharedPointer<MonitorInfo>> infos = m_monitorManager.getMonitorHandlers();
    // A display without a DDC/CI target hides behind another one (a hub or a daisy
    // chain): the list cannot tell the monitors apart, so it stays as it was.
    if (std::any_of(infos.cbegin(), infos.cend(), [](const auto &info) { return info->handler == 0; })) {
        setMonitorModelListIsBusy(false);
        Q_EMIT multipleMonitorUsed();
        return;
    }
    QList<SrMonitorModel *> models;
    for (const QSharedPointer<MonitorInfo> &info : infos)
        models.append(new SrMonitorModel(this, info));
    // A newer enumeration replaces models still starting up.
    retireMonitorModels(std::exchange(m_startingModels, models));
    for (SrMonitorModel *model : models) {
        // A model replaced by a newer enumeration before it was ready has no say.
        connect(model, &SrMonitorModel::readyForList, this, [this, model] {
            if (m_startingModels.contains(model))
                admitStartedModels();
        });
    }
    admitStartedModels();
}

void SystemContext::admitStartedModels()
{
    if (!std::all_of(m_startingModels.cbegin(), m_startingModels.cend(),
                     [](const SrMonitorModel *model) { return model->isReadyForList(); }))
        return;
    setMonitorList(std::exchange(m_startingModels, {}));
    // Behind whatever the SystemContext queue still has to do.
    m_queue->post(this, ReconnectTag,
                  [this] { dispatch()->post(this, QString(), [this] { reconnectCurrentMonitor(); }); });
}

void SystemContext::setMonitorList(const QList<SrMonitorModel *> &models)
{
    if (models == m_monitorModelList)
        return;
    setCurrentMonitorModel(nullptr);
    // The queue's tasks must stop finding the old models before they are retired.
    m_queueMonitors.setList(models);
    retireMonitorModels(m_monitorModelList);
    m_monitorModelList = models;
    for (const SrMonitorModel *model : models) {
        if (model->isModelSupported())
            setRecordMonitor(model->modelName());
    }
    Q_EMIT currentMonitorModelChanged();
    Q_EMIT monitorModelListChanged();
}

void SystemContext::retireMonitorModels(const QList<SrMonitorModel *> &models)
{
    if (models.isEmpty())
        return;
    // A model still testing a monitor that does not answer stops now: its deletion on
    // the GUI thread waits for its queue.
    for (SrMonitorModel *model : models)
        model->setInterrupt(true);
    const QList<QPointer<SrMonitorModel>> retired(models.cbegin(), models.cend());
    m_queue->post(this, QString(), [this, retired] {
        dispatch()->post(this, QString(), [retired] {
            for (const QPointer<SrMonitorModel> &model : retired)
                delete model.data();
        });
    });
}

void SystemContext::reconnectCurrentMonitor()
{
    if (m_enumerationSucceeded && m_monitorReconnect) {
        for (SrMonitorModel *model : std::as_const(m_monitorModelList)) {
            if (model->isModelSupported() && model->serialNumber() == m_currentSerialNumber) {
                setCurrentMonitorModel(model);
                m_settingsSync.postDisplayDefaultSettings();
                Q_EMIT monitorReconnectSuccess();
                setMonitorReconnect(false);
                break;
            }
        }
    }
    setMonitorModelListIsBusy(false);
    SereloDataCollection::instance()->connectMonitor(SereloDataCollection::DETECTED_DEVICE);
}

void SystemContext::setCurrentMonitorModel(SrMonitorModel *model)
{
    using namespace SystemContextSettings;
    if (model == m_currentMonitorModel)
        return;
    if (m_currentMonitorModel)
        disconnect(m_currentMonitorModel, nullptr, this, nullptr);
    Q_EMIT currentMonitorModelaboutToChanged();
    m_currentMonitorModel = model;
    m_queueMonitors.setCurrent(model);
    m_displayChanges.followHdrOf(model);
    if (!model) {
        Q_EMIT currentMonitorModelChanged();
        return;
    }
    if (model->isModelSupported()) {
        setCurrentSerialNumber(model->serialNumber());
        setSetting(LastMonitor, model->modelName());
        setSetting(LastMonitorSerialNumber, model->serialNumber());
    } else {
        setCurrentSerialNumber(QString(UnknownMonitor));
        setSetting(LastMonitor, QString(UnknownMonitorWritten));
        setSetting(LastMonitorSerialNumber, QString(UnknownMonitorWritten));
    }
    Q_EMIT currentMonitorModelChanged();
}

void SystemContext::initialDevieceSelect()
{
    using namespace SystemContextSettings;
    QList<SrMonitorModel *> supported;
    for (SrMonitorModel *model : std::as_const(m_monitorModelList)) {
        if (model->isModelSupported())
            supported.append(model);
    }
    if (m_monitorModelList.size() == 1) {
        setCurrentMonitorModel(m_monitorModelList.constFirst());
        return;
    }
    if (m_monitorModelList.size() == 2 && supported.size() == 1) {
        setCurrentMonitorModel(supported.constFirst());
        return;
    }
    const QString lastName = setting(LastMonitor, QString(UnknownMonitor)).toString();
    const QString lastSerial = setting(LastMonitorSerialNumber, QString(UnknownMonitor)).toString();
    for (SrMonitorModel *model : std::as_const(supported)) {
        if (model->modelName() == lastName && model->serialNumber() == lastSerial) {
            setCurrentMonitorModel(model);
            return;
        }
    }
}

void SystemContext::setRecordMonitor(const QString &modelName)
{
    if (m_recordedMonitors.contains(modelName))
        return;
    m_recordedMonitors.append(modelName);
    persist(SystemContextSettings::RecordMonitor, m_recordedMonitors);
    if (m_eolList.contains(modelName))
        setUnSupportUpdateMonitor(modelName);
}

void SystemContext::setUnSupportUpdateMonitor(const QString &modelName)
{
    if (m_unSupportUpdateList.contains(modelName))
        return;
    m_unSupportUpdateList.append(modelName);
    persist(SystemContextSettings::UnSupportUpdateList, m_unSupportUpdateList);
    Q_EMIT unSupportUpdateListChanged();
}
