#include "XAnalyticsService.h"

#include "MovrelAnalytics.h"
#include "PX.h"
#include "XAnalyticsHitFile.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"

#include <QDebug>
#include <QSettings>

namespace {

const QString ClientIdentifierKey = QStringLiteral("Analytics/uuid");
const QString UploadTag = QStringLiteral("upload");
const QString UploadPendingsTag = QStringLiteral("upload.pendings");

constexpr qint64 UploadOnActiveMs = 100;
constexpr qint64 UploadOnReachabilityMs = 1000;
constexpr qint64 NextBatchMs = 1000;
constexpr qint64 RetryBatchMs = 5000;
constexpr qint64 IdleUploadMs = 30000;
constexpr int MaxRetries = 5;

} // namespace

XAnalyticsService::XAnalyticsService(const Protocol &protocol, QObject *parent)
    : QObject(parent)
    , m_protocol(protocol)
    , m_dispatch(QSharedPointer<XDispatch>::create(XDispatch::global(QStringLiteral("MovrelAnalytics"))))
{
    m_dispatch->sync(nullptr, [this] {
        m_file = std::make_unique<XAnalyticsHitFile>(XEnvironment::homeDirPath() + QLatin1Char('/')
                                                     + m_protocol.fileName);
    });
}

XAnalyticsService::~XAnalyticsService() = default;

void XAnalyticsService::attach()
{
    connect(XNetworkContext::instance(), &XNetworkContext::accessibleChanged, this,
            [this] { uploadLater(UploadOnReachabilityMs); });

    m_front = MovrelAnalytics::instance();
    connect(m_front, &MovrelAnalytics::appStarted, this, &XAnalyticsService::postAppStart, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::appEnded, this, &XAnalyticsService::postAppEnd, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::viewStarted, this, &XAnalyticsService::postViewStart, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::viewEnded, this, &XAnalyticsService::postViewEnd, Qt::DirectConnection);
    connect(m_front, &MovrelAnalytics::eventFired, this, &XAnalyticsService::postEvent, Qt::DirectConnection);
}

void XAnalyticsService::detach()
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

QString XAnalyticsService::storedClientIdentifier()
{
    return QSettings().value(ClientIdentifierKey).toString();
}

QString XAnalyticsService::makeClientIdentifier()
{
    // The program's collection and its back ends may ask at once, from two threads.
    static QMutex making;
    QMutexLocker lock(&making);
    QSettings settings;
    QString uuid = settings.value(ClientIdentifierKey).toString();
    if (uuid.isEmpty()) {
        uuid = PX::makeUuid();
        settings.setValue(ClientIdentifierKey, uuid);
        settings.sync();
    }
    return uuid;
}

void XAnalyticsService::useStoredClientIdentity()
{
    QString identity = storedClientIdentifier();
    if (m_protocol.identityWithoutHyphens)
        identity.remove(QLatin1Char('-'));
    setClientIdentity(identity);
    QMutexLocker lock(&m_mutex);
    m_identityFromStore = true;
}

// Properties

bool XAnalyticsService::isActive() const
{
    return load(m_active);
}

bool XAnalyticsService::isRunning() const
{
    return load(m_running);
}

void XAnalyticsService::setRunning(bool running)
{
    assign(m_running, running, &XAnalyticsService::isRunningChanged);
}

QString XAnalyticsService::clientIdentity() const
{
    return load(m_clientIdentity);
}

void XAnalyticsService::setClientIdentity(const QString &clientIdentity)
{
    {
        QMutexLocker lock(&m_mutex);
        m_identityFromStore = false;
    }
    assign(m_clientIdentity, clientIdentity, &XAnalyticsService::clientIdentityChanged);
}

QString XAnalyticsService::userIdentity() const
{
    return load(m_userIdentity);
}

void XAnalyticsService::setUserIdentity(const QString &userIdentity)
{
    assign(m_userIdentity, userIdentity, &XAnalyticsService::userIdentityChanged);
}

XAnalyticsService::Mapping XAnalyticsService::mapping() const
{
    return load(m_mapping);
}

void XAnalyticsService::setMapping(const Mapping &mapping)
{
    if (store(m_mapping, mapping))
        Q_EMIT mappingChanged();
}

QString XAnalyticsService::token() const
{
    return load(m_token);
}

QUrl XAnalyticsService::apiUrl() const
{
    return load(m_apiUrl);
}

void XAnalyticsService::setApiUrl(const QUrl &apiUrl)
{
    if (store(m_apiUrl, apiUrl))
        updateActive();
}

