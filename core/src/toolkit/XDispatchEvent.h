#pragma once

#include "XEnablePooledAllocation.h"

#include <QEvent>

// The wake-up of a queue's worker: tells it on its own thread that a task became due.
class XDispatchEvent : public QEvent, public XEnablePooledAllocation<XDispatchEvent, 1024>
{
public:
    XDispatchEvent();
    ~XDispatchEvent() override;

    // One custom event type for the whole process, registered on first use.
    static QEvent::Type eventType();
};
