#pragma once

#include "MovrelGlobal.h"
#include "XDispatch.h"

#include <QJSValue>

// Turns a function handed over by QML into a task for a dispatch queue.
class MOVREL_EXPORT MovrelScriptCall
{
public:
    MovrelScriptCall() = delete;

    // A task that calls the function without arguments, ignoring its result and errors,
    // as long as it is callable. Null and undefined give an empty task silently; any
    // other value that is no function gives one with a warning.
    static XDispatch::Function make(const QJSValue &function);
};
