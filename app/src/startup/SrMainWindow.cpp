/*
 * Loads the root document and passes on its first root object if that is a window; either failure
 * returns before the application context is touched.
 */
#include "SrMainWindow.h"

#include "MovrelContext.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

int loadMainWindow(QQmlApplicationEngine &engine, const QUrl &url)
{
    engine.load(url);
    const QList<QObject *> roots = engine.rootObjects();
    // load() returns nothing; a failed document shows only as an empty list.
    if (roots.isEmpty()) {
        qWarning("[UI] fail to load main page");
        return ExitMainPageNotLoaded;
    }
    auto *window = qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!window) {
        qWarning("[UI] fail to get main window");
        return ExitNoMainWindow;
    }
    MovrelContext::instance()->setWindow(window);
    return 0;
}
