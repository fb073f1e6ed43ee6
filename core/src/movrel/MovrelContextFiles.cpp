// The context's file, URL, value, clipboard and data services for QML.
#include "MovrelContext.h"

#include "MovrelClipboard.h"
#include "MovrelDataCleaner.h"
#include "MovrelFiles.h"
#include "MovrelLogExport.h"
#include "MovrelUrls.h"
#include "MovrelValues.h"
#include "PX.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XQml.h"

#include <QFileSelector>
#include <QPointer>
#include <QQmlFileSelector>
#include <QStandardPaths>

QString MovrelContext::urlPath(const QUrl &url) const
{
    return MovrelUrls::path(url);
}

QString MovrelContext::urlParentPath(const QUrl &url) const
{
    return MovrelUrls::parentPath(url);
}

QString MovrelContext::urlParentName(const QUrl &url) const
{
    return MovrelUrls::parentName(url);
}

QString MovrelContext::urlFileName(const QUrl &url, bool withSuffix) const
{
    return MovrelUrls::fileName(url, withSuffix);
}

QString MovrelContext::urlFileSuffix(const QUrl &url) const
{
    return MovrelUrls::fileSuffix(url);
}

QString MovrelContext::urlScheme(const QUrl &url) const
{
    // The scheme comes without its colon, "file" for a file URL, and is empty for a relative URL.
    return url.scheme();
}

QVariantMap MovrelContext::urlParse(const QUrl &url) const
{
    return MovrelUrls::parse(url);
}

QVariantMap MovrelContext::urlQuery(const QUrl &url) const
{
    return MovrelUrls::query(url);
}

QString MovrelContext::urlToLocalFile(const QUrl &url, bool withNativeSeparator) const
{
    return MovrelUrls::toLocalFile(url, withNativeSeparator);
}

QUrl MovrelContext::urlFromLocalFile(const QString &path) const
{
    // Characters with a meaning in URLs are encoded, so a "#" in a file name stays part of the
    // path: /a/b#1.txt ends as /a/b%231.txt. Putting the scheme in front of the path by hand would
    // turn "1.txt" into a fragment.
    return QUrl::fromLocalFile(path);
}

QUrl MovrelContext::urlFromUserInput(const QString &input) const
{
    // Qt guesses what was meant: an absolute file path becomes a file URL and a bare host name
    // gets the http scheme. Input it can make nothing of gives an invalid URL, so the caller has
    // to check the result.
    return QUrl::fromUserInput(input, QString());
}

QUrl MovrelContext::urlResolved(const QUrl &url, const QString &relativePath) const
{
    // PX takes the relative path first and the base second, the reverse of this method's own
    // order.
    return PX::resolveUrl(relativePath, url);
}

QUrl MovrelContext::urlFolder(const QUrl &url, bool isDir) const
{
    return PX::baseUrl(url, isDir);
}

// Works in two steps: folderUrl goes through baseUrl() as a directory, then relativePath is
// resolved against the result. By the URL rules a base without a final slash loses its last
// segment, so "c.png" against /a/b gives /a/c.png, but against /a/b/ it gives /a/b/c.png.
// urlResolved() has no such first step.
QUrl MovrelContext::urlFolderResolved(const QUrl &folderUrl, const QString &relativePath) const
{
    return PX::resolveUrl(relativePath, PX::baseUrl(folderUrl, true));
}

QUrl MovrelContext::urlAdjusted(const QUrl &url, bool removeQuery, bool removeFragment) const
{
    return PX::adjustUrl(url, removeQuery, removeFragment);
}

QUrl MovrelContext::urlSelect(const QUrl &url) const
{
    const QQmlFileSelector *selector = fileSelector();
    // Without a file selector the URL is returned unchanged, so callers get a usable URL either
    // way.
    return selector ? selector->selector()->select(url) : url;
}

QString MovrelContext::urlVolumeName(const QUrl &url) const
{
    return MovrelUrls::volumeName(url);
}

