#include "SereloDataCollection.h"

#include "MovrelAnalytics.h"
#include "MovrelContext.h"
#include "PX.h"
#include "SrEventCatalogue.h"
#include "SrMonitorModel.h"
#include "SrServerLocation.h"
#include "SystemContext.h"
#include "XAnalyticsHitFile.h"
#include "XEnvironment.h"
#include "XGoogleAnalyticsService.h"
#include "XMatomoAnalyticsService.h"
#include "XPlatform.h"

#include <QDateTime>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {

// The maker's programs share one store per user, so that all of them report
// under one identifier. It mirrors the maker's registry path under the user's
// configuration folder.
QString makerStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Corvane/Common/ExtraInfo.conf");
}

// The identifier another of the maker's programs stored first; otherwise this
// program's own, made now and stored for the others.
QString sharedClientIdentifier()
{
    const QString key = QStringLiteral("UUID");
    QSettings store(makerStorePath(), QSettings::NativeFormat);
    const QString shared = store.value(key).toString();
    if (!shared.isEmpty())
        return shared;
    const QString own = XAnalyticsService::makeClientIdentifier();
    store.setValue(key, own);
    store.sync();
    return own;
}

SrMonitorModel *currentMonitor()
{
    const SystemContext *context = SystemContext::getInstance();
    return context ? context->currentMonitorModel() : nullptr;
}

QList<SrMonitorModel *> detectedMonitors()
{
    const SystemContext *context = SystemContext::getInstance();
    return context ? context->monitorModelList() : QList<SrMonitorModel *>();
}

} // namespace

SereloDataCollection::SereloDataCollection(QObject *parent)
    : QObject(parent)
    , m_version(MovrelContext::instance()->version())
    , m_platform(XPlatform::platform())
    , m_deviceModel(XPlatform::deviceModel())
    , m_backend(new XMatomoAnalyticsService(this))
{
    // The lookup signals from its own queue; the location is taken on this thread.
    connect(SrServerLocation::instance(), &SrServerLocation::isUpdatingChanged, this,
            &SereloDataCollection::takeLocation);
}

SereloDataCollection::~SereloDataCollection() = default;

SereloDataCollection *SereloDataCollection::instance()
{
    return PX::singleton<SereloDataCollection>();
}

void SereloDataCollection::setDataCollection(bool isOn)
{
    if (m_consent != isOn) {
        m_consent = isOn;
        m_backend->setRunning(isOn);
    }
    // Also when the consent was off already: a start that finds it withdrawn removes
    // what an earlier run kept.
    if (!isOn)
        discardPendingEvents();
}

// Nothing made with a consent that is gone may leave later: neither the events waiting
// for the location nor the hits on disk, of this back end or of the framework's other
// one, which keeps its own file in the same folder.
void SereloDataCollection::discardPendingEvents()
{
    m_deferred.clear();
    m_backend->discardPendingHits();
    XAnalyticsHitFile::discard(XEnvironment::homeDirPath() + QLatin1Char('/') + XGoogleAnalyticsService::FileName);
}

// Made when the first event with consent needs it, never before.
QString SereloDataCollection::clientIdentifier()
{
    if (m_clientIdentifier.isEmpty())
        m_clientIdentifier = sharedClientIdentifier();
    return m_clientIdentifier;
}

void SereloDataCollection::fire(int category, int action, const QVariantMap &props)
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 seconds = now.toSecsSinceEpoch();
    if (action == APP_LAUNCH_START)
        m_launchTime = seconds;
    if (!m_consent)
        return;

    PreparedEvent event{category, action, props};
    event.props.insert(QStringLiteral("cdt"), seconds);
    event.props.insert(QStringLiteral("dimension1"), clientIdentifier());
    event.props.insert(QStringLiteral("dimension2"), m_platform);
    event.props.insert(QStringLiteral("dimension3"), m_deviceModel);
    event.props.insert(QStringLiteral("dimension4"), m_version);
    event.props.insert(QStringLiteral("dimension12"), now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    if (action == APP_LAUNCH_END) {
        event.props.insert(QStringLiteral("e_n"), QStringLiteral("usage_duration"));
        event.props.insert(QStringLiteral("e_v"), seconds - m_launchTime);
    }
    // Until a lookup has found a country, events wait for the next one.
    if (m_country.isEmpty())
        m_deferred.append(std::move(event));
    else
        post(std::move(event));
}

void SereloDataCollection::takeLocation()
{
    const SrServerLocation *location = SrServerLocation::instance();
    if (location->isUpdating())
        return;
    m_city = location->city();
    m_countryCode = location->countryCode();
    m_country = location->country();
    // Whatever the lookup found, empty included, goes with the events that waited for it.
    for (PreparedEvent &event : std::exchange(m_deferred, {}))
        post(std::move(event));
}

// Every event goes out with a name, empty when the action gave it none.
void SereloDataCollection::post(PreparedEvent event) const
{
    event.props.insert(QStringLiteral("city"), m_city);
    event.props.insert(QStringLiteral("country"), m_countryCode);
    event.props.insert(QStringLiteral("dimension13"), m_country);
    const QString nameKey = QStringLiteral("e_n");
    if (!event.props.contains(nameKey))
        event.props.insert(nameKey, QString());
    MovrelAnalytics::instance()->postEvent(SrEventCatalogue::getEventCategory(event.category),
                                           SrEventCatalogue::getEventAction(event.action),
                                           event.props.value(nameKey).toString(), event.props);
}

template<typename Build>
void SereloDataCollection::collect(Category category, int action, Build build)
{
    // Without consent nothing is even looked at.
    if (m_consent)
        fire(category, action, build());
}

void SereloDataCollection::connectMonitor(int action, const QString &name)
{
    collect(A_CONNECTION, action, [&] {
        return SrEventCatalogue::connectionProperties(action, name, currentMonitor(), detectedMonitors());
    });
}

void SereloDataCollection::windowFunction(int action)
{
    collect(A_MINIMIZE, action, [] { return SrEventCatalogue::windowProperties(currentMonitor()); });
}

void SereloDataCollection::monitorFunction(int action, const QString &name, int value)
{
    collect(A_GENERAL_SETTING, action,
            [&] { return SrEventCatalogue::monitorProperties(action, name, value, currentMonitor()); });
}

void SereloDataCollection::sereloControl(int action, const QString &name, const QString &path,
                                         const QString &breakmode, const QString &parameter)
{
    collect(A_TIMER, action, [&] {
        return SrEventCatalogue::timerProperties(action, name, path, breakmode, parameter, currentMonitor());
    });
}

void SereloDataCollection::reminder(int action)
{
    collect(A_NOTIFICATION, action, [] { return SrEventCatalogue::reminderProperties(currentMonitor()); });
}

void SereloDataCollection::systemSetting(int action, const QString &name, const QString &parameter)
{
    collect(A_MORE_INFO_SETTING, action,
            [&] { return SrEventCatalogue::settingProperties(action, name, parameter, currentMonitor()); });
}

void SereloDataCollection::update(int action, const QString &name)
{
    collect(A_UPDATE, action, [&] { return SrEventCatalogue::updateProperties(action, name); });
}

void SereloDataCollection::sereloReport(int action, const QString &name, const QString &parameter)
{
    collect(A_SERELO_REPORT, action,
            [&] { return SrEventCatalogue::reportProperties(action, name, parameter, currentMonitor()); });
}
