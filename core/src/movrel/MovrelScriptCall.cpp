#include "MovrelScriptCall.h"

#include "XQmlCallback.h"

#include <QDebug>

XDispatch::Function MovrelScriptCall::make(const QJSValue &function)
{
    if (function.isNull() || function.isUndefined())
        return {};
    if (!function.isCallable()) {
        qWarning() << "[FAIL] can not dispatch:" << function.toVariant();
        return {};
    }
    // The task owns a shared copy, so the function lives as long as the task does.
    return [callback = XQmlCallback(function)] { callback(); };
}
