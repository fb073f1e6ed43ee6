#include "XMatomoAnalyticsService.h"

#include "MovrelAnalytics.h"
#include "PX.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XMatomoHit.h"
#include "XMatomoHitFile.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QLocale>
#include <QSettings>

namespace {

const QString ServerLocationKey = QStringLiteral("server.location");
const QString UploadTag = QStringLiteral("upload");
const QString UploadPendingsTag = QStringLiteral("upload.pendings");

constexpr qint64 UploadOnActiveMs = 100;
constexpr qint64 UploadOnReachabilityMs = 1000;
constexpr qint64 NextBatchMs = 1000;
constexpr qint64 RetryBatchMs = 5000;
constexpr qint64 IdleUploadMs = 30000;
constexpr int MaxRetries = 5;

QVariantMap eventFields(const QString &category, const QString &action)
{
    return {{QStringLiteral("e_c"), category}, {QStringLiteral("e_a"), action}};
}

QVariantMap recordFields(const QString &category, const QString &action, const QString &name, const QDateTime &time)
{
    QVariantMap fields = eventFields(category, action);
    fields.insert(QStringLiteral("e_n"), name);
    fields.insert(QStringLiteral("e_v"), time.toMSecsSinceEpoch());
    return fields;
}

QString environmentChoice(const QString &key)
{
    return XEnvironment::varChoice(key, ServerLocationKey).toString();
}

} // namespace

XMatomoAnalyticsService::XMatomoAnalyticsService(QObject *parent)
    : QObject(parent)
{
    updateServiceInfo();
    m_dispatch = QSharedPointer<XDispatch>::create(XDispatch::global(QStringLiteral("MovrelAnalytics")));
    m_dispatch->sync(nullptr, [this] {
        m_file = std::make_unique<XMatomoHitFile>(XEnvironment::homeDirPath() + QStringLiteral("/MatomoAnalytics.log"));
    });
    loadClientIdentity();

    connect(XNetworkContext::instance(), &XNetworkContext::accessibleChanged, this,
            [this] { uploadLater(UploadOnReachabilityMs); });

    m_front = MovrelAnalytics::instance();
    connect(m_front, &MovrelAnalytics::appStarted, this, &XMatomoAnalyticsService::postAppStart, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::appEnded, this, &XMatomoAnalyticsService::postAppEnd, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::viewStarted, this, &XMatomoAnalyticsService::postViewStart,
            Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::viewEnded, this, &XMatomoAnalyticsService::postViewEnd, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::eventFired, this, &XMatomoAnalyticsService::postEvent, Qt::DirectConnection);
}

XMatomoAnalyticsService::~XMatomoAnalyticsService()
{
    // No record may reach the slots once this object starts to go. A record being handed
    // over right now runs on the analytics thread, so the barrier below waits for it.
    if (m_front)
        disconnect(m_front, nullptr, this, nullptr);
    // The appends already due run first, so every hit handed over is on disk. Tasks due
    // later go now, on the analytics thread, so that none can start while the members go.
    m_dispatch->sync(nullptr, [this] {
        m_file.reset();
        m_dispatch->removeAll(false);
    });
}

// Properties

template <typename T>
bool XMatomoAnalyticsService::store(T &member, const T &value)
{
    QMutexLocker lock(&m_mutex);
    if (member == value)
        return false;
    member = value;
    return true;
}

template <typename T>
void XMatomoAnalyticsService::assign(T &member, const T &value, void (XMatomoAnalyticsService::*changed)())
{
    if (!store(member, value))
        return;
    Q_EMIT (this->*changed)();
    updateActive();
}

template <typename T>
T XMatomoAnalyticsService::load(const T &member) const
{
    QMutexLocker lock(&m_mutex);
    return member;
}

bool XMatomoAnalyticsService::isActive() const
{
    return load(m_active);
}

bool XMatomoAnalyticsService::isRunning() const
{
    return load(m_running);
}

void XMatomoAnalyticsService::setRunning(bool running)
{
    assign(m_running, running, &XMatomoAnalyticsService::isRunningChanged);
}

QString XMatomoAnalyticsService::idSite() const
{
    return load(m_idSite);
}

void XMatomoAnalyticsService::setIdSite(const QString &idSite)
{
    assign(m_idSite, idSite, &XMatomoAnalyticsService::idSiteChanged);
}

