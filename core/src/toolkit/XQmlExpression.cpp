/*
 * Compiles the expression text against the scope and evaluates it again whenever a property it
 * read reports a change. A new scope or text discards the compiled expression and builds another,
 * while results pass through setters that signal only real changes. Nothing is compiled before
 * componentComplete(), so an object created from C++ needs that call too.
 */
#include "XQmlExpression.h"

#include "XQml.h"

#include <QtCore/QDebug>
#include <QtQml/QQmlExpression>

XQmlExpression::XQmlExpression(QObject *parent)
    : QObject(parent)
{
}

XQmlExpression::~XQmlExpression() = default;

QObject *XQmlExpression::scope() const
{
    return m_scope;
}

void XQmlExpression::setScope(QObject *scope)
{
    if (m_scope == scope)
        return;
    // The old expression goes before the scope changes, so it cannot evaluate while the switch is
    // under way.
    unbind();
    m_scope = scope;
    Q_EMIT scopeChanged();
    bind();
}

QString XQmlExpression::expression() const
{
    return m_expression;
}

void XQmlExpression::setExpression(const QString &expression)
{
    if (m_expression == expression)
        return;
    unbind();
    m_expression = expression;
    Q_EMIT expressionChanged();
    bind();
}

bool XQmlExpression::ignoreError() const
{
    return m_ignoreError;
}

void XQmlExpression::setIgnoreError(bool ignoreError)
{
    if (m_ignoreError == ignoreError)
        return;
    // Takes effect at the next evaluation; the stored error is left alone until then.
    m_ignoreError = ignoreError;
    Q_EMIT ignoreErrorChanged();
}

QString XQmlExpression::error() const
{
    return m_error;
}

QVariant XQmlExpression::value() const
{
    return m_value;
}

void XQmlExpression::classBegin()
{
}

void XQmlExpression::componentComplete()
{
    m_completed = true;
    bind();
}

void XQmlExpression::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void XQmlExpression::setValue(const QVariant &value)
{
    // A re-evaluation that yields an equal value stays silent, which spares dependent bindings.
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

void XQmlExpression::unbind()
{
    // Deleting the object also cuts its valueChanged connection, so no late evaluate() arrives
    // from it.
    delete m_compiled;
    m_compiled = nullptr;
}

void XQmlExpression::bind()
{
    // Until the element is complete, its context and the final scope are not known yet.
    if (!m_completed)
        return;
    if (!m_scope || m_expression.isEmpty()) {
        setValue(QVariant());
        return;
    }
    m_compiled = new QQmlExpression(XQml::context(this), m_scope, m_expression, this);
    // Has to precede the first evaluate(): only with notification on does QQmlExpression track the
    // properties it reads and emit valueChanged.
    m_compiled->setNotifyOnValueChanged(true);
    connect(m_compiled, &QQmlExpression::valueChanged, this, &XQmlExpression::evaluate);
    evaluate();
}

void XQmlExpression::evaluate()
{
    if (!m_compiled || !m_scope) {
        setValue(QVariant());
        return;
    }
    // Makes hasError() below speak of this run alone.
    m_compiled->clearError();
    setValue(m_compiled->evaluate());
    if (m_ignoreError || !m_compiled->hasError()) {
        setError(QString());
        return;
    }
    const QString error = m_compiled->error().toString();
    qWarning() << "[FAIL] evaluate:" << m_expression << "error:" << error;
    setError(error);
}
