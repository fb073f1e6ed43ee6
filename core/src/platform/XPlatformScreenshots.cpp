/*
 * Takes pictures of the screen, of a window or of a window's content, and saves them to a file.
 * The entry points check their target, then post the grab as a task; the outcome goes to the
 * optional callback. Targets are held by guarded pointers, because a screen or window can
 * disappear before its task runs. Screen and window pictures are scaled after the grab, while
 * content is rendered at the reduced size straight away.
 */
#include "XDispatch.h"
#include "XPlatform.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>
#include <QtDebug>

namespace {

// Only factors that shrink the picture count; anything else keeps it whole.
bool shrinks(double scale)
{
    // Zero, negative values, 1 and above all mean full size.
    return scale > 0 && scale < 1;
}

void report(const XPlatform::DoneCallback &done, bool succeeded)
{
    if (done)
        done(succeeded);
}

void fail(const char *warning, const XPlatform::DoneCallback &done)
{
    qWarning() << warning;
    report(done, false);
}

// The file's suffix picks the format.
bool scaleAndSave(const QImage &image, const QString &path, double scale)
{
    // Only the width is computed and the height follows in proportion: 1920x1080 at 0.5 is saved
    // as 960x540.
    if (shrinks(scale))
        return image.scaledToWidth(int(image.width() * scale), Qt::SmoothTransformation).save(path);
    return image.save(path);
}

void saveInBackground(QImage image, const QString &path, double scale, const XPlatform::DoneCallback &done)
{
    // The image is moved into the task, since scaling and encoding a large picture would hold up
    // the caller.
    XDispatch::runInBackground(QCoreApplication::instance(), [image = std::move(image), path, scale, done] {
        report(done, scaleAndSave(image, path, scale));
    });
}

constexpr char NoMainWindow[] = "[FAIL] can not take screen shot because no main window available";

} // namespace

void XPlatform::takeScreenshot(const QString &path, double scale, const DoneCallback &done)
{
    takeScreenshotByScreen(path, scale, done);
}

void XPlatform::takeScreenshotByScreen(const QString &path, double scale, const DoneCallback &done)
{
    // The screen is chosen here, on the caller's thread, where the screen list may be read.
    QPointer<QScreen> screen = preferredScreen();
    XDispatch::runInBackground(QCoreApplication::instance(), [screen, path, scale, done] {
        const QImage grab = screen ? screen->grabWindow(0).toImage() : QImage();
        if (grab.isNull()) {
            fail("[FAIL] can not take screen shot for preferred screen", done);
            return;
        }
        report(done, scaleAndSave(grab, path, scale));
    });
}

void XPlatform::takeScreenshotByWindow(QWindow *window, const QString &path, double scale, const DoneCallback &done)
{
    // The cast gives null for a null window as well as for one that isn't a Qt Quick window; the
    // callback then runs before this method returns.
    QPointer<QQuickWindow> quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        fail(NoMainWindow, done);
        return;
    }
    // Grabbing a Quick window belongs on the GUI thread, so only the saving is moved to the
    // background.
    XDispatch::runInContext(QCoreApplication::instance(), [quickWindow, path, scale, done] {
        QImage grab = quickWindow ? quickWindow->grabWindow() : QImage();
        if (grab.isNull()) {
            fail("[FAIL] can not take screen shot from app window", done);
            return;
        }
        saveInBackground(std::move(grab), path, scale, done);
    });
}

void XPlatform::takeScreenshotByContentItem(QWindow *window, const QString &path, double scale,
                                            const DoneCallback &done)
{
    QPointer<QQuickWindow> quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        fail(NoMainWindow, done);
        return;
    }
    XDispatch::runInContext(QCoreApplication::instance(), [quickWindow, path, scale, done] {
        QQuickItem *item = quickWindow ? quickWindow->contentItem() : nullptr;
        if (!item) {
            fail("[FAIL] can not take screen shot from app window content, item not found", done);
            return;
        }
        const double factor = shrinks(scale) ? scale : 1.0;
        // An 800x600 item at 0.5 is rendered at 400x300, so the saved image needs no further
        // scaling.
        const QSharedPointer<QQuickItemGrabResult> grab =
            item->grabToImage(QSize(int(item->width() * factor), int(item->height() * factor)));
        // Qt returns no result when it can't start the grab, for instance when the item's window
        // isn't visible.
        if (!grab) {
            fail("[FAIL] can not take screen shot from app window content, grap not allowed", done);
            return;
        }
        // The picture is ready only after a later frame. The lambda's copy of the pointer keeps
        // the result alive until then.
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, QCoreApplication::instance(),
                         [grab, path, done] {
                             const bool saved = grab->image().save(path);
                             // The connection holds the result and the result holds the
                             // connection; disconnecting breaks this circle, which would otherwise
                             // keep the image in memory.
                             grab->disconnect();
                             // The result is still emitting: it goes on a later turn, not
                             // with this connection.
                             XDispatch::runInContextLater(QCoreApplication::instance(), 0, [grab] {});
                             report(done, saved);
                         });
    });
}
