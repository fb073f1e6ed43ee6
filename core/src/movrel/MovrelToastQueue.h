#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <utility>

class XDispatch;

// Short messages shown one at a time, in order, each for its own duration. A display
// follows toast(): a text to show, or an empty text to take the display down. Nothing
// is shown unless the setting "toast" is true. The timer of the message on display is
// a task without context object on the given queue. GUI thread only.
class MOVREL_EXPORT MovrelToastQueue : public QObject
{
    Q_OBJECT

public:
    explicit MovrelToastQueue(QSharedPointer<XDispatch> queue, QObject *parent = nullptr);
    ~MovrelToastQueue() override;

    void show(const QString &message, qint64 durationMs);
    // Shows the next message when nothing is on display.
    void check();
    // The task that would end the message on display was cancelled: go on at once
    // instead of leaving the display stuck.
    void recover();

    bool isShowing() const;

Q_SIGNALS:
    void toast(const QString &text);

private:
    void hide();

    QSharedPointer<XDispatch> m_queue;
    QList<std::pair<QString, qint64>> m_pending;
    bool m_showing = false;
};
