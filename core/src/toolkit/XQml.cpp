#include "XQml.h"

#include "PX.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtQml/QQmlProperty>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

// The binding and type-registry parts of QML have no public interface; this file is the
// one place in the library that reaches into them.
#include <private/qjsvalue_p.h>
#include <private/qqmlbinding_p.h>
#include <private/qqmlbuiltinfunctions_p.h>
#include <private/qqmlcontextdata_p.h>
#include <private/qqmlmetatype_p.h>
#include <private/qqmlproperty_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4scopedvalue_p.h>

#include <memory>
#include <optional>

namespace {

struct QmlName
{
    QString module;
    QString type;
    int major = -1;
    int minor = -1;

    QString importText(bool moduleOnly) const
    {
        if (moduleOnly || major < 1)
            return module;
        if (minor < 0)
            return QStringLiteral("%1 %2").arg(module).arg(major);
        return QStringLiteral("%1 %2.%3").arg(module).arg(major).arg(minor);
    }
};

// A version part that is absent is -1; one too large for an int reads as 0.
int versionPart(const QRegularExpressionMatch &match, int group)
{
    const QString text = match.captured(group);
    return text.isEmpty() ? -1 : text.toInt();
}

std::optional<QmlName> parse(const QString &text)
{
    static const QRegularExpression bareType(QStringLiteral(R"(^([\w\.]+)( +(\d+)(\.(\d+))?)?$)"));
    static const QRegularExpression versionBeforeType(
        QStringLiteral(R"(^([\w\.]+)( +(\d+)(\.(\d+))?)?/([\w\.]+)$)"));
    static const QRegularExpression versionAfterType(
        QStringLiteral(R"(^([\w\.]+)/([\w\.]+)( +(\d+)(\.(\d+))?)?$)"));

    if (const auto match = bareType.match(text); match.hasMatch()) {
        const QString type = match.captured(1);
        // Types spelled with a "Qt." prefix live in their own modules, not in QtQuick.
        const QString module = type.startsWith(QLatin1String("Qt.")) ? QString() : QStringLiteral("QtQuick");
        return QmlName{module, type, versionPart(match, 3), versionPart(match, 5)};
    }
    if (const auto match = versionBeforeType.match(text); match.hasMatch())
        return QmlName{match.captured(1), match.captured(6), versionPart(match, 3), versionPart(match, 5)};
    if (const auto match = versionAfterType.match(text); match.hasMatch())
        return QmlName{match.captured(1), match.captured(2), versionPart(match, 4), versionPart(match, 6)};
    return std::nullopt;
}

// Module and type names end up inside generated QML text, so only dotted identifiers pass.
bool isDottedName(const QString &text)
{
    static const QRegularExpression dottedName(QStringLiteral(R"(^[\w\.]+$)"));
    return dottedName.match(text).hasMatch();
}

QUrl documentUrl(const QString &qml, const QString &name)
{
    QString fileName = QString::fromLatin1(PX::md5(qml.toUtf8())) + QLatin1String(".qml");
    if (!name.isEmpty())
        fileName = name + QLatin1Char('_') + fileName;
    // The document's folder is imported implicitly and resolves relative URLs. A shared
    // temporary folder would let files planted there by anyone stand in for missing types,
    // so the name lives in a resource folder that only this program can fill.
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(QLatin1String("/XQml/") + fileName);
    return url;
}

QObject *instantiate(QQmlComponent *component, QQmlContext *context)
{
    const std::unique_ptr<QQmlComponent> owned(component);
    if (!owned)
        return nullptr;
    if (owned->isError()) {
        // create() would only say "not ready"; the component knows why.
        for (const QQmlError &error : owned->errors())
            qWarning().noquote() << error.toString();
        return nullptr;
    }
    return owned->create(context);
}

QQmlRefPointer<QQmlContextData> bindingContext(QV4::ExecutionEngine *v4, QObject *target)
{
    // From script the binding belongs to the caller's context, as it would for an
    // assignment in QML; from native code the target's own context stands in.
    if (QQmlRefPointer<QQmlContextData> calling = v4->callingQmlContext())
        return calling;
    if (QQmlContext *context = XQml::context(target))
        return QQmlContextData::get(context);
    if (QQmlEngine *engine = v4->qmlEngine())
        return QQmlContextData::get(engine->rootContext());
    return {};
}

// Qt keeps the classes of its binding and bound functions to itself, so their runtime
// types are learnt once, from functions made for the purpose. GUI thread only.
const QV4::VTable *vtableOf(const QJSValue &value)
{
    const auto *function = QJSValuePrivate::asManagedType<QV4::FunctionObject>(&value);
    return function ? function->d()->vtable() : nullptr;
}

bool isBindingFunction(const QV4::FunctionObject *function, QJSEngine *engine)
{
    static const QV4::VTable *bindingType = nullptr;
    if (!bindingType) // only a QML engine knows Qt.binding(); try again with the next one
        bindingType = vtableOf(engine->evaluate(QStringLiteral("Qt.binding(function() { return Qt.application.active; })")));
    return bindingType && function->d()->vtable() == bindingType;
}

bool isBoundFunction(const QV4::FunctionObject *function, QJSEngine *engine)
{
    static const QV4::VTable *boundType = vtableOf(engine->evaluate(QStringLiteral("(function() {}).bind(null)")));
    return function->d()->vtable() == boundType;
}

QQmlSourceLocation bindingLocation(QV4::ExecutionEngine *v4, const QV4::FunctionObject *function)
{
    // Where the binding is being installed from script, else where its function was written.
    if (const QV4::CppStackFrame *frame = v4->currentStackFrame; frame && frame->v4Function)
        return frame->v4Function->sourceLocation();
    if (const QV4::Function *compiled = function->function())
        return compiled->sourceLocation();
    return {};
}

// Installs the function made by Qt.binding() on the property; false when the value is
// anything else.
bool installBinding(const QQmlProperty &property, const QJSValue &value)
{
    QV4::ExecutionEngine *v4 = QJSValuePrivate::engine(&value);
    const auto *function = QJSValuePrivate::asManagedType<QV4::FunctionObject>(&value);
    if (!v4 || !function || !isBindingFunction(function, v4->jsEngine()))
        return false;

    QV4::Scope scope(v4);
    const auto *made = static_cast<const QV4::Heap::QQmlBindingFunction *>(function->d());
    QV4::ScopedFunctionObject target(scope, made->bindingFunction);
    QV4::ScopedContext targetScope(scope, target->scope());
    const bool bound = isBoundFunction(target.getPointer(), v4->jsEngine());
    if (!target->function() && !bound)
        return false; // a native function has no script a binding could run

    QQmlBinding *binding = QQmlBinding::create(property.propertyMetaType(), target->function(), property.object(),
                                               bindingContext(v4, property.object()), targetScope);
    binding->setSourceLocation(bindingLocation(v4, target.getPointer()));
    if (bound)
        binding->setBoundFunction(static_cast<QV4::BoundFunction *>(target.getPointer()));
    binding->setTarget(property);
    QQmlPropertyPrivate::setBinding(binding);
    return true;
}

QWindow *firstQmlWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (XQml::context(window))
            return window;
    }
    return nullptr;
}

} // namespace

