#include "XCommand.h"

#include <QDebug>
#include <QMetaObject>

XCommand::XCommand(QObject *parent)
    : QObject(parent)
{
}

void XCommand::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void XCommand::runRedo()
{
    runOwnMethod("[REDO]", "redo");
}

void XCommand::runUndo()
{
    runOwnMethod("[UNDO]", "undo");
}

// Looked up by name through the meta-object, so a function declared in QML is found.
// A missing method leaves Qt's own warning; the stack moves on as if the step had run.
void XCommand::runOwnMethod(const char *logTag, const char *method)
{
    qInfo() << logTag << m_title;
    QMetaObject::invokeMethod(this, method, Qt::DirectConnection);
}
