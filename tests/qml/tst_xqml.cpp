/*
 * Tests the helpers that parse QML type references, create components and objects, find an
 * object's engine, context and window, read, write and bind properties, and unwrap script values,
 * along with an expression object that follows a scope. The table-driven tests pair a _data()
 * function with the test that fetches its rows. Documents are built by create(), which itself goes
 * through the helper under test, so a failure there shows up in many tests at once. One engine is
 * shared by the whole class, and each test keeps its objects in local owners so that they are gone
 * before the next test starts. Expected warnings are announced with ignoreMessage() before the
 * call that prints them; QtTest fails the test if they do not appear.
 */
#include "XQml.h"
#include "XQmlExpression.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

namespace {

// A native type with one notifying property. The MEMBER setter emits levelChanged when the value
// differs, and the start value 7 differs from what the tests write (9, 102), so a write that does
// not arrive is noticed.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level MEMBER m_level NOTIFY levelChanged)

public:
    using QObject::QObject;

Q_SIGNALS:
    void levelChanged();

private:
    int m_level = 7;
};

// Lets a document hand a value to setQmlProperty from script, as the context object does.
class PropertySetter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The QJSValue parameter keeps a Qt.binding() result as a script value until it reaches
    // setQmlProperty(). The result goes back to the script, which lets bind() report whether the
    // write was accepted.
    Q_INVOKABLE bool set(QObject *object, const QString &name, const QJSValue &value)
    {
        return XQml::setQmlProperty(object, name, value);
    }
};

// Documents and type references below spell this name out as a literal, so changing it means
// changing them too.
constexpr auto kModule = "XQmlTest";

} // namespace

class tst_XQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void parseQmlName_data();
    void parseQmlName();
    void metaObject_data();
    void metaObject();

    void createsObjectsFromTypeReferences_data();
    void createsObjectsFromTypeReferences();
    void unknownTypesFail_data();
    void unknownTypesFail();
    void refusesNamesThatAreNotIdentifiers_data();
    void refusesNamesThatAreNotIdentifiers();
    void componentUrlNamesTheText();
    void createsObjectsInAContext();

    void findsEngineContextAndWindow();

    void readsAndWritesProperties_data();
    void readsAndWritesProperties();
    void refusesReadOnlyProperties();
    void bindingFromNativeCodeFollowsAndBreaks_data();
    void bindingFromNativeCodeFollowsAndBreaks();
    void bindingFromScriptFollowsItsContext();
    void plainFunctionIsWrittenNotBound();

    void unwrapValue_data();
    void unwrapValue();

    void expressionFollowsScope();
    void expressionWithoutScopeHasNoValue();
    void expressionErrors_data();
    void expressionErrors();

    void stackTraceNeedsMainThreadAndWindow();

private:
    std::unique_ptr<QObject> create(const QByteArray &qml);

    // Shared by all tests and built with the test object, after QTEST_MAIN has created the
    // application. Names set on its root context would be visible to later tests, which is why
    // createsObjectsInAContext() uses a child context.
    QQmlEngine m_engine;
};

void tst_XQml::initTestCase()
{
    // Version 1.0 matters: the rows of metaObject_data() ask for versions on either side of it.
    qmlRegisterType<Probe>(kModule, 1, 0, "Probe");
    qmlRegisterType<PropertySetter>(kModule, 1, 0, "PropertySetter");
    qmlRegisterType<XQmlExpression>(kModule, 1, 0, "Expression");
}

std::unique_ptr<QObject> tst_XQml::create(const QByteArray &qml)
{
    // Ownership passes to the caller. On failure the whole document text is printed, which
    // identifies the document when several are built in one test.
    std::unique_ptr<QObject> object(XQml::createObjectFromQml(&m_engine, QString::fromUtf8(qml)));
    if (!object)
        qWarning("document failed: %s", qml.constData());
    return object;
}