QString XMatomoAnalyticsService::authToken() const
{
    return load(m_authToken);
}

void XMatomoAnalyticsService::setAuthToken(const QString &authToken)
{
    assign(m_authToken, authToken, &XMatomoAnalyticsService::authTokenChanged);
}

QString XMatomoAnalyticsService::clientIdentity() const
{
    return load(m_clientIdentity);
}

void XMatomoAnalyticsService::setClientIdentity(const QString &clientIdentity)
{
    assign(m_clientIdentity, clientIdentity, &XMatomoAnalyticsService::clientIdentityChanged);
}

QString XMatomoAnalyticsService::userIdentity() const
{
    return load(m_userIdentity);
}

void XMatomoAnalyticsService::setUserIdentity(const QString &userIdentity)
{
    assign(m_userIdentity, userIdentity, &XMatomoAnalyticsService::userIdentityChanged);
}

XMatomoAnalyticsService::Mapping XMatomoAnalyticsService::mapping() const
{
    return load(m_mapping);
}

void XMatomoAnalyticsService::setMapping(const Mapping &mapping)
{
    if (store(m_mapping, mapping))
        Q_EMIT mappingChanged();
}

void XMatomoAnalyticsService::updateActive()
{
    bool active = false;
    {
        QMutexLocker lock(&m_mutex);
        active = m_running && m_apiUrl.isValid() && !m_authToken.isEmpty();
        if (active == m_active)
            return;
        m_active = active;
    }
    Q_EMIT isActiveChanged();
    if (active) {
        uploadLater(UploadOnActiveMs);
    } else {
        // Switched off: hits not yet written and every upload step are dropped; a request
        // in flight finishes, but its follow-up stops at once.
        m_dispatch->removeAll(false);
    }
}

// Set-up

void XMatomoAnalyticsService::loadClientIdentity()
{
    QSettings settings;
    QString uuid = settings.value(QStringLiteral("Analytics/uuid")).toString();
    if (uuid.isEmpty()) {
        uuid = PX::makeUuid();
        settings.setValue(QStringLiteral("Analytics/uuid"), uuid);
        settings.sync();
    }
    setClientIdentity(uuid.remove(QLatin1Char('-')));
}

void XMatomoAnalyticsService::updateServiceInfo()
{
    const QString location = XEnvironment::var(ServerLocationKey).toString();
    if (!load(m_apiUrl).isEmpty() && location == m_serverLocation)
        return;
    m_serverLocation = location;

    if (store(m_apiUrl, QUrl(environmentChoice(QStringLiteral("analytics.matomo.api")))))
        updateActive();
    QString token = environmentChoice(QStringLiteral("analytics.matomo.token.") + QCoreApplication::applicationName());
    if (token.isEmpty())
        token = environmentChoice(QStringLiteral("analytics.matomo.token"));
    setAuthToken(token);
    setIdSite(environmentChoice(QStringLiteral("analytics.matomo.idsite")));
}

// Hits, on the analytics thread

void XMatomoAnalyticsService::postAppStart(const QDateTime &startTime, const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("app"), QStringLiteral("start"), QCoreApplication::applicationName(),
                                   startTime));
}

void XMatomoAnalyticsService::postAppEnd(const QDateTime &, const QDateTime &endTime, const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("app"), QStringLiteral("end"), QCoreApplication::applicationName(),
                                   endTime));
}

void XMatomoAnalyticsService::postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("view"), QStringLiteral("start"), view, startTime));
}

void XMatomoAnalyticsService::postViewEnd(const QString &view, const QDateTime &, const QDateTime &endTime,
                                          const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("view"), QStringLiteral("end"), view, endTime));
}

void XMatomoAnalyticsService::postEvent(const QString &category, const QString &action, const QString &desc,
                                        const QDateTime &time, const QVariantMap &props)
{
    // An event tells its time only along with a description.
    postCustom(props, desc.isEmpty() ? eventFields(category, action) : recordFields(category, action, desc, time));
}

