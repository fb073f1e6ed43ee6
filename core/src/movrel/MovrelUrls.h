#pragma once

#include "MovrelGlobal.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

// Takes URLs apart for QML, which has no URL type of its own. Paths and names come back
// fully decoded. Static functions only.
class MOVREL_EXPORT MovrelUrls
{
public:
    MovrelUrls() = delete;

    static QString path(const QUrl &url);
    // The path up to its last "/": "/a/b" for "/a/b/c", empty for "/a", "/" for a bare name.
    static QString parentPath(const QUrl &url);
    // The name of the folder that holds the last element: "b" for "/a/b/c".
    static QString parentName(const QUrl &url);
    // Without suffix the name loses the text from its last "." on, unless that dot leads
    // the name (".profile" stays whole).
    static QString fileName(const QUrl &url, bool withSuffix = true);
    static QString fileSuffix(const QUrl &url);
    // "scheme", "host", "port", "username", "password", "fragment" and "query" when the
    // URL has them; "path" always.
    static QVariantMap parse(const QUrl &url);
    // Of a repeated key the last value wins.
    static QVariantMap query(const QUrl &url);
    // A local file's path; any other URL as text.
    static QString toLocalFile(const QUrl &url, bool withNativeSeparator = false);
    // A local file's volume name; the host of any other URL.
    static QString volumeName(const QUrl &url);
    static QString mimeType(const QUrl &url);
};
