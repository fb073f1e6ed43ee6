#pragma once

#include <QtCore/QSharedPointer>
#include <QtQml/QJSValue>

// Keeps a QML callback for native code that calls it later. Copies share one value, so
// a task that holds a copy keeps the function alive as long as the task. The sharing
// count is thread-safe; the value itself belongs to its engine's thread.
class XQmlCallback
{
public:
    XQmlCallback() = default;
    // Implicit, so a callback can be taken wherever a QJSValue arrives.
    XQmlCallback(const QJSValue &value)
        : m_value(QSharedPointer<QJSValue>::create(value))
    {
    }

    // Other copies keep the value they had.
    XQmlCallback &operator=(const QJSValue &value)
    {
        m_value = QSharedPointer<QJSValue>::create(value);
        return *this;
    }

    QJSValue value() const { return m_value ? *m_value : QJSValue(); }
    bool isCallable() const { return m_value && m_value->isCallable(); }

    // The callback's result; undefined when the held value is not a function.
    QJSValue operator()(const QJSValueList &arguments = {}) const
    {
        return isCallable() ? m_value->call(arguments) : QJSValue();
    }

private:
    QSharedPointer<QJSValue> m_value;
};
