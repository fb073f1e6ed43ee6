#include "SereloAppUpdate.h"

#include "PX.h"
#include "SrMonitorModel.h"
#include "SystemContext.h"
#include "XEnvironment.h"
#include "XNetworkContext.h"
#include "XPlatform.h"
#include "XServerCall.h"
#include "XServerUrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtDebug>

#include <algorithm>
#include <iterator>

namespace {

const QString LatestUpdateSetting = QStringLiteral("ota/LatestUpdate");
constexpr int RecheckIntervalMs = 10000;
// The platform layer installs the program from a signed .tar.gz package.
const QString PackageSuffix = QStringLiteral("tar.gz");

// Result codes of the update service.
constexpr int UpToDate = 1;
constexpr int NewVersion = 9906;
constexpr int ServiceErrors[] = {9901, 9902, 9903, 9911, 9999};
// The network call's code for a reply whose body is not a JSON object.
constexpr int UnreadableReply = -901;

} // namespace

SereloAppUpdate::SereloAppUpdate(QObject *parent)
    : MovrelAppUpdate(parent)
    , m_network(XNetworkContext::instance())
{
    setLatestUpdate(SystemContext::getInstance()->setting(LatestUpdateSetting, QString()).toDateTime());
    // A finished download offers the installation.
    connect(this, &MovrelAppUpdate::downloadCompleted, this, [this] { setStatus(StatusNewVersionDownloaded); });
    connect(this, &MovrelAppUpdate::statusChanged, this, &SereloAppUpdate::onStatusChanged);
    connect(&m_recheckTimer, &QTimer::timeout, this, &SereloAppUpdate::recheck);
}

SereloAppUpdate::~SereloAppUpdate() = default;

void SereloAppUpdate::setLatestUpdate(const QDateTime &time)
{
    if (m_latestUpdate == time)
        return;
    m_latestUpdate = time;
    Q_EMIT latestUpdateChanged();
    SystemContext::getInstance()->setSetting(LatestUpdateSetting, time);
}

void SereloAppUpdate::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}

void SereloAppUpdate::startCheckUpdate()
{
    checkUpdate();
    m_recheckTimer.start(RecheckIntervalMs);
}

// A request without an answer is superseded; a late answer still counts while the
// check is open.
void SereloAppUpdate::recheck()
{
    if (m_checking)
        checkUpdate();
    else
        m_recheckTimer.stop();
}

void SereloAppUpdate::onStatusChanged()
{
    if (status() != StatusUnknown)
        setChecking(false);
}

QString SereloAppUpdate::packageName() const
{
    QString name = XEnvironment::varDeviceChoice(QStringLiteral("ota.packagename")).toString();
    const QString suffix =
        XEnvironment::varChoice(QStringLiteral("ota.packagename.suffix"), QStringLiteral("server.location")).toString();
    if (!suffix.isEmpty())
        name += u'.' + suffix;
    return name;
}

bool SereloAppUpdate::checkDownloadfile()
{
    const QString pattern = QStringLiteral("%1Setup-*.%2").arg(QCoreApplication::applicationName(), PackageSuffix);
    const QFileInfoList packages = QDir(downloadFolder().toLocalFile())
                                       .entryInfoList({pattern}, QDir::Files | QDir::Readable,
                                                      QDir::Name | QDir::Reversed);
    const QRegularExpression versioned(QString(pattern).replace(u'*', QStringLiteral("([\\d\\.]+)")));
    for (const QFileInfo &package : packages) {
        const QRegularExpressionMatch match = versioned.match(package.fileName());
        if (!match.hasMatch())
            continue;
        m_localPackageUrl = QUrl::fromLocalFile(package.absoluteFilePath());
        m_localPackageVersion = match.captured(1);
        return QVersionNumber::fromString(QCoreApplication::applicationVersion())
               < QVersionNumber::fromString(m_localPackageVersion);
    }
    return false;
}

// No current monitor counts as one that still receives updates.
bool SereloAppUpdate::isCurrentMonitorAtEndOfLife() const
{
    SystemContext *context = SystemContext::getInstance();
    const SrMonitorModel *monitor = context->currentMonitorModel();
    return monitor && context->isEolMonitor(monitor->modelName());
}

void SereloAppUpdate::onCheckUpdate(FoundCallback found, ResultCallback result)
{
    if (m_network->isAccessible() && isCurrentMonitorAtEndOfLife()) {
        result(StatusUpToDate);
        return;
    }
    // Without an address there is no one to ask: as when the service is out of reach, but
    // without a request that is bound to fail.
    if (!XServerUrl::CheckAppUpdate.isConfigured()) {
        onServiceUnreachable(found, result);
        return;
    }
    setChecking(true);
    const auto call = QSharedPointer<XServerCall>::create(XServerUrl::CheckAppUpdate, this);
    call->setOption(QStringLiteral("model"), XPlatform::deviceModel());
    call->setOption(QStringLiteral("packageName"), packageName());
    call->setOption(QStringLiteral("versionCode"), qint64(XEnvironment::versionCode()) * 100);
    call->setHeader(QStringLiteral("Action"), QStringLiteral("CheckAndroidVerInfo"));
    call->setHeader(QStringLiteral("APIVersion"), QStringLiteral("1.0"));
    // The call delivers on this object's thread, and only while this object lives.
    call->execute(XNetworkCall::JsonCallback(
        [this, found, result](int code, const QString &message, const QJsonObject &reply) {
            onServiceReply(code, message, reply, found, result);
        }));
}

// A newer package that was downloaded before will do.
void SereloAppUpdate::onServiceUnreachable(const FoundCallback &found, const ResultCallback &result)
{
    if (checkDownloadfile() && !isCurrentMonitorAtEndOfLife())
        found(m_localPackageVersion, m_localPackageUrl, QString());
    else
        result(StatusNetworkError);
}

void SereloAppUpdate::onServiceReply(int code, const QString &message, const QJsonObject &reply,
                                     const FoundCallback &found, const ResultCallback &result)
{
    if (code == UpToDate) {
        result(StatusUpToDate);
    } else if (std::find(std::begin(ServiceErrors), std::end(ServiceErrors), code) != std::end(ServiceErrors)) {
        result(StatusOtherError);
    } else if (code == NewVersion) {
        const QJsonObject update = reply.value(QStringLiteral("getUpdateList")).toObject();
        const QString link = PX::optString(update.value(QStringLiteral("downloadLink")));
        found(PX::optString(update.value(QStringLiteral("versionName"))),
              QUrl(QUrl::fromPercentEncoding(link.toUtf8())), QString());
    } else if (XNetworkCall::toNetworkError(code) != 0) {
        onServiceUnreachable(found, result);
    } else {
        qWarning() << "[FAIL] fail to check update"
                   << "error:" << code << ":" << message;
        // A reply that cannot be read ends the check; asking again would not make it
        // readable, and the user could not ask either while the check stays open.
        if (code == UnreadableReply)
            setChecking(false);
        result(StatusUnknown);
    }
}