QString MovrelContext::urlMimeType(const QUrl &url) const
{
    return MovrelUrls::mimeType(url);
}

bool MovrelContext::urlFileExists(const QUrl &url) const
{
    return MovrelFiles::exists(url);
}

qint64 MovrelContext::urlFileSize(const QUrl &url) const
{
    return MovrelFiles::size(url);
}

bool MovrelContext::urlFileCopy(const QUrl &oldUrl, const QUrl &newUrl)
{
    return MovrelFiles::copy(oldUrl, newUrl);
}

bool MovrelContext::urlFileRename(const QUrl &oldUrl, const QUrl &newUrl)
{
    return MovrelFiles::rename(oldUrl, newUrl);
}

bool MovrelContext::urlFileDelete(const QUrl &url)
{
    return MovrelFiles::remove(url);
}

QString MovrelContext::urlFileContent(const QUrl &url) const
{
    return MovrelFiles::content(url);
}

QStringList MovrelContext::listDirs(const QUrl &parentPath, const QStringList &nameFilters) const
{
    return MovrelFiles::listDirs(parentPath, nameFilters);
}

QStringList MovrelContext::listFiles(const QUrl &parentPath, const QStringList &nameFilters) const
{
    return MovrelFiles::listFiles(parentPath, nameFilters);
}

QUrl MovrelContext::lastModifiedFile(const QUrl &parentPath, const QStringList &nameFilters) const
{
    return MovrelFiles::lastModifiedFile(parentPath, nameFilters);
}

// Returns URLs in string form, not plain paths, so that each entry can be passed to the methods
// here that take a QUrl, such as listFiles(). The platform's order is kept, and no folders gives
// an empty list.
QStringList MovrelContext::listExternalFilesDirs() const
{
    QStringList folders;
    for (const QString &path : XPlatform::externalFilesDirs())
        folders.append(QUrl::fromLocalFile(path).toString());
    return folders;
}

QVariant MovrelContext::asColor(const QVariant &v) const
{
    return MovrelValues::asColor(v);
}

QVariant MovrelContext::asPoint(const QVariant &v) const
{
    return MovrelValues::asPoint(v);
}

QVariant MovrelContext::asSize(const QVariant &v) const
{
    return MovrelValues::asSize(v);
}

QVariant MovrelContext::asRect(const QVariant &v) const
{
    return MovrelValues::asRect(v);
}

// Hands v back unconverted, unlike asColor() and its other neighbours.
QVariant MovrelContext::asValue(const QVariant &v) const
{
    return v;
}

double MovrelContext::colorBlackness(const QColor &color) const
{
    return MovrelValues::colorBlackness(color);
}

QString MovrelContext::colorHex(const QColor &color) const
{
    return PX::formatColor(color);
}

QColor MovrelContext::colorBlend(const QColor &fg, const QColor &bg, double f, double a) const
{
    return PX::blendColor(fg, bg, f, a);
}

QColor MovrelContext::colorBlend(const QColor &color, double a) const
{
    return PX::blendColor(color, a);
}

qint64 MovrelContext::parseDuration(const QString &text) const
{
    return PX::toDuration(text);
}

QString MovrelContext::formatDuration(qint64 duration, int step_ms, bool fixedFormat) const
{
    return PX::formatDuration(duration, step_ms, fixedFormat);
}

QString MovrelContext::makeUniqueName(bool universal) const
{
    return PX::makeUniqueName(universal);
}

QString MovrelContext::makeUuid() const
{
    return PX::makeUuid();
}

// Searches by objectName. In a chain a > b > c, looking for "c" from a succeeds only with deep
// set, while "b" is found either way.
QObject *MovrelContext::findObject(QObject *parent, const QString &name, bool deep) const
{
    if (!parent)
        return nullptr;
    // findChild() looks at descendants only, so a deep search has to test the parent itself. A
    // shallow search leaves the parent out, even if its name matches.
    if (deep && parent->objectName() == name)
        return parent;
    return parent->findChild<QObject *>(name, deep ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly);
}