void tst_XQml::parseQmlName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("importText");
    QTest::addColumn<QString>("qualified");

    // Marks an output that the parser must leave alone. It differs from an empty string, which is
    // a real result for a type without a module, just as -9 differs from -1, which stands for a
    // version part that was not given.
    const QString untouched = QStringLiteral("<untouched>");
    QTest::newRow("bare type") << "Rectangle" << true << "QtQuick" << "Rectangle" << -1 << -1 << "QtQuick"
                               << "QtQuick/Rectangle";
    QTest::newRow("major only") << "Rectangle 2" << true << "QtQuick" << "Rectangle" << 2 << -1 << "QtQuick 2"
                                << "QtQuick/Rectangle";
    QTest::newRow("major and minor") << "Rectangle 2.15" << true << "QtQuick" << "Rectangle" << 2 << 15
                                     << "QtQuick 2.15" << "QtQuick/Rectangle";
    // A major version of 0 is reported as parsed, but the import text then carries no version:
    // "Rectangle 0.5" gives 0 and 5, yet imports plain "QtQuick".
    QTest::newRow("major zero") << "Rectangle 0.5" << true << "QtQuick" << "Rectangle" << 0 << 5 << "QtQuick"
                                << "QtQuick/Rectangle";
    // A minor version of 0 is kept, unlike a major one, so the import reads "QtQuick 1.0".
    QTest::newRow("minor zero") << "Rectangle 1.0" << true << "QtQuick" << "Rectangle" << 1 << 0 << "QtQuick 1.0"
                                << "QtQuick/Rectangle";
    // 99999999999 is larger than the int maximum of 2147483647. The name still matches, the major
    // version comes out as 0, and the import text loses its version as in the "major zero" row.
    QTest::newRow("oversized version") << "Rectangle 99999999999" << true << "QtQuick" << "Rectangle" << 0 << -1
                                       << "QtQuick" << "QtQuick/Rectangle";
    // A bare name starting with "Qt." does not get the QtQuick default. Its module comes out
    // empty, the import output is left alone, and the qualified name has no slash.
    QTest::newRow("Qt-prefixed bare type") << "Qt.labs.Foo" << true << "" << "Qt.labs.Foo" << -1 << -1 << untouched
                                           << "Qt.labs.Foo";
    // The version may follow the module or the type; this row and the next must give identical
    // results.
    QTest::newRow("version before type") << "Serelo 1.0/Foo" << true << "Serelo" << "Foo" << 1 << 0
                                         << "Serelo 1.0" << "Serelo/Foo";
    QTest::newRow("version after type") << "Serelo/Foo 1.0" << true << "Serelo" << "Foo" << 1 << 0 << "Serelo 1.0"
                                        << "Serelo/Foo";
    QTest::newRow("dotted module, no version") << "Serelo.Common/Foo" << true << "Serelo.Common" << "Foo" << -1
                                               << -1 << "Serelo.Common" << "Serelo.Common/Foo";
    // This row and the three after it are refused: the outputs keep their markers and the returned
    // name is empty.
    QTest::newRow("two slashes") << "a/b/c" << false << untouched << untouched << -9 << -9 << untouched << "";
    QTest::newRow("empty") << "" << false << untouched << untouched << -9 << -9 << untouched << "";
    QTest::newRow("words") << "Foo Bar" << false << untouched << untouched << -9 << -9 << untouched << "";
    QTest::newRow("markup") << "Item {}" << false << untouched << untouched << -9 << -9 << untouched << "";
}