void XMatomoAnalyticsService::postCustom(const QVariantMap &props, const QVariantMap &fields)
{
    XMatomoHit::Sender sender;
    {
        // Nothing is recorded while switched off.
        QMutexLocker lock(&m_mutex);
        if (!m_active)
            return;
        sender = {m_idSite, m_clientIdentity, m_userIdentity, m_mapping};
    }
    post(XMatomoHit::parameters(sender, props, fields, QLocale(), QDateTime::currentSecsSinceEpoch()));
}

void XMatomoAnalyticsService::post(const QVariantMap &parameters)
{
    m_dispatch->post(nullptr, {}, [this, line = XMatomoHit::line(parameters)] { m_file->append(line); });
    // A waiting upload keeps its time, so that a steady trickle of hits cannot hold it off.
    if (!m_dispatch->has(this, UploadTag))
        uploadLater(IdleUploadMs);
}

// Uploads

void XMatomoAnalyticsService::uploadLater(qint64 delayMs)
{
    if (!isActive() || !XNetworkContext::instance()->isAccessible())
        return;
    m_dispatch->postUniqueLater(this, UploadTag, delayMs, [this] { upload(); });
}

void XMatomoAnalyticsService::upload()
{
    if (!isActive() || !XNetworkContext::instance()->isAccessible())
        return;
    if (m_pendingLines.isEmpty()) {
        m_pendingPath = m_file->take();
        if (m_pendingPath.isEmpty()) {
            uploadLater(IdleUploadMs);
            return;
        }
        m_pendingLines = XMatomoHitFile::load(m_pendingPath);
    }
    m_retryCount = 0;
    uploadPendings();
}

void XMatomoAnalyticsService::uploadPendings()
{
    if (!isActive() || !XNetworkContext::instance()->isAccessible())
        return;
    dropOversizedLines();
    if (m_pendingLines.isEmpty()) {
        if (!m_pendingPath.isEmpty()) {
            QFile::remove(m_pendingPath);
            m_pendingPath.clear();
        }
        uploadLater(IdleUploadMs);
        return;
    }

    updateServiceInfo();
    QList<QByteArray> batch = XMatomoHit::takeBatch(m_pendingLines);
    const QJsonArray requests = XMatomoHit::requests(batch);
    if (requests.isEmpty()) {
        m_dispatch->postLater(this, UploadPendingsTag, NextBatchMs, [this] { uploadPendings(); });
        return;
    }

    auto call = QSharedPointer<XNetworkCall>::create(load(m_apiUrl), QStringLiteral("POST"), this);
    call->setContentType(QStringLiteral("application/json"));
    call->setOption(QStringLiteral("requests"), requests);
    const QString token = authToken();
    if (!token.isEmpty())
        call->setOption(QStringLiteral("token_auth"), token);
    // The answer arrives on this object's thread; the batch is settled on the queue.
    call->execute([this, batch = std::move(batch)](int code, const QString &message) {
        m_dispatch->post(this, {}, [this, code, message, batch] { onBatchResult(code, message, batch); });
    });
}

void XMatomoAnalyticsService::onBatchResult(int code, const QString &message, const QList<QByteArray> &batch)
{
    if (code != 0) {
        qWarning().noquote() << "[FAIL] fail to upload matomo analytics data, err:"
                             << QStringLiteral("%1:%2").arg(code).arg(message);
        m_pendingLines = batch + m_pendingLines;
        if (m_retryCount >= MaxRetries)
            return;
        ++m_retryCount;
        m_dispatch->postLater(this, UploadPendingsTag, RetryBatchMs, [this] { uploadPendings(); });
        return;
    }

    m_retryCount = 0;
    if (!m_pendingPath.isEmpty()) {
        if (!m_pendingLines.isEmpty()) {
            XMatomoHitFile::rewrite(m_pendingPath, m_pendingLines);
        } else {
            QFile::remove(m_pendingPath);
            m_pendingPath.clear();
        }
    }
    m_dispatch->postLater(this, UploadPendingsTag, NextBatchMs, [this] { uploadPendings(); });
}

void XMatomoAnalyticsService::dropOversizedLines()
{
    // Such a line could never join a batch and would hold up every line behind it.
    while (!m_pendingLines.isEmpty() && m_pendingLines.first().size() > XMatomoHit::MaxBatchBytes) {
        qWarning() << "[FAIL] analytics hit too long to send, dropped:" << m_pendingLines.first().size() << "bytes";
        m_pendingLines.removeFirst();
    }
}
