#include "PX.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>

void PX::initSingleton(QObject *object, Cleanup cleanup)
{
    // Whatever thread asked first, the singleton's slots and timers run on the
    // application's thread, and QML never deletes it.
    if (const QCoreApplication *app = QCoreApplication::instance())
        object->moveToThread(app->thread());
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    qAddPostRoutine(cleanup);
}

void PX::initSingleton(void *, Cleanup cleanup)
{
    qAddPostRoutine(cleanup);
}
