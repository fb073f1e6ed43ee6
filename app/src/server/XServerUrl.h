#pragma once

#include <QString>
#include <QUrl>

// One endpoint of the maker's service: the environment variable that holds the service's
// base address, the endpoint's path below it, its HTTP method, content type and API
// version. The base address is looked up for the current server region each time the
// URL is made, so a region decided later is followed.
class XServerUrl
{
public:
    // The update check.
    static const XServerUrl CheckAppUpdate;

    // An endpoint of the service at "server.api" that takes JSON.
    XServerUrl(const QString &path, const QString &method, int apiVersion);
    XServerUrl(const QString &envKey, const QString &path, const QString &method, int apiVersion,
               const QString &contentType);

    const QString &method() const { return m_method; }
    const QString &contentType() const { return m_contentType; }

    // The variable named by the key itself wins; else its variant for the region in
    // "server.location". Then come the key's ".prefix" text and, from version 1 on, the
    // "v<version>/" segment; the path is resolved against all of that, and the query
    // item "lang" carries the system locale.
    QUrl url() const;
    // Whether the service has a base address for the current region (see SrServiceAddress).
    bool isConfigured() const;

private:
    QString baseAddress() const;

    QString m_envKey;
    QString m_path;
    QString m_method;
    QString m_contentType;
    int m_apiVersion = 0;
};