void tst_XQml::parseQmlName()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QFETCH(QString, module);
    QFETCH(QString, type);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, importText);
    QFETCH(QString, qualified);

    const QString untouched = QStringLiteral("<untouched>");
    // The outputs start with the marker values, so the same comparisons serve matching and refused
    // rows: a refused name passes only if nothing was written.
    QString gotModule = untouched;
    QString gotType = untouched;
    int gotMajor = -9;
    int gotMinor = -9;
    QCOMPARE(XQml::parseQmlName(text, &gotModule, &gotType, &gotMajor, &gotMinor), matches);
    QCOMPARE(gotModule, module);
    QCOMPARE(gotType, type);
    QCOMPARE(gotMajor, major);
    QCOMPARE(gotMinor, minor);
    // Each output pointer is optional; with all of them null the call still says whether the text
    // matches.
    QVERIFY(XQml::parseQmlName(text, nullptr, nullptr, nullptr, nullptr) == matches);

    QString gotImport = untouched;
    QString importType = untouched;
    // The last argument chooses what the first output receives. With false it is the import text
    // including the version, with true the module alone: "Rectangle 2.15" gives "QtQuick 2.15" or
    // "QtQuick".
    QCOMPARE(XQml::parseQmlName(text, &gotImport, &importType, false), matches);
    QCOMPARE(gotImport, importText);
    QCOMPARE(importType, type);

    QString moduleOnly = untouched;
    XQml::parseQmlName(text, &moduleOnly, nullptr, true);
    // When the module is empty this overload leaves its output alone, whereas the five-argument
    // one above writes an empty string.
    QCOMPARE(moduleOnly, module.isEmpty() ? untouched : module);

    // The returning variants have no separate success flag. They give an empty string where the
    // others leave their output alone, so the marker is translated before comparing.
    QCOMPARE(XQml::parseQmlName(text), qualified);
    QCOMPARE(XQml::parseQmlImport(text, false), importText == untouched ? QString() : importText);
    QCOMPARE(XQml::parseQmlClass(text), type == untouched ? QString() : type);
}

void tst_XQml::metaObject_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<const QMetaObject *>("expected");

    const QMetaObject *probe = &Probe::staticMetaObject;
    // A plain "Qt" stands for the namespace's own meta object instead of a registered type.
    QTest::newRow("Qt namespace") << "Qt" << &Qt::staticMetaObject;
    QTest::newRow("any version") << "XQmlTest/Probe" << probe;
    QTest::newRow("major version") << "XQmlTest/Probe 1" << probe;
    QTest::newRow("exact version") << "XQmlTest 1.0/Probe" << probe;
    // A higher minor version still finds the 1.0 registration, while another major version, in the
    // next row, does not.
    QTest::newRow("later minor version") << "XQmlTest/Probe 1.5" << probe;
    // The cast gives the null the exact type of the column, which QtTest checks for each value
    // streamed into a row.
    QTest::newRow("other major version") << "XQmlTest/Probe 2" << static_cast<const QMetaObject *>(nullptr);
    // 300 does not fit into a byte, where it would wrap to 44. The lookup must answer null and not
    // match on a shortened number.
    QTest::newRow("version beyond a byte") << "XQmlTest/Probe 300" << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("unknown type") << "XQmlTest/Missing" << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("unknown module") << "Nowhere/Probe" << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("unparsable") << "a/b/c" << static_cast<const QMetaObject *>(nullptr);
}

void tst_XQml::metaObject()
{
    QFETCH(QString, reference);
    QFETCH(const QMetaObject *, expected);
    QCOMPARE(XQml::metaObject(reference), expected);
}

void tst_XQml::createsObjectsFromTypeReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QByteArray>("className");

    QTest::newRow("registered type") << "XQmlTest/Probe" << QByteArray("Probe");
    // Creation drops the version: 9.9 is not registered, yet the object is made. Compare
    // metaObject_data(), where a wrong major version gives null.
    QTest::newRow("version is ignored") << "XQmlTest 9.9/Probe" << QByteArray("Probe");
    // The Qt classes behind these types are private, so the rows name them as text and the test
    // compares through inherits().
    QTest::newRow("QtQuick by default") << "Rectangle" << QByteArray("QQuickRectangle");
    QTest::newRow("module and type") << "QtQml/Timer" << QByteArray("QQmlTimer");
}

void tst_XQml::createsObjectsFromTypeReferences()
{
    QFETCH(QString, reference);
    QFETCH(QByteArray, className);

    const std::unique_ptr<QQmlComponent> component(XQml::createComponent(&m_engine, reference));
    QVERIFY(component);
    // The component is expected to be ready as soon as it is returned; nothing here waits for
    // loading.
    QVERIFY2(component->isReady(), qPrintable(component->errorString()));

    const std::unique_ptr<QObject> object(XQml::createObject(&m_engine, reference));
    QVERIFY(object);
    QVERIFY(object->inherits(className));
}

