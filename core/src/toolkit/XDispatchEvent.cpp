#include "XDispatchEvent.h"

#include "XThreadHandOver.h"

XDispatchEvent::XDispatchEvent()
    : QEvent(eventType())
{
}

XDispatchEvent::~XDispatchEvent()
{
    // Qt frees a posted event on the thread that delivered or dropped it, which took it from
    // the queue under QtCore's locks. Taken over before its pool slot is freed: the next
    // wake-up built in that slot, on any thread, is then ordered after this one was built
    // where it was posted, not only after it was freed. The poster builds nothing else
    // after leaving the task queue's lock, so this orders no work of the tasks themselves.
    XThreadHandOver::takeOver(this);
}

QEvent::Type XDispatchEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
