/*
 * show(), recover() and the display timer all lead into check(), the one place where a message
 * leaves m_pending to be shown. While m_showing is set, later messages wait. The timer clears it
 * and calls check() again, which emits the next message or, with none left, the empty text.
 */
#include "MovrelToastQueue.h"

#include "XDispatch.h"

#include <QPointer>
#include <QSettings>

MovrelToastQueue::MovrelToastQueue(QSharedPointer<XDispatch> queue, QObject *parent)
    : QObject(parent)
    , m_queue(std::move(queue))
{
}

MovrelToastQueue::~MovrelToastQueue() = default;

bool MovrelToastQueue::isShowing() const
{
    return m_showing;
}

void MovrelToastQueue::show(const QString &message, qint64 durationMs)
{
    m_pending.append({message, durationMs});
    check();
}

void MovrelToastQueue::hide()
{
    m_showing = false;
    Q_EMIT toast(QString());
}

void MovrelToastQueue::check()
{
    if (!QSettings().value(QStringLiteral("toast"), false).toBool()) {
        m_pending.clear();
        hide();
        return;
    }
    if (m_showing)
        return;
    if (m_pending.isEmpty()) {
        hide();
        return;
    }
    const auto [message, durationMs] = m_pending.takeFirst();
    m_showing = true;
    Q_EMIT toast(message);
    // The task may outlive this object, since no context object ties the two; the guard is then
    // null and nothing is touched.
    m_queue->postLater(nullptr, QString(), durationMs, [guard = QPointer<MovrelToastQueue>(this)] {
        if (guard) {
            guard->m_showing = false;
            guard->check();
        }
    });
}

void MovrelToastQueue::recover()
{
    if (!m_showing)
        return;
    m_showing = false;
    check();
}