void tst_XQml::unknownTypesFail_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("error");

    // The error texts are fragments of the engine's own messages, so a change of wording in Qt
    // would show up here.
    QTest::newRow("unknown type") << "XQmlTest/Unknown" << "Unknown is not a type";
    QTest::newRow("unknown module") << "Nowhere/Foo" << "module \"Nowhere\" is not installed";
    QTest::newRow("Qt-prefixed type without module") << "Qt.labs.Foo" << "Qt.labs.Foo";
}

void tst_XQml::unknownTypesFail()
{
    QFETCH(QString, reference);
    QFETCH(QString, error);

    // A well-formed name of an unknown type still yields a component, which carries the error.
    // createObject() instead returns null and prints a warning with the same text.
    const std::unique_ptr<QQmlComponent> component(XQml::createComponent(&m_engine, reference));
    QVERIFY(component);
    QVERIFY(component->isError());
    QVERIFY2(component->errorString().contains(error), qPrintable(component->errorString()));

    // The fragment is escaped because it contains characters such as dots that mean something in a
    // regular expression.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(error)));
    QCOMPARE(XQml::createObject(&m_engine, reference), nullptr);
}

void tst_XQml::refusesNamesThatAreNotIdentifiers_data()
{
    QTest::addColumn<QString>("importText");
    QTest::addColumn<QString>("type");

    // Pasted into a document as it stands, the line break would add a second import. The next row
    // would close one object, run a handler and open another.
    QTest::newRow("markup in module") << "QtQuick\nimport Nowhere" << "Item";
    QTest::newRow("markup in type") << "QtQuick" << "Item { Component.onCompleted: Qt.quit() } Item";
    QTest::newRow("empty type") << "QtQuick" << "";
}

void tst_XQml::refusesNamesThatAreNotIdentifiers()
{
    QFETCH(QString, importText);
    QFETCH(QString, type);
    // Refusal gives a null component, not one in an error state as for unknown types, so the text
    // is turned away before a component is made.
    QCOMPARE(XQml::createComponentFromModule(&m_engine, importText, type), nullptr);
    QCOMPARE(XQml::createObjectFromModule(&m_engine, importText, type), nullptr);
    // The same parts joined as "module/type" must be refused as well. With the empty type the
    // reference is "QtQuick/".
    QCOMPARE(XQml::createComponent(&m_engine, importText + QLatin1Char('/') + type), nullptr);
}

void tst_XQml::componentUrlNamesTheText()
{
    const QString text = QStringLiteral("import QtQml\nQtObject {}\n");
    // Each call builds a fresh component and returns its URL by value, since the component is gone
    // when the lambda ends.
    const auto urlOf = [this, &text](const QString &name, const QUrl &url = QUrl()) {
        const std::unique_ptr<QQmlComponent> component(XQml::createComponentFromQml(&m_engine, text, name, url));
        return component->url();
    };

    // The generated file name is the MD5 of the UTF-8 text in hex, with "name_" in front when a
    // name is given. Equal text therefore gives an equal URL, and different names keep equal texts
    // apart.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    QCOMPARE(urlOf(QString()), urlOf(QString()));
    QCOMPARE(urlOf(QString()).fileName(), digest + QLatin1String(".qml"));
    QCOMPARE(urlOf(QStringLiteral("a")).fileName(), QLatin1String("a_") + digest + QLatin1String(".qml"));
    QVERIFY(urlOf(QStringLiteral("a")) != urlOf(QStringLiteral("b")));

    const QUrl given(QStringLiteral("qrc:/somewhere/Given.qml"));
    // A URL passed by the caller is used unchanged, and the name has no effect on it.
    QCOMPARE(urlOf(QStringLiteral("a"), given), given);

    // The generated name never points into a folder that other users can write to.
    QCOMPARE(urlOf(QString()).scheme(), QStringLiteral("qrc"));
}

