#include "XDispatchEvent.h"

XDispatchEvent::XDispatchEvent()
    : QEvent(eventType())
{
}

XDispatchEvent::~XDispatchEvent() = default;

QEvent::Type XDispatchEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
