/*
 * Builds endpoint URLs from environment variables at each call and caches nothing. url() and
 * isConfigured() share baseAddress(), so both judge the same address. url() only warns when that
 * is empty and still returns a URL, so a caller that wants to leave the call out has to ask
 * isConfigured().
 */
#include "XServerUrl.h"

#include "SrServiceAddress.h"
#include "XEnvironment.h"

#include <QLocale>
#include <QUrlQuery>
#include <QtDebug>

namespace {

const QString JsonContent = QStringLiteral("application/json");

} // namespace

// Has to stay below JsonContent: objects at file level are initialised in the order of their
// definitions, and this one copies that text.
const XServerUrl XServerUrl::CheckAppUpdate(QStringLiteral("ota.api"), QStringLiteral("tvservice_api/api/response.php"),
                                            QStringLiteral("GET"), 0, JsonContent);

XServerUrl::XServerUrl(const QString &path, const QString &method, int apiVersion)
    : XServerUrl(QStringLiteral("server.api"), path, method, apiVersion, JsonContent)
{
}

XServerUrl::XServerUrl(const QString &envKey, const QString &path, const QString &method, int apiVersion,
                       const QString &contentType)
    : m_envKey(envKey)
    , m_path(path)
    , m_method(method)
    , m_contentType(contentType)
    , m_apiVersion(apiVersion)
{
}

QString XServerUrl::baseAddress() const
{
    const QString base = XEnvironment::var(m_envKey).toString();
    return base.isEmpty() ? XEnvironment::varChoice(m_envKey, QStringLiteral("server.location")).toString() : base;
}

bool XServerUrl::isConfigured() const
{
    return SrServiceAddress::isConfigured(m_envKey, baseAddress());
}

QUrl XServerUrl::url() const
{
    QString base = baseAddress();
    if (base.isEmpty())
        qWarning() << "[FAIL] server location is unknown";
    base += XEnvironment::var(m_envKey + QLatin1String(".prefix")).toString();
    if (m_apiVersion > 0)
        base += QStringLiteral("v%1/").arg(m_apiVersion);

    // A relative path replaces whatever follows the base's last slash: "app/v2/" keeps "v2",
    // "app/v2" would lose it. With version 0 the base or its prefix must itself end in a slash to
    // be kept whole.
    QUrl url = QUrl(base).resolved(QUrl(m_path));
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("lang"), QLocale::system().bcp47Name());
    url.setQuery(query);
    return url;
}