void tst_XQml::createsObjectsInAContext()
{
    // Declared before the objects made in it, so it outlives them.
    QQmlContext context(m_engine.rootContext());
    context.setContextProperty(QStringLiteral("greeting"), QStringLiteral("hello"));
    // typeof avoids a ReferenceError for an undeclared name, which lets one document load in both
    // contexts and say which one it sees.
    const QString text = QStringLiteral("import QtQml\nQtObject { property string text: typeof greeting === "
                                        "'undefined' ? 'none' : greeting }\n");

    const std::unique_ptr<QObject> inContext(XQml::createObjectFromQml(&context, text));
    QVERIFY(inContext);
    QCOMPARE(inContext->property("text").toString(), QStringLiteral("hello"));
    // The document gets a context of its own, and the given one becomes that context's parent.
    QCOMPARE(XQml::context(inContext.get())->parentContext(), &context);

    const std::unique_ptr<QObject> inRoot(XQml::createObjectFromQml(&m_engine, text));
    QVERIFY(inRoot);
    QCOMPARE(inRoot->property("text").toString(), QStringLiteral("none"));

    // The casts select the overload. Either kind of null must give a null object and not a crash.
    QCOMPARE(XQml::createObjectFromQml(static_cast<QQmlContext *>(nullptr), text), nullptr);
    QCOMPARE(XQml::createObjectFromQml(static_cast<QQmlEngine *>(nullptr), text), nullptr);
}

void tst_XQml::findsEngineContextAndWindow()
{
    const auto window = create(R"(
import QtQuick
import QtQuick.Window
Window {
    property Item inner: inner
    Item { Item { id: inner } }
})");
    QVERIFY(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    QVERIFY(quickWindow);
    // The property and the id are both called inner. The id is found first, so the binding yields
    // the nested Item and not the property itself.
    auto *inner = window->property("inner").value<QQuickItem *>();
    QVERIFY(inner);

    // A native helper parented inside the document finds everything through its parents.
    auto *helper = new QObject(inner);
    // The helper was made in C++ and has no QML data of its own. The answers come from inner, its
    // QObject parent, and inner deletes it together with the window.
    QCOMPARE(XQml::engine(helper), &m_engine);
    QCOMPARE(XQml::context(helper), qmlContext(inner));
    QCOMPARE(XQml::window(helper), quickWindow);
    QCOMPARE(XQml::window(inner), quickWindow);
    QCOMPARE(XQml::window(quickWindow), quickWindow);

    // An item outside any window is followed up its parent items.
    QQuickItem loose;
    // The constructor argument sets both the QObject parent and the parent item.
    QQuickItem child(&loose);
    QCOMPARE(XQml::window(&child), nullptr);
    // This changes the parent item alone. The QObject parent is still loose, which is in no
    // window, so the window has to be found through the item tree.
    child.setParentItem(quickWindow->contentItem());
    QCOMPARE(XQml::window(&child), quickWindow);
    child.setParentItem(nullptr);

    // With no parent and no link to QML, each lookup answers null, and engine() accepts a null
    // object too.
    QObject stranger;
    QCOMPARE(XQml::engine(&stranger), nullptr);
    QCOMPARE(XQml::context(&stranger), nullptr);
    QCOMPARE(XQml::window(&stranger), nullptr);
    QCOMPARE(XQml::engine(nullptr), nullptr);
}

void tst_XQml::readsAndWritesProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QJSValue>("value");
    QTest::addColumn<QVariant>("expected");

    // The expected types follow the properties: width and border.width are reals, so they are
    // compared with doubles, while level is an int.
    QTest::newRow("plain property") << "width" << QJSValue(42) << QVariant(42.0);
    QTest::newRow("grouped property") << "border.width" << QJSValue(3) << QVariant(3.0);
    QTest::newRow("attached property") << "Keys.enabled" << QJSValue(false) << QVariant(false);
    QTest::newRow("declared property") << "label" << QJSValue(QStringLiteral("new")) << QVariant(QStringLiteral("new"));
    QTest::newRow("native property") << "probe.level" << QJSValue(9) << QVariant(9);
}

