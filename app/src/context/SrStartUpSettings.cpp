#include "SrStartUpSettings.h"

#include "XDispatch.h"
#include "XSealedSettings.h"

#include <QEvent>

SrStartUpSettings::SrStartUpSettings()
{
    // QSettings writes its changes on the next turn of its thread's event loop; here
    // the queue of `writeOn` does.
    m_settings.installEventFilter(this);
}

void SrStartUpSettings::setValue(const QString &key, const QVariant &value)
{
    if (m_settings.contains(key) && m_settings.value(key) == value)
        return;
    m_settings.setValue(key, value);
}

void SrStartUpSettings::writeOn(XDispatch &queue, QObject *context)
{
    queue.post(context, QString(), [] { XSealedSettings::writePending(); });
}

bool SrStartUpSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_settings && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}
