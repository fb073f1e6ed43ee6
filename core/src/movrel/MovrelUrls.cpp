/*
 * Cuts the decoded path at its last slash to find the parent, and the file name at its last dot to
 * find base name and suffix. parse() gathers the separate parts into one map and nests the result
 * of query() in it. toLocalFile() and volumeName() first ask whether the URL is a local file and
 * answer differently for the rest.
 */
#include "MovrelUrls.h"

#include <QDir>
#include <QMimeDatabase>
#include <QStorageInfo>
#include <QUrlQuery>

QString MovrelUrls::path(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

QString MovrelUrls::parentPath(const QUrl &url)
{
    const QString decoded = path(url);
    const qsizetype slash = decoded.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("/") : decoded.left(slash);
}

QString MovrelUrls::parentName(const QUrl &url)
{
    const QString decoded = path(url);
    const qsizetype slash = decoded.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    const QString parent = decoded.left(slash);
    // Without a further slash lastIndexOf() gives -1, so the slice starts at 0 and keeps the whole
    // parent: "a/b" gives "a", while "/a" gives an empty name.
    return parent.sliced(parent.lastIndexOf(QLatin1Char('/')) + 1);
}

QString MovrelUrls::fileName(const QUrl &url, bool withSuffix)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (withSuffix)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString MovrelUrls::fileSuffix(const QUrl &url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot counts here, unlike in fileName(): ".profile" has the suffix "profile".
    // "a.tar.gz" gives "gz".
    return dot < 0 ? QString() : name.sliced(dot + 1);
}

QVariantMap MovrelUrls::parse(const QUrl &url)
{
    QVariantMap parts;
    const auto putText = [&parts](const char *key, const QString &text) {
        if (!text.isEmpty())
            parts.insert(QLatin1String(key), text);
    };
    putText("scheme", url.scheme());
    putText("host", url.host(QUrl::FullyDecoded));
    // port() is -1 when the URL names none; a scheme's usual port is not filled in.
    if (url.port() >= 0)
        parts.insert(QStringLiteral("port"), url.port());
    putText("username", url.userName(QUrl::FullyDecoded));
    putText("password", url.password(QUrl::FullyDecoded));
    putText("fragment", url.fragment());
    if (url.hasQuery())
        parts.insert(QStringLiteral("query"), query(url));
    parts.insert(QStringLiteral("path"), path(url));
    return parts;
}

QVariantMap MovrelUrls::query(const QUrl &url)
{
    QVariantMap items;
    const QList<std::pair<QString, QString>> pairs = QUrlQuery(url).queryItems();
    for (const auto &[key, value] : pairs)
        items.insert(key, value);
    return items;
}

QString MovrelUrls::toLocalFile(const QUrl &url, bool withNativeSeparator)
{
    if (!url.isLocalFile())
        return url.toString();
    const QString local = url.toLocalFile();
    return withNativeSeparator ? QDir::toNativeSeparators(local) : local;
}

QString MovrelUrls::volumeName(const QUrl &url)
{
    if (url.isLocalFile())
        return QStorageInfo(url.toLocalFile()).displayName();
    return url.host(QUrl::FullyDecoded);
}

QString MovrelUrls::mimeType(const QUrl &url)
{
    // For a local file the content may be read as well as the name; an http URL gets the default
    // type.
    return QMimeDatabase().mimeTypeForUrl(url).name();
}