void tst_XQml::readsAndWritesProperties()
{
    QFETCH(QString, name);
    QFETCH(QJSValue, value);
    QFETCH(QVariant, expected);

    const auto rectangle = create(R"(
import QtQuick
import XQmlTest
Rectangle { property string label: "old"; property Probe probe: Probe {} })");
    QVERIFY(rectangle);

    QVERIFY(XQml::hasQmlProperty(rectangle.get(), name));
    // The old value must differ from the new one, or the comparison after the write would prove
    // nothing. The label goes from "old" to "new" and the level from 7 to 9.
    QVERIFY(XQml::qmlProperty(rectangle.get(), name) != expected);
    QVERIFY(XQml::setQmlProperty(rectangle.get(), name, value));
    QCOMPARE(XQml::qmlProperty(rectangle.get(), name), expected);

    // Only the last part of the path is spoiled, as in "border.widthMissing", so for dotted names
    // the group itself still resolves and the final member has to be refused.
    QVERIFY(!XQml::hasQmlProperty(rectangle.get(), name + QLatin1String("Missing")));
    QVERIFY(!XQml::qmlProperty(rectangle.get(), name + QLatin1String("Missing")).isValid());
}

void tst_XQml::refusesReadOnlyProperties()
{
    const auto object = create("import QtQml\nQtObject { readonly property int fixed: 1 }");
    QVERIFY(object);

    // A read-only and a nonexistent property fail alike: false is returned and the same warning is
    // printed. The value read afterwards shows that nothing was written.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(\[FAIL\] property "fixed" of .* is not writable)"));
    QVERIFY(!XQml::setQmlProperty(object.get(), QStringLiteral("fixed"), QJSValue(2)));
    QCOMPARE(object->property("fixed").toInt(), 1);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(\[FAIL\] property "missing" of .* is not writable)"));
    QVERIFY(!XQml::setQmlProperty(object.get(), QStringLiteral("missing"), QJSValue(2)));
}

void tst_XQml::bindingFromNativeCodeFollowsAndBreaks_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("function") << "function() { return base * 10 }";
    // Here the function reaches base through this, which bind() fixes to root. The binding must
    // keep that receiver when it is evaluated later.
    QTest::newRow("bound function") << "function() { return this.base * 10 }.bind(root)";
}

void tst_XQml::bindingFromNativeCodeFollowsAndBreaks()
{
    QFETCH(QString, function);

    // The row's function text replaces %1, so both forms go through the same Qt.binding() call.
    const auto object = create(QStringLiteral(R"(
import QtQml
QtObject {
    id: root
    property int base: 2
    property int derived: 0
    function makeBinding() { return Qt.binding(%1) }
})").arg(function).toUtf8());
    QVERIFY(object);
    // QML functions without type annotations return a QVariant to invokeMethod(); it holds the
    // QJSValue that is unpacked below.
    QVariant binding;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "makeBinding", Q_RETURN_ARG(QVariant, binding)));

    QVERIFY(XQml::setQmlProperty(object.get(), QStringLiteral("derived"), binding.value<QJSValue>()));
    // The binding is evaluated at once, 2 * 10 = 20, and again when base changes, 3 * 10 = 30.
    QCOMPARE(object->property("derived").toInt(), 20);
    object->setProperty("base", 3);
    QCOMPARE(object->property("derived").toInt(), 30);

    // A plain value replaces the binding for good.
    QVERIFY(XQml::setQmlProperty(object.get(), QStringLiteral("derived"), QJSValue(5)));
    QCOMPARE(object->property("derived").toInt(), 5);
    object->setProperty("base", 4);
    // With the binding still in place this would be 40.
    QCOMPARE(object->property("derived").toInt(), 5);
}

