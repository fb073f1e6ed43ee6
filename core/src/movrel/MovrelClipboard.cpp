/*
 * Moves text, image file URLs and pictures between the application and the system clipboard. Both
 * setters build a QMimeData and hand it to write(), which tags it; the tag comes back through
 * onDataChanged(), which decides whether changed() is emitted. Pictures are written to PNG files
 * first, so the clipboard gets their URLs and not their pixels. One routine, processImages(), both
 * answers whether there are images and collects them.
 */
#include "MovrelClipboard.h"

#include "PX.h"

#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>

namespace {

// Some applications put the picture's original PNG bytes there; they beat a re-encode.
const QString PngMimeType = QStringLiteral("application/x-qt-windows-mime;value=\"PNG\"");

QClipboard *systemClipboard()
{
    return QGuiApplication::clipboard();
}

// The file must exist on this machine: toLocalFile() is empty for a remote URL, so the exists test
// turns "https" pictures down.
bool isImageFile(const QUrl &url)
{
    // Only lower-case suffixes count: "A.PNG" is not taken for a picture.
    static const QRegularExpression imageName(QStringLiteral("^.*\\.(png|jpg|jpeg|bmp|gif)$"));
    return url.isValid() && !url.scheme().isEmpty() && imageName.match(url.fileName(QUrl::FullyDecoded)).hasMatch()
           && QFileInfo::exists(url.toLocalFile());
}

// The result is null when the data does not decode; savePicture() then fails, and processImages()
// logs it.
QImage pictureOf(const QMimeData *data)
{
    const QByteArray png = data->data(PngMimeType);
    if (!png.isEmpty())
        return QImage::fromData(png);
    return qvariant_cast<QImage>(data->imageData());
}

// The smallest rectangle that holds every pixel that is not fully transparent.
QImage croppedToVisible(const QImage &image)
{
    if (image.isNull())
        return image;
    // ARGB32 lets each scan line be read as QRgb values; the crop itself is taken from the
    // original image, which keeps its format.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inverted, so the first visible pixel sets all four. With visible pixels at
    // (2,3) and (5,7) they end as 2, 3, 5, 7, and the inclusive corners give a rectangle 4 wide
    // and 5 high.
    int left = argb.width();
    int top = argb.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect visible(QPoint(left, top), QPoint(right, bottom));
    // right is still -1 when no pixel was visible; such a picture is returned whole, not as an
    // empty one.
    if (right < 0 || visible == image.rect())
        return image;
    return image.copy(visible);
}

bool savePicture(const QImage &picture, const QString &path)
{
    PX::makePath(QFileInfo(path).absolutePath());
    return picture.save(path, "PNG");
}

} // namespace

const QString MovrelClipboard::MarkerMimeType = QStringLiteral("application/x-corvane-clipboard-uuid");

MovrelClipboard::MovrelClipboard(TempDir tempDir, QObject *parent)
    : QObject(parent)
    , m_tempDir(std::move(tempDir))
{
    // Without a GUI application there is no clipboard to watch.
    if (qGuiApp)
        connect(systemClipboard(), &QClipboard::dataChanged, this, &MovrelClipboard::onDataChanged);
}

MovrelClipboard::~MovrelClipboard() = default;

void MovrelClipboard::onDataChanged()
{
    const QMimeData *data = systemClipboard()->mimeData();
    const QByteArray marker = data ? data->data(MarkerMimeType) : QByteArray();
    if (!marker.isEmpty() && marker == m_marker)
        return; // our own content, announced before
    // Stored before the signal, so a repeated report of the same write matches and is dropped.
    // Content without a marker never matches and is announced each time.
    m_marker = marker;
    Q_EMIT changed();
}

// Takes a heap object and gives it to the clipboard, which owns it from then on. The marker is not
// put into m_marker here, or onDataChanged() would swallow the first report too.
void MovrelClipboard::write(QMimeData *data)
{
    data->setData(MarkerMimeType, PX::makeUuid().toUtf8());
    systemClipboard()->setMimeData(data);
}

void MovrelClipboard::clear()
{
    m_marker.clear();
    systemClipboard()->clear();
}

QString MovrelClipboard::text() const
{
    // QClipboard::text() takes the subtype by reference and may write to it, hence a variable.
    QString subtype = QStringLiteral("plain");
    return systemClipboard()->text(subtype);
}

void MovrelClipboard::setText(const QString &text)
{
    if (text.isEmpty()) {
        clear();
        return;
    }
    auto *data = new QMimeData;
    data->setText(text);
    write(data);
}

QList<QUrl> MovrelClipboard::images(const QUrl &tempFolder) const
{
    QList<QUrl> urls;
    processImages(tempFolder, &urls);
    return urls;
}

void MovrelClipboard::setImages(const QList<QUrl> &imageUrls)
{
    if (imageUrls.isEmpty()) {
        clear();
        return;
    }
    auto *data = new QMimeData;
    data->setUrls(imageUrls);
    write(data);
}

QString MovrelClipboard::picturePath(const QUrl &tempFolder) const
{
    // A tempFolder that is empty or not local falls back to m_tempDir. A picture taken at 14:07:09
    // gets a name ending in "-140709.png".
    const QDir folder = tempFolder.isLocalFile() ? QDir(tempFolder.toLocalFile()) : m_tempDir();
    return folder.filePath(QStringLiteral("clipboard/%1.png")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
}

bool MovrelClipboard::processImages(const QUrl &tempFolder, QList<QUrl> *out) const
{
    const QMimeData *data = systemClipboard()->mimeData();
    if (!data)
        return false;
    if (data->hasImage()) {
        if (!out)
            return true;
        const QString path = picturePath(tempFolder);
        if (savePicture(pictureOf(data), path))
            out->append(QUrl::fromLocalFile(path));
        else
            qWarning() << "[FAIL] can not save image to path:" << path;
    }
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        for (const QUrl &url : urls) {
            if (!isImageFile(url))
                continue;
            if (!out)
                return true;
            out->append(url);
        }
    }
    // The answer covers the whole list, so callers pass an empty one. Without a list, reaching
    // this point means that nothing was found.
    return out && !out->isEmpty();
}

bool MovrelClipboard::setImage(const QVariant &imageOrUrl, const QUrl &tempFolder)
{
    QUrl url;
    // Text converts to QUrl as well, so a string from QML takes this branch.
    if (imageOrUrl.canConvert<QUrl>()) {
        url = imageOrUrl.toUrl();
    } else if (imageOrUrl.canConvert<QImage>()) {
        const QString path = picturePath(tempFolder);
        if (savePicture(croppedToVisible(imageOrUrl.value<QImage>()), path))
            url = QUrl::fromLocalFile(path);
    }
    if (url.isEmpty()) {
        clear();
        return true;
    }
    if (!url.isLocalFile()) {
        qWarning() << "[FAIL] can not set clipbaord image data to:" << imageOrUrl;
        return false;
    }
    setImages({url});
    return true;
}

bool MovrelClipboard::hasText() const
{
    return !text().isEmpty();
}

// Without a list no picture is decoded or saved, so the empty folder is never used.
bool MovrelClipboard::hasImages() const
{
    return processImages(QUrl(), nullptr);
}

bool MovrelClipboard::hasContent() const
{
    return hasText() || hasImages();
}
