#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QString>

// One undoable step. A QML document declares the work as the object's own functions
// redo() and undo(); subclasses that carry their work natively override runRedo/runUndo.
class MOVREL_EXPORT XCommand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit XCommand(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Only commands that may absorb later linked transactions are appendable.
    bool isAppendable() const { return m_appendable; }
    void setAppendable(bool appendable) { m_appendable = appendable; }

    virtual void runRedo();
    virtual void runUndo();

Q_SIGNALS:
    void titleChanged();

private:
    void runOwnMethod(const char *logTag, const char *method);

    QString m_title;
    bool m_appendable = false;
};
