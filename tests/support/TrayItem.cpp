/*
 * Reads and works a StatusNotifierItem over D-Bus. Method calls go through ask(), which sends the
 * message and runs the event loop until a reply or the timeout. property() fetches one value, from
 * which the icon, the tool tip title and the menu path are decoded. menu() asks the object at that
 * path for its layout, which readLayout() flattens into a list; shownLabels() and choose() each
 * fetch that list anew.
 */
#include "TrayItem.h"

#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>

namespace SereluxTest {

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// One node of a menu layout, (ia{sv}av), with the visible entries under it in order.
void readLayout(const QDBusArgument &argument, QList<TrayItem::MenuEntry> &entries)
{
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    argument.beginArray();
    QList<QDBusArgument> children;
    while (!argument.atEnd()) {
        // Each child comes wrapped in a variant that holds another structure of the same shape,
        // kept undecoded until this node has been read to its end.
        QDBusVariant child;
        argument >> child;
        children.append(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    // Id 0 is the root, which is no entry itself. A node without a "visible" property counts as
    // visible, the protocol's default.
    if (id != 0 && properties.value(QStringLiteral("visible"), true).toBool()) {
        entries.append({id, properties.value(QStringLiteral("label")).toString(),
                        properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")});
    }
    // A node goes in before its children: a root with entries 1 and 2, where 1 has a child 3,
    // gives 1, 3, 2.
    for (const QDBusArgument &child : std::as_const(children))
        readLayout(child, entries);
}

// An image array, a(iiay).
QList<TrayItem::Image> readImages(const QDBusArgument &argument)
{
    QList<TrayItem::Image> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        TrayItem::Image image;
        argument.beginStructure();
        argument >> image.width >> image.height >> image.pixels;
        argument.endStructure();
        images.append(image);
    }
    argument.endArray();
    return images;
}

} // namespace

TrayItem::TrayItem(PrivateBus &bus, QString service)
    : m_bus(bus)
    , m_service(std::move(service))
{
}

QDBusMessage TrayItem::ask(const QDBusMessage &call)
{
    QDBusPendingCall pending = m_bus.connect(QStringLiteral("tray reader")).asyncCall(call);
    // After ten seconds without an answer the caller gets an invalid message with no arguments.
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
        return QDBusMessage();
    return pending.reply();
}

QVariant TrayItem::property(const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(m_service, ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << ItemInterface << name;
    const QDBusMessage reply = ask(get);
    // With no arguments in the reply, value(0) yields an empty variant, so a timeout ends as an
    // invalid QVariant.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QString TrayItem::menuPath()
{
    return property(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
}

// The tool tip is (sa(iiay)ss): icon name, icon pixmaps, title, text.
QString TrayItem::toolTipTitle()
{
    const QDBusArgument toolTip = property(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName;
    QString title;
    toolTip.beginStructure();
    toolTip >> iconName;
    // The images are read only to move past them: the fields come in order, and the title follows
    // the array.
    readImages(toolTip);
    toolTip >> title;
    return title;
}

// Qt names no icon here (no theme icon, no host that wants files): the images carry it.
QList<TrayItem::Image> TrayItem::icon()
{
    return readImages(property(QStringLiteral("IconPixmap")).value<QDBusArgument>());
}

bool TrayItem::connectSignal(const QString &name, QObject *receiver, const char *slot)
{
    return m_bus.connect(QStringLiteral("tray reader")).connect(m_service, ItemPath, ItemInterface, name, receiver, slot);
}

QList<TrayItem::MenuEntry> TrayItem::menu()
{
    QDBusMessage getLayout = QDBusMessage::createMethodCall(m_service, menuPath(), MenuInterface, QStringLiteral("GetLayout"));
    // Parent 0 is the root, depth -1 asks for all levels, and an empty name list asks for all
    // properties.
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage reply = ask(getLayout);
    QList<MenuEntry> entries;
    // A good reply holds the layout's revision and then the layout; with any other number of
    // arguments the list stays empty.
    if (reply.arguments().size() == 2)
        readLayout(reply.arguments().at(1).value<QDBusArgument>(), entries);
    return entries;
}

QStringList TrayItem::shownLabels()
{
    QStringList shown;
    for (const MenuEntry &entry : menu())
        shown.append(entry.separator ? QStringLiteral("-") : entry.label);
    return shown;
}

bool TrayItem::choose(const QString &label)
{
    const QList<MenuEntry> entries = menu();
    // With duplicate labels the first entry in menu order is taken.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const MenuEntry &e) { return e.label == label; });
    if (entry == entries.cend())
        return false;
    QDBusMessage event = QDBusMessage::createMethodCall(m_service, menuPath(), MenuInterface, QStringLiteral("Event"));
    // The arguments are id, event name, event data and timestamp; the timestamp must go out as
    // unsigned, hence 0u.
    event << entry->id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    // An error reply or a timeout also gives false, so true means the item answered the click.
    return ask(event).type() == QDBusMessage::ReplyMessage;
}

} // namespace SereluxTest
