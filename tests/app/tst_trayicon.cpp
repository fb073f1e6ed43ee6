#include "IsolatedHome.h"
#include "PrivateBus.h"
#include "SrQmlRegistrations.h"
#include "TrayHost.h"
#include "XEnvironment.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// The timer's statuses, as its controller numbers them.
enum TimerStatus { Ready, Start, Pause, FinalSec, Rest };

// An image as the item publishes it: ARGB32, each pixel in network byte order.
struct ItemImage
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    bool operator==(const ItemImage &other) const = default;
};

// What a tray host shows of the item: the icon (its images, one per size) and the tool tip.
struct Appearance
{
    QList<ItemImage> icon;
    QString toolTip;

    bool operator==(const Appearance &other) const = default;
};

// An image array, a(iiay).
QList<ItemImage> readImages(const QDBusArgument &argument)
{
    QList<ItemImage> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        ItemImage image;
        argument.beginStructure();
        argument >> image.width >> image.height >> image.pixels;
        argument.endStructure();
        images.append(image);
    }
    argument.endArray();
    return images;
}

// A shipped image in the item's form. It goes through a pixmap, as the icon holds it, so
// that half-transparent pixels take the same rounding.
ItemImage shippedImage(const QString &name)
{
    const QImage image = QPixmap(QStringLiteral(":/image/png/") + name).toImage().convertToFormat(QImage::Format_ARGB32);
    ItemImage shipped{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 pixel = qToBigEndian(line[x]);
            shipped.pixels.append(reinterpret_cast<const char *>(&pixel), sizeof pixel);
        }
    }
    return shipped;
}

// Counts the item's announcements of a new icon and a new tool tip: a host reads them
// again only then.
class ItemAnnouncements : public QObject
{
    Q_OBJECT

public:
    int newIcons = 0;
    int newToolTips = 0;

public Q_SLOTS:
    void newIcon() { ++newIcons; }
    void newToolTip() { ++newToolTips; }
};

struct MenuEntry
{
    int id = 0;
    QString label;
    bool separator = false;
};

// One node of a menu layout, (ia{sv}av), with the visible entries under it in order.
void readLayout(const QDBusArgument &argument, QList<MenuEntry> &entries)
{
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    argument.beginArray();
    QList<QDBusArgument> children;
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        children.append(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    if (id != 0 && properties.value(QStringLiteral("visible"), true).toBool()) {
        entries.append({id, properties.value(QStringLiteral("label")).toString(),
                        properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")});
    }
    for (const QDBusArgument &child : std::as_const(children))
        readLayout(child, entries);
}

} // namespace

// The tray icon as a desktop's tray host sees it over D-Bus: it registers with the host,
// its tool tip and menu follow the timer, and choosing an entry works the timer.
class tst_TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit tst_TrayIcon(SereluxTest::PrivateBus &bus)
        : m_bus(bus)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void menuFollowsTheTimer();
    void iconAndToolTipFollowTheStatus_data();
    void iconAndToolTipFollowTheStatus();

private:
    // Sends the call as a tray host would, from a connection of its own, and lets the
    // item, which lives on this thread, answer while waiting.
    QDBusMessage ask(const QDBusMessage &call);
    QVariant itemProperty(const QString &name);
    QList<MenuEntry> menu();
    QString toolTipTitle();
    Appearance appearance();
    void choose(const QString &label);

    SereluxTest::PrivateBus &m_bus;
    std::unique_ptr<SereluxTest::TrayHost> m_host;
    QQmlEngine *m_engine = nullptr;
    QObject *m_tray = nullptr;
    QObject *m_controller = nullptr;
};

void tst_TrayIcon::initTestCase()
{
    m_host = std::make_unique<SereluxTest::TrayHost>(m_bus);
    QVERIFY(m_host->isRunning());
    m_engine = new QQmlEngine(this);
    QVariantMap launchOptions;
    setUpSereluxQmlEngine(m_engine, launchOptions);
    QQmlComponent component(m_engine);
    component.setData("import QtQml\n"
                      "import Serelo 1.0\n"
                      "import Serelo.Common 1.0\n"
                      "SereloSystemTrayIcon { property QtObject controller: SereloController }\n",
                      QUrl(QStringLiteral("qrc:/qml/Serelo/TrayIconTest.qml")));
    m_tray = component.create();
    QVERIFY2(m_tray, qPrintable(component.errorString()));
    m_controller = m_tray->property("controller").value<QObject *>();
    QVERIFY(m_controller);
    QTRY_COMPARE_WITH_TIMEOUT(m_host->registeredItems(), 1, 10000);
}

void tst_TrayIcon::cleanupTestCase()
{
    delete m_tray;
    delete m_engine;
    m_host.reset();
}

QDBusMessage tst_TrayIcon::ask(const QDBusMessage &call)
{
    QDBusPendingCall pending = m_bus.connect(QStringLiteral("tray reader")).asyncCall(call);
    const bool answered = QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000);
    return answered ? pending.reply() : QDBusMessage();
}