QQmlComponent *MovrelContext::createComponent(const QString &qmlName, QObject *parent) const
{
    QQmlComponent *component = XQml::createComponent(engine(), qmlName);
    // With a parent the component is destroyed along with it. Without one it keeps the parent, if
    // any, that XQml gave it, and its lifetime has to be settled by the caller. A null component
    // is passed on as null.
    if (component && parent)
        component->setParent(parent);
    return component;
}

bool MovrelContext::hasQmlProperty(QObject *obj, const QString &path) const
{
    return XQml::hasQmlProperty(obj, path);
}

QVariant MovrelContext::qmlProperty(QObject *obj, const QString &path) const
{
    return XQml::qmlProperty(obj, path);
}

bool MovrelContext::setQmlProperty(QObject *obj, const QString &path, const QJSValue &value) const
{
    return XQml::setQmlProperty(obj, path, value);
}

QDir MovrelContext::tempDir() const
{
    // The QDir only names the location; nothing is created on disk here.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString MovrelContext::clipboardText() const
{
    // The clipboard methods use m_clipboard without a null check, so it must exist before QML can
    // reach any of them.
    return m_clipboard->text();
}

void MovrelContext::setClipboardText(const QString &text)
{
    m_clipboard->setText(text);
}

QList<QUrl> MovrelContext::clipboardImages(const QUrl &tempFolder) const
{
    return m_clipboard->images(tempFolder);
}

void MovrelContext::setClipboardImages(const QList<QUrl> &imageUrls)
{
    m_clipboard->setImages(imageUrls);
}

bool MovrelContext::setClipboardImage(const QVariant &imageOrUrl, const QUrl &tempFolder)
{
    return m_clipboard->setImage(imageOrUrl, tempFolder);
}

void MovrelContext::clearClipboard()
{
    m_clipboard->clear();
}

bool MovrelContext::hasClipboardText() const
{
    return m_clipboard->hasText();
}

bool MovrelContext::hasClipboardImages() const
{
    return m_clipboard->hasImages();
}

bool MovrelContext::hasClipboardContent() const
{
    return m_clipboard->hasContent();
}

bool MovrelContext::processClipboardImages(const QUrl &tempFolder, QList<QUrl> *out) const
{
    return m_clipboard->processImages(tempFolder, out);
}

// Announces the clearing, then does it in the background. The call returns without a result: the
// outcome arrives as dataCleared or dataClearFailed. Directly connected listeners of
// aboutToClearData finish before the task is started, which gives them the chance to close what
// they hold open in these folders.
void MovrelContext::clearData()
{
    Q_EMIT aboutToClearData();
    // The documents folder is cleared only where it is the application's own; where it is
    // the user's shared folder (external storage, as on every desktop) it is never touched.
    QStringList folders{XEnvironment::dataDirPath()};
    if (!XPlatform::isSupported(XPlatform::PlatformExternalStorage))
        folders.append(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The paths are gathered before the task starts and captured by value, so the task needs
    // nothing from the context while it clears.
    const QString home = XEnvironment::homeDirPath();
    XDispatch::runInBackground(this, [context = QPointer<MovrelContext>(this), home, folders] {
        const bool cleared = MovrelDataCleaner().clear(home, folders);
        // The context may be destroyed while the folders are being cleared. The clearing still
        // runs to its end; only the report is dropped.
        if (!context)
            return;
        // The task emits the signal itself, from the thread it runs in. Receivers living in
        // another thread get it queued under Qt's automatic connections; a direct connection would
        // run them in the task's thread.
        if (cleared)
            Q_EMIT context->dataCleared();
        else
            Q_EMIT context->dataClearFailed();
    });
}

void MovrelContext::exportAppLog(const QString &name, const QString &folder)
{
    // takeLog is passed as a function, not called here, so the export decides when the log is
    // taken. Nothing is returned, so the caller learns no outcome from this call.
    MovrelLogExport::run(name, folder, XEnvironment::dataDirPath(), &XPlatform::takeLog);
}
