/*
 * Holds one flag for the whole process and signals only real changes, so setting the same value
 * again stays silent.
 */
#include "MovrelWebViewHook.h"

#include "PX.h"

MovrelWebViewHook *MovrelWebViewHook::instance()
{
    return PX::singleton<MovrelWebViewHook>();
}

MovrelWebViewHook::MovrelWebViewHook(QObject *parent)
    : QObject(parent)
{
}

void MovrelWebViewHook::setInteractive(bool interactive)
{
    if (interactive == m_interactive)
        return;
    m_interactive = interactive;
    Q_EMIT isInteractiveChanged();
}
