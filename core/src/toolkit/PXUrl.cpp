/*
 * Trims, relates and resolves URLs, and turns those naming local or resource files into file
 * names. The functions share no state, so calls may come in any order. Where no conversion
 * applies, relativeUrl hands back its input and resolveLocalFile an empty string.
 */
#include "PX.h"

#include <QDir>

namespace {

// The URL's query and fragment under a new path, without scheme and authority.
QUrl withPathOnly(const QUrl &url, const QString &path)
{
    QUrl relative = url.adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    relative.setPath(path, QUrl::DecodedMode);
    return relative;
}

} // namespace

QUrl PX::adjustUrl(const QUrl &url, bool removeQuery, bool removeFragment)
{
    QUrl::FormattingOptions options = QUrl::None;
    if (removeQuery)
        options |= QUrl::RemoveQuery;
    if (removeFragment)
        options |= QUrl::RemoveFragment;
    return url.adjusted(options);
}

QUrl PX::baseUrl(const QUrl &url, bool isDir)
{
    QUrl base = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Kept percent-encoded, so that an escaped slash (%2F) inside a name is not taken for a
    // separator when the path is cut.
    QString path = base.path(QUrl::FullyEncoded);
    if (path.endsWith(QLatin1Char('/')))
        return base;
    // "/a/b" gives "/a/b/" as a directory and "/a/" as a file; a file path without a slash is cut
    // to nothing and becomes "/".
    if (isDir)
        path += QLatin1Char('/');
    else
        path.truncate(path.lastIndexOf(QLatin1Char('/')) + 1);
    base.setPath(path.isEmpty() ? QStringLiteral("/") : path, QUrl::TolerantMode);
    return base;
}

QUrl PX::relativeUrl(const QUrl &url, const QUrl &base)
{
    if (!url.scheme().isEmpty() && url.scheme() != base.scheme())
        return url;
    if (!url.authority().isEmpty() && url.authority() != base.authority())
        return url;

    const QString path = url.path(QUrl::FullyDecoded);
    const QString basePath = base.path(QUrl::FullyDecoded);
    if (!path.startsWith(basePath))
        return url;
    if (basePath.endsWith(QLatin1Char('/')))
        return withPathOnly(url, path.sliced(basePath.size()));
    // With base "/a/b", "/a/b/c" gives "c", while "/a/bc" merely shares the leading characters and
    // comes back whole.
    if (path.size() > basePath.size() && path.at(basePath.size()) == QLatin1Char('/'))
        return withPathOnly(url, path.sliced(basePath.size() + 1));
    return url;
}

QUrl PX::resolveUrl(const QUrl &url, const QUrl &base)
{
    return base.resolved(url);
}

QUrl PX::resolveUrl(const QString &text, const QUrl &base)
{
    QUrl url(text, QUrl::TolerantMode);
    if (base.isLocalFile() && url.isRelative()) {
        // A local file name may hold "#" or "?"; they are part of the name here.
        url = QUrl();
        url.setPath(text, QUrl::DecodedMode);
    }
    return base.resolved(url);
}

QString PX::resolveLocalFile(const QUrl &url)
{
    if (!url.isValid())
        return {};
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

QString PX::resolveLocalFile(const QUrl &url, const QString &dir)
{
    // Tested first because a URL without a scheme is not a local file and would give an empty
    // string below.
    if (url.isValid() && url.isRelative())
        return QDir(dir).absoluteFilePath(url.path(QUrl::FullyDecoded));
    return resolveLocalFile(url);
}
