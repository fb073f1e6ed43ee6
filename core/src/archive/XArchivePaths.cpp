#include "XArchivePaths_p.h"

#include <QDir>
#include <QFileInfo>

namespace XArchivePaths {

bool isValidName(QStringView name)
{
    for (qsizetype at = 0; at < name.size(); ++at) {
        char32_t code = name[at].unicode();
        // A lone surrogate has no UTF-8 form: on disk it would turn into U+FFFD, and two
        // such names into one file.
        if (QChar::isHighSurrogate(code) && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(name[at], name[at + 1]);
            ++at;
        } else if (QChar::isSurrogate(code)) {
            return false;
        }
        if (code == u'\\' || QChar::isNonCharacter(code))
            return false;
        // Control characters, and format characters such as the bidirectional overrides,
        // which make a name show as another.
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return false;
    }
    return true;
}

bool isSafeRelativePath(QStringView path)
{
    if (path.isEmpty() || path.startsWith(u'/') || !isValidName(path))
        return false;
    for (const QStringView part : path.tokenize(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

bool isRemoteUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool isInsideFolder(const QString &folder, const QString &path)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder.isEmpty() || QFileInfo(path).isSymLink())
        return false;

    // Resolve the nearest part of the path that exists; what lies below it is new and
    // is created there, so it cannot lead anywhere else.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        if (QFileInfo(existing).isSymLink())
            return false;
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return false;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString realPath = QFileInfo(existing).canonicalFilePath() + rest;
    const QString folderPrefix = realFolder.endsWith(u'/') ? realFolder : realFolder + u'/';
    return realPath.startsWith(folderPrefix) && realPath.size() > folderPrefix.size();
}

bool isSaneArchiveFolder(const QString &folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QString cleaned = QDir::cleanPath(folder);
    const QString real = QFileInfo(cleaned).canonicalFilePath();
    const auto isForbidden = [](const QString &candidate) {
        return candidate.isEmpty() || QDir(candidate).isRoot()
            || candidate == QDir::cleanPath(QDir::homePath())
            || candidate == QFileInfo(QDir::homePath()).canonicalFilePath();
    };
    return !isForbidden(cleaned) && !isForbidden(real);
}

} // namespace XArchivePaths
