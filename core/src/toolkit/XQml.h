#pragma once

#include "MovrelGlobal.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/QJSValue>

QT_BEGIN_NAMESPACE
class QObject;
class QMetaObject;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickWindow;
QT_END_NAMESPACE

// Helpers for native code that works with QML objects. A "type reference" is the
// short text the framework uses for a QML type in configuration and QML calls:
// "Rectangle", "Rectangle 2.15", "Serelo 1.0/Foo" or "Serelo/Foo 1.0".
// Everything here belongs to the GUI thread.
class MOVREL_EXPORT XQml
{
public:
    XQml() = delete;

    // Lookups walk up the QObject parents to the first object QML knows about.
    static QQmlEngine *engine(const QObject *object);
    static QQmlContext *context(const QObject *object);
    static QQuickWindow *window(QObject *object);

    // Missing version parts are -1. Outputs are written only when the text matches.
    static bool parseQmlName(const QString &text, QString *module, QString *type, int *major, int *minor);
    // The import text is left untouched when the text does not match or names no module.
    static bool parseQmlName(const QString &text, QString *importText, QString *type, bool moduleOnly);
    // "module/type", the type alone when there is no module, empty when the text does not match.
    static QString parseQmlName(const QString &text);
    static QString parseQmlImport(const QString &text, bool moduleOnly);
    static QString parseQmlClass(const QString &text);

    // Components and objects belong to the caller. Failures come back as null (or as a
    // component in its error state) with QML's own messages.
    static QQmlComponent *createComponent(QQmlEngine *engine, const QString &qmlName);
    static QQmlComponent *createComponentFromModule(QQmlEngine *engine, const QString &importText,
                                                    const QString &type);
    static QQmlComponent *createComponentFromQml(QQmlEngine *engine, const QString &qml,
                                                 const QString &name = QString(), const QUrl &url = QUrl());
    static QObject *createObject(QQmlEngine *engine, const QString &qmlName);
    static QObject *createObjectFromModule(QQmlEngine *engine, const QString &importText, const QString &type);
    static QObject *createObjectFromQml(QQmlEngine *engine, const QString &qml,
                                        const QString &name = QString(), const QUrl &url = QUrl());
    static QObject *createObjectFromQml(QQmlContext *context, const QString &qml,
                                        const QString &name = QString(), const QUrl &url = QUrl());

    // "Qt" names the Qt namespace; anything else is looked up in the QML type registry.
    static const QMetaObject *metaObject(const QString &qmlName);

    // Properties are resolved in the object's QML context, so attached properties and
    // grouped paths ("border.color") work as they do in a document.
    static bool hasQmlProperty(QObject *object, const QString &name);
    static QVariant qmlProperty(QObject *object, const QString &name);
    // A function made by Qt.binding() becomes a live binding; any other value is written
    // once (which breaks a binding that was there).
    static bool setQmlProperty(QObject *object, const QString &name, const QJSValue &value);

    // Script values wrapped in a QVariant become plain data (lists, maps, dates, null).
    static QVariant unwrapValue(const QVariant &value);

    static void dumpStackTrace();
};
