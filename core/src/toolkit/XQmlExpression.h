/*
 * Couples three inputs (scope, expression, ignoreError) with two read-only results (value, error).
 * Setters for scope and expression go through unbind() and bind(), and bind() ends in evaluate(),
 * which fills both results. The same evaluate() serves as the slot for later changes in the
 * properties the expression read.
 */
#pragma once

#include "MovrelGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtQml/QQmlParserStatus>

QT_BEGIN_NAMESPACE
class QQmlExpression;
QT_END_NAMESPACE

// A QML element that keeps the value of an expression evaluated against a scope object
// up to date, like a binding whose text is only known at run time.
class MOVREL_EXPORT XQmlExpression : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY expressionChanged)
    Q_PROPERTY(bool ignoreError READ ignoreError WRITE setIgnoreError NOTIFY ignoreErrorChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)

public:
    explicit XQmlExpression(QObject *parent = nullptr);
    ~XQmlExpression() override;

    QObject *scope() const;
    void setScope(QObject *scope);
    QString expression() const;
    void setExpression(const QString &expression);
    bool ignoreError() const;
    void setIgnoreError(bool ignoreError);
    QString error() const;
    QVariant value() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void scopeChanged();
    void expressionChanged();
    void ignoreErrorChanged();
    void errorChanged();
    void valueChanged();

private:
    void setError(const QString &error);
    void setValue(const QVariant &value);
    void unbind();
    void bind();
    void evaluate();

    // Becomes null by itself when the scope object dies, which evaluate() checks before running
    // the expression.
    QPointer<QObject> m_scope;
    // Owned here; null while nothing is bound.
    QQmlExpression *m_compiled = nullptr;
    QString m_expression;
    QString m_error;
    QVariant m_value;
    // By default a failing expression leaves error empty and logs no warning.
    bool m_ignoreError = true;
    // Set by componentComplete() and never reset; bind() does nothing before that.
    bool m_completed = false;
};