void XAnalyticsService::updateActive()
{
    bool active = false;
    {
        QMutexLocker lock(&m_mutex);
        active = m_running && m_apiUrl.isValid() && !m_token.isEmpty();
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

// Hits, on the analytics thread

bool XAnalyticsService::hitIdentity(XAnalyticsHit::Identity &identity)
{
    bool made = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_active)
            return false;
        // No identifier exists before the user agreed: the first hit is the first moment
        // one is needed.
        if (m_identityFromStore && m_clientIdentity.isEmpty()) {
            m_clientIdentity = makeClientIdentifier();
            if (m_protocol.identityWithoutHyphens)
                m_clientIdentity.remove(QLatin1Char('-'));
            made = true;
        }
        identity.clientIdentity = m_clientIdentity;
        identity.userIdentity = m_userIdentity;
        identity.mapping = m_mapping;
    }
    if (made)
        Q_EMIT clientIdentityChanged();
    return true;
}

void XAnalyticsService::post(const QVariantMap &parameters)
{
    m_dispatch->post(nullptr, {}, [this, line = XAnalyticsHit::line(parameters)] { m_file->append(line); });
    // A waiting upload keeps its time, so that a steady trickle of hits cannot hold it off.
    if (!m_dispatch->has(this, UploadTag))
        uploadLater(IdleUploadMs);
}

// Uploads

bool XAnalyticsService::canUpload() const
{
    return isActive() && XNetworkContext::instance()->isAccessible();
}

void XAnalyticsService::uploadLater(qint64 delayMs)
{
    if (canUpload())
        m_dispatch->postUniqueLater(this, UploadTag, delayMs, [this] { upload(); });
}

void XAnalyticsService::upload()
{
    if (!canUpload())
        return;
    if (m_pendingLines.isEmpty()) {
        m_pendingPath = m_file->take();
        if (m_pendingPath.isEmpty()) {
            uploadLater(IdleUploadMs);
            return;
        }
        m_pendingLines = XAnalyticsHitFile::load(m_pendingPath);
    }
    m_retryCount = 0;
    uploadPendings();
}

void XAnalyticsService::uploadPendings()
{
    if (!canUpload())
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

    QList<QByteArray> batch = XAnalyticsHit::takeBatch(m_pendingLines, m_protocol.limits);
    const QSharedPointer<XNetworkCall> call = makeBatchCall(batch);
    if (!call) {
        uploadPendingsLater(NextBatchMs);
        return;
    }
    // The answer arrives on this object's thread; the batch is settled on the queue.
    call->execute([this, batch = std::move(batch), discards = m_discards](int code, const QString &message) {
        m_dispatch->post(this, {},
                         [this, code, message, batch, discards] { onBatchResult(code, message, batch, discards); });
    });
}

void XAnalyticsService::uploadPendingsLater(qint64 delayMs)
{
    m_dispatch->postLater(this, UploadPendingsTag, delayMs, [this] { uploadPendings(); });
}

void XAnalyticsService::onBatchResult(int code, const QString &message, const QList<QByteArray> &batch,
                                      quint64 discards)
{
    // The hits were discarded while the batch was on its way: nothing of it comes back.
    if (discards != m_discards)
        return;
    if (code != 0) {
        qWarning().noquote() << m_protocol.uploadFailure << QStringLiteral("%1:%2").arg(code).arg(message);
        m_pendingLines = batch + m_pendingLines;
        if (m_retryCount >= MaxRetries)
            return;
        ++m_retryCount;
        uploadPendingsLater(RetryBatchMs);
        return;
    }

    m_retryCount = 0;
    if (!m_pendingPath.isEmpty()) {
        if (!m_pendingLines.isEmpty()) {
            XAnalyticsHitFile::rewrite(m_pendingPath, m_pendingLines);
        } else {
            QFile::remove(m_pendingPath);
            m_pendingPath.clear();
        }
    }
    uploadPendingsLater(NextBatchMs);
}

void XAnalyticsService::discardPendingHits()
{
    // Runs after the writes already handed over, so those are written and then removed;
    // waited for, so that no switch of the consent can drop it.
    m_dispatch->sync(nullptr, [this] {
        ++m_discards;
        m_pendingLines.clear();
        m_pendingPath.clear();
        m_retryCount = 0;
        m_file->discard();
    });
}

void XAnalyticsService::dropOversizedLines()
{
    // Such a line could never join a batch and would hold up every line behind it.
    while (!m_pendingLines.isEmpty() && m_pendingLines.first().size() > m_protocol.limits.bytes) {
        qWarning() << "[FAIL] analytics hit too long to send, dropped:" << m_pendingLines.first().size() << "bytes";
        m_pendingLines.removeFirst();
    }
}