QQmlEngine *XQml::engine(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (QQmlEngine *found = qmlEngine(object))
            return found;
    }
    return nullptr;
}

QQmlContext *XQml::context(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (QQmlContext *found = qmlContext(object))
            return found;
    }
    return nullptr;
}

QQuickWindow *XQml::window(QObject *object)
{
    while (object) {
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(object))
            return quickWindow;
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            if (item->window())
                return item->window();
            object = item->parentItem();
        } else {
            object = object->parent();
        }
    }
    return nullptr;
}

bool XQml::parseQmlName(const QString &text, QString *module, QString *type, int *major, int *minor)
{
    const std::optional<QmlName> name = parse(text);
    if (!name)
        return false;
    if (module)
        *module = name->module;
    if (type)
        *type = name->type;
    if (major)
        *major = name->major;
    if (minor)
        *minor = name->minor;
    return true;
}

bool XQml::parseQmlName(const QString &text, QString *importText, QString *type, bool moduleOnly)
{
    const std::optional<QmlName> name = parse(text);
    if (!name)
        return false;
    if (importText && !name->module.isEmpty())
        *importText = name->importText(moduleOnly);
    if (type)
        *type = name->type;
    return true;
}

QString XQml::parseQmlName(const QString &text)
{
    const std::optional<QmlName> name = parse(text);
    if (!name)
        return {};
    return name->module.isEmpty() ? name->type : name->module + QLatin1Char('/') + name->type;
}

QString XQml::parseQmlImport(const QString &text, bool moduleOnly)
{
    QString importText;
    parseQmlName(text, &importText, nullptr, moduleOnly);
    return importText;
}

