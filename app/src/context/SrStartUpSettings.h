#pragma once

#include <QObject>
#include <QSettings>
#include <QSharedPointer>

class XDispatch;

// The values the application context writes back while it starts. Every reader of this
// process sees them at once, but the file is written on the queue given to `writeOn`:
// a write waits for the disk (a lock file and two copies of the file, each flushed),
// which must not hold up the GUI thread while the window comes up. A value that is
// already stored is not set again, so an ordinary start writes nothing at all.
class SrStartUpSettings : public QObject
{
public:
    SrStartUpSettings();

    void setValue(const QString &key, const QVariant &value);
    // Writes what was set on the queue's thread; `context` as for a task of that queue.
    // The object must live until that task has run.
    void writeOn(XDispatch &queue, QObject *context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSettings m_settings;
};
