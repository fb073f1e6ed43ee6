// System-wide key listening. X11 hands global key events only to privileged or
// input-grabbing clients and Wayland to none, so no tap is ever created: the
// listening state stays off, the handler is never called and activeKeyEvent is
// never emitted.
#include "SrPlatform.h"

#include <QDebug>

namespace {

// Kept so that a platform that gains a tap finds the handler registered before
// listening; replaced only while nothing listens.
SrPlatform::KeyEventHandler keyEventHandler;

bool isKnownCategory(SrPlatform::KeyCategory category)
{
    return category == SrPlatform::KEY_CATEGORY_NORMAL || category == SrPlatform::KEY_CATEGORY_SYSTEM;
}

} // namespace

void SrPlatform::listenKeyEvents(KeyCategory category)
{
    if (!isKnownCategory(category))
        return;
    // Creating the tap fails; nothing is kept, so the next call tries again.
    qWarning().noquote() << "[SrPlatform] no system-wide key event tap on this desktop, category:" << int(category);
}

// There is never a tap to disable.
void SrPlatform::unlistenKeyEvents(KeyCategory) {}

bool SrPlatform::isKeyEventListened(KeyCategory)
{
    return false;
}

void SrPlatform::registerKeyEventHandler(KeyEventHandler handler)
{
    keyEventHandler = std::move(handler);
}