void tst_XQml::bindingFromScriptFollowsItsContext()
{
    // The target is another object than the one that declares the function. The function finds
    // root through the id of its own document, so the value is 2 + 100 = 102 and then 5 + 100 =
    // 105.
    const auto object = create(R"(
import QtQml
import XQmlTest
QtObject {
    id: root
    property int base: 2
    property Probe target: Probe {}
    property PropertySetter setter: PropertySetter {}
    function bind() { return setter.set(target, "level", Qt.binding(function() { return root.base + 100 })) }
})");
    QVERIFY(object);
    auto *target = object->property("target").value<QObject *>();

    QVariant installed;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "bind", Q_RETURN_ARG(QVariant, installed)));
    QVERIFY(installed.toBool());
    QCOMPARE(target->property("level").toInt(), 102);
    object->setProperty("base", 5);
    QCOMPARE(target->property("level").toInt(), 105);
}

void tst_XQml::plainFunctionIsWrittenNotBound()
{
    const auto object = create(R"(
import QtQml
QtObject {
    property int base: 2
    property int derived: 0
    property var holder: 0
    function makeFunction() { return function() { return base * 10 } }
    function holderType() { return typeof holder }
})");
    QVERIFY(object);
    QVariant function;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "makeFunction", Q_RETURN_ARG(QVariant, function)));

    // A function that did not come from Qt.binding() is data. A var property can hold it, and the
    // script's own typeof confirms that it arrived as a function.
    XQml::setQmlProperty(object.get(), QStringLiteral("holder"), function.value<QJSValue>());
    QVariant holderType;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "holderType", Q_RETURN_ARG(QVariant, holderType)));
    QCOMPARE(holderType.toString(), QStringLiteral("function"));

    // An int property cannot hold a function, so it stays 0. The change of base shows that no
    // binding was installed either, as that would give 3 * 10 = 30.
    XQml::setQmlProperty(object.get(), QStringLiteral("derived"), function.value<QJSValue>());
    object->setProperty("base", 3);
    QCOMPARE(object->property("derived").toInt(), 0);
}

void tst_XQml::unwrapValue_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVariant>("expected");

    const QVariantList list{1, QStringLiteral("a"), true};
    const QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QVariantList{2, 3}}};
    const QDateTime date(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);
    QTest::newRow("array") << "[1, 'a', true]" << QVariant(list);
    // Without the parentheses the braces would be read as a block and not as an object.
    QTest::newRow("object") << "({a: 1, b: [2, 3]})" << QVariant(map);
    // Months in JavaScript count from zero, so 2 is March and matches QDate(2024, 3, 5).
    QTest::newRow("date") << "new Date(Date.UTC(2024, 2, 5, 6, 7, 8))" << QVariant(date);
    QTest::newRow("string") << "'text'" << QVariant(QStringLiteral("text"));
    // The two empty script values stay distinct: null becomes a variant holding a null pointer,
    // undefined an invalid variant.
    QTest::newRow("null") << "null" << QVariant::fromValue(nullptr);
    QTest::newRow("undefined") << "undefined" << QVariant();
}

void tst_XQml::unwrapValue()
{
    QFETCH(QString, script);
    QFETCH(QVariant, expected);

    const QJSValue value = m_engine.evaluate(script);
    QVERIFY(!value.isError());
    const QVariant unwrapped = XQml::unwrapValue(QVariant::fromValue(value));
    // The types are compared first because two variants of different numeric types can compare
    // equal. An unconverted QJSValue is caught here as well.
    QCOMPARE(unwrapped.metaType(), expected.metaType());
    QCOMPARE(unwrapped, expected);
    // Comparing in UTC checks the moment itself, whichever time zone the converted date is
    // expressed in.
    if (expected.metaType() == QMetaType::fromType<QDateTime>())
        QCOMPARE(unwrapped.toDateTime().toUTC(), expected.toDateTime());
}