QString XQml::parseQmlClass(const QString &text)
{
    QString type;
    parseQmlName(text, nullptr, &type, nullptr, nullptr);
    return type;
}

QQmlComponent *XQml::createComponent(QQmlEngine *engine, const QString &qmlName)
{
    QString importText;
    QString type;
    if (!parseQmlName(qmlName, &importText, &type, true))
        return nullptr;
    return createComponentFromModule(engine, importText, type);
}

QQmlComponent *XQml::createComponentFromModule(QQmlEngine *engine, const QString &importText, const QString &type)
{
    // Qt 6.4 cannot load a component straight from a module, so a one-line document
    // that imports the module and declares the type stands in for it.
    const QString module = importText.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!isDottedName(type) || !(module.isEmpty() || isDottedName(module)))
        return nullptr;
    const QString imports = module.isEmpty() ? QString() : QLatin1String("import ") + module + QLatin1Char('\n');
    return createComponentFromQml(engine, imports + type + QLatin1String(" {}\n"), type);
}

QQmlComponent *XQml::createComponentFromQml(QQmlEngine *engine, const QString &qml, const QString &name,
                                            const QUrl &url)
{
    if (!engine)
        return nullptr;
    auto *component = new QQmlComponent(engine);
    component->setData(qml.toUtf8(), url.isValid() ? url : documentUrl(qml, name));
    return component;
}

QObject *XQml::createObject(QQmlEngine *engine, const QString &qmlName)
{
    return instantiate(createComponent(engine, qmlName), nullptr);
}

QObject *XQml::createObjectFromModule(QQmlEngine *engine, const QString &importText, const QString &type)
{
    return instantiate(createComponentFromModule(engine, importText, type), nullptr);
}

QObject *XQml::createObjectFromQml(QQmlEngine *engine, const QString &qml, const QString &name, const QUrl &url)
{
    if (!engine)
        return nullptr;
    return instantiate(createComponentFromQml(engine, qml, name, url), engine->rootContext());
}

QObject *XQml::createObjectFromQml(QQmlContext *context, const QString &qml, const QString &name, const QUrl &url)
{
    if (!context)
        return nullptr;
    return instantiate(createComponentFromQml(context->engine(), qml, name, url), context);
}

const QMetaObject *XQml::metaObject(const QString &qmlName)
{
    if (qmlName == QLatin1String("Qt"))
        return &Qt::staticMetaObject;

    const std::optional<QmlName> name = parse(qmlName);
    if (!name)
        return nullptr;

    // QTypeRevision holds each part in a byte; larger numbers name no registered type.
    constexpr int maxVersionPart = 254;
    if (name->major > maxVersionPart || name->minor > maxVersionPart)
        return nullptr;

    QTypeRevision version;
    if (name->major < 1)
        version = QQmlMetaType::latestModuleVersion(name->module); // any version: the newest there is
    else if (name->minor < 0)
        version = QTypeRevision::fromMajorVersion(name->major);
    else
        version = QTypeRevision::fromVersion(name->major, name->minor);
    if (!name->module.isEmpty() && !version.hasMajorVersion())
        return nullptr;

    const QQmlType type = QQmlMetaType::qmlType(QHashedStringRef(name->type), QHashedStringRef(name->module), version);
    return type.isValid() ? type.metaObject() : nullptr;
}

bool XQml::hasQmlProperty(QObject *object, const QString &name)
{
    return QQmlProperty(object, name, context(object)).isValid();
}

QVariant XQml::qmlProperty(QObject *object, const QString &name)
{
    return QQmlProperty(object, name, context(object)).read();
}

bool XQml::setQmlProperty(QObject *object, const QString &name, const QJSValue &value)
{
    const QQmlProperty property(object, name, context(object));
    if (!property.isWritable()) {
        qWarning() << "[FAIL] property" << name << "of" << object << "is not writable";
        return false;
    }
    if (installBinding(property, value))
        return true;
    return property.write(value.toVariant());
}

QVariant XQml::unwrapValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

void XQml::dumpStackTrace()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        qDebug() << "[FAIL] XQml::dumpStackTrace() can only be called from main thread";
        return;
    }
    QWindow *window = firstQmlWindow();
    if (!window) {
        qDebug() << "[FAIL] XQml::dumpStackTrace() can only be called after application window created";
        return;
    }
    QQmlExpression trace(context(window), window, QStringLiteral("console.trace()"));
    trace.evaluate();
}