QVariant tst_TrayIcon::itemProperty(const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(m_host->lastItem(), ItemPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << ItemInterface << name;
    const QDBusMessage reply = ask(get);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

// The tool tip is (sa(iiay)ss): icon name, icon images, title, text.
QString tst_TrayIcon::toolTipTitle()
{
    const QDBusArgument toolTip = itemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName;
    QString title;
    toolTip.beginStructure();
    toolTip >> iconName;
    readImages(toolTip);
    toolTip >> title;
    return title;
}

// Qt names no icon here (no theme icon, no host that wants files): the images carry it.
Appearance tst_TrayIcon::appearance()
{
    return {readImages(itemProperty(QStringLiteral("IconPixmap")).value<QDBusArgument>()), toolTipTitle()};
}

QList<MenuEntry> tst_TrayIcon::menu()
{
    const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage getLayout =
        QDBusMessage::createMethodCall(m_host->lastItem(), menuPath, MenuInterface, QStringLiteral("GetLayout"));
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage reply = ask(getLayout);
    QList<MenuEntry> entries;
    if (reply.arguments().size() == 2)
        readLayout(reply.arguments().at(1).value<QDBusArgument>(), entries);
    return entries;
}

void tst_TrayIcon::choose(const QString &label)
{
    const QList<MenuEntry> entries = menu();
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const MenuEntry &e) { return e.label == label; });
    QVERIFY2(entry != entries.cend(), qPrintable(label));
    const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage event = QDBusMessage::createMethodCall(m_host->lastItem(), menuPath, MenuInterface, QStringLiteral("Event"));
    event << entry->id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    ask(event);
}

void tst_TrayIcon::menuFollowsTheTimer()
{
    const auto labels = [this] {
        QStringList shown;
        for (const MenuEntry &entry : menu())
            shown.append(entry.separator ? QStringLiteral("-") : entry.label);
        return shown;
    };
    QTRY_COMPARE(labels(), (QStringList{"Start timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QCOMPARE(toolTipTitle(), QStringLiteral("Serelux"));

    choose(QStringLiteral("Start timer"));
    QTRY_COMPARE(m_controller->property("isRunning").toBool(), true);
    QTRY_COMPARE(labels(), (QStringList{"Pause timer", "Cancel timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QTRY_VERIFY(toolTipTitle().startsWith(QStringLiteral("Serelux\nSerelux timer is running\n\nCountdown time ")));

    choose(QStringLiteral("Cancel timer"));
    QTRY_COMPARE(m_controller->property("isRunning").toBool(), false);
}

void tst_TrayIcon::iconAndToolTipFollowTheStatus_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("toolTip");

    // Each status reached from one that looks different.
    const QString countdown = QStringLiteral("Serelux\nSerelux timer is running\n\nCountdown time 25:00");
    const QString idle = QStringLiteral("Serelux");
    QTest::newRow("ready") << int(Start) << int(Ready) << "serelux_nor.png" << idle;
    QTest::newRow("running") << int(Ready) << int(Start) << "serelux_play.png" << countdown;
    QTest::newRow("paused") << int(Start) << int(Pause) << "serelux_pause.png" << idle;
    QTest::newRow("final seconds") << int(Start) << int(FinalSec) << "serelux_nor.png" << countdown;
    QTest::newRow("break") << int(FinalSec) << int(Rest) << "serelux_nor.png" << idle;
}

// What the host shows is the status's own image and text, and the host hears of each
// change. The status is set as such: a running tick would move the tool tip's time.
void tst_TrayIcon::iconAndToolTipFollowTheStatus()
{
    QFETCH(int, from);
    QFETCH(int, status);
    QFETCH(QString, image);
    QFETCH(QString, toolTip);

    m_controller->setProperty("countDownTime", 1500000);
    m_controller->setProperty("status", from);
    ItemAnnouncements announced;
    QDBusConnection reader = m_bus.connect(QStringLiteral("tray reader"));
    for (const auto &[name, slot] : {std::pair{"NewIcon", SLOT(newIcon())}, std::pair{"NewToolTip", SLOT(newToolTip())}})
        QVERIFY(reader.connect(m_host->lastItem(), ItemPath, ItemInterface, QLatin1String(name), &announced, slot));
    // This answer comes after the bus has taken the subscription and after the item's
    // announcements of the step to `from`, which are then let pass.
    const Appearance before = appearance();
    QCoreApplication::processEvents();
    announced.newIcons = 0;
    announced.newToolTips = 0;

    m_controller->setProperty("status", status);

    const ItemImage shipped = shippedImage(image);
    QVERIFY(!shipped.pixels.isEmpty());
    QTRY_COMPARE(appearance().toolTip, toolTip);
    const Appearance after = appearance();
    // Qt adds scaled copies for small panels; the image at its own size is the shipped one.
    QVERIFY2(after.icon.contains(shipped), qPrintable(image));
    if (after.icon != before.icon)
        QTRY_VERIFY(announced.newIcons > 0);
    if (after.toolTip != before.toolTip)
        QTRY_VERIFY(announced.newToolTips > 0);
    QVERIFY(after != before);

    m_controller->setProperty("status", Ready);
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    // The tray looks for its host on the session bus once, when the first item is made:
    // the test's own bus must be the session bus before the application starts.
    QTemporaryDir busFolder;
    auto bus = std::make_unique<SereluxTest::PrivateBus>(busFolder.path());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
    XEnvironment::initialize(QStringLiteral("tst_trayicon"), QStringLiteral("tst_trayicon"), QStringLiteral("1.2.13.0"));
    QApplication app(argc, argv);
    registerSereluxQmlTypes();
    int result = 0;
    {
        tst_TrayIcon test(*bus);
        result = QTest::qExec(&test, argc, argv);
    }
    // Its connections close while the application still runs.
    bus.reset();
    return result;
}

#include "tst_trayicon.moc"