void tst_XQml::expressionFollowsScope()
{
    const auto object = create(R"(
import QtQml
import XQmlTest
QtObject {
    property QtObject first: QtObject { property int value: 3 }
    property QtObject second: QtObject { property int value: 50 }
    property Expression expression: Expression { scope: first; expression: "value * 2" }
})");
    QVERIFY(object);
    auto *expression = object->property("expression").value<XQmlExpression *>();
    QVERIFY(expression);
    // The name "value" is looked up in the scope object, so this is first.value * 2 = 6.
    QCOMPARE(expression->value(), QVariant(6));

    // Created after the document, so it counts changes from here on. One write to the scope must
    // give exactly one signal.
    QSignalSpy valueChanged(expression, &XQmlExpression::valueChanged);
    object->property("first").value<QObject *>()->setProperty("value", 4);
    QCOMPARE(expression->value(), QVariant(8));
    QCOMPARE(valueChanged.count(), 1);

    expression->setScope(object->property("second").value<QObject *>());
    // Changing the scope re-evaluates the same text, 50 * 2 = 100; changing the text then keeps
    // the scope, 50 + 1 = 51.
    QCOMPARE(expression->value(), QVariant(100));
    expression->setExpression(QStringLiteral("value + 1"));
    QCOMPARE(expression->value(), QVariant(51));

    // The old scope no longer drives the value.
    valueChanged.clear();
    object->property("first").value<QObject *>()->setProperty("value", 5);
    QCOMPARE(valueChanged.count(), 0);

    // An empty expression has no value, so the previous 51 must not linger.
    expression->setExpression(QString());
    QVERIFY(!expression->value().isValid());
}

void tst_XQml::expressionWithoutScopeHasNoValue()
{
    // "1 + 1" needs nothing from a scope, yet without one it is not evaluated. Error reporting is
    // on, which shows that this counts as having no value and not as an error.
    const auto object = create(R"(
import XQmlTest
Expression { expression: "1 + 1"; ignoreError: false })");
    QVERIFY(object);
    auto *expression = qobject_cast<XQmlExpression *>(object.get());
    QVERIFY(!expression->value().isValid());
    QVERIFY(expression->error().isEmpty());
}

void tst_XQml::expressionErrors_data()
{
    QTest::addColumn<bool>("ignoreError");
    QTest::newRow("errors ignored") << true;
    QTest::newRow("errors reported") << false;
}

void tst_XQml::expressionErrors()
{
    QFETCH(bool, ignoreError);

    // The comma expression reads trigger first, which makes it a dependency, and then fails on
    // missingName. Errors start out ignored so that loading the document prints no warning in
    // either row.
    const auto object = create(R"(
import QtQml
import XQmlTest
QtObject {
    property int trigger: 0
    property Expression expression: Expression { id: expression; scope: expression; ignoreError: true
        expression: "trigger, missingName.size" }
})");
    QVERIFY(object);
    auto *expression = object->property("expression").value<XQmlExpression *>();
    QVERIFY(expression->error().isEmpty());

    expression->setIgnoreError(ignoreError);
    const QRegularExpression warning(R"(\[FAIL\] evaluate: "trigger, missingName.size" error: ".*missingName)");
    if (!ignoreError) {
        // One warning for each evaluation.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
    }
    // Each write changes trigger and causes one evaluation, matching the two warnings announced
    // above.
    object->setProperty("trigger", 1);
    object->setProperty("trigger", 2);
    // With errors ignored the failure leaves no text in error(), and no warning is announced for
    // it.
    QCOMPARE(expression->error().contains(QLatin1String("missingName")), !ignoreError);
}

void tst_XQml::stackTraceNeedsMainThreadAndWindow()
{
    // No window exists at this point because the earlier tests destroyed theirs, so the call is
    // refused even on the main thread.
    QTest::ignoreMessage(QtDebugMsg,
                         "[FAIL] XQml::dumpStackTrace() can only be called after application window created");
    XQml::dumpStackTrace();

    QTest::ignoreMessage(QtDebugMsg, "[FAIL] XQml::dumpStackTrace() can only be called from main thread");
    // There is still no window, yet the message is about the thread, so the thread is checked
    // before the window. wait() makes sure the message has been printed before the test goes on.
    std::unique_ptr<QThread> thread(QThread::create(&XQml::dumpStackTrace));
    thread->start();
    QVERIFY(thread->wait());

    const auto window = create("import QtQuick.Window\nWindow {}");
    QVERIFY(window);
    // The engine prints the stack of the evaluation itself, starting at its entry frame.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("entry")));
    XQml::dumpStackTrace();
}

QTEST_MAIN(tst_XQml)
#include "tst_xqml.moc"
