/*
 * Tests the tray icon and its menu against a tray host on a private D-Bus session bus. main()
 * starts that bus and names it in the environment before the application exists, and
 * initTestCase() puts the host on it. The menu tests hand SereloMenuItem objects to the tray, emit
 * aboutToShow() as opening the menu would, and compare the resulting QMenu with the expected
 * entries. Bus, host and application depend on one another, so the order in which they are created
 * and destroyed matters.
 */
#include "PrivateBus.h"
#include "TrayHost.h"
#include "SereloMacSystemTray.h"
#include "SereloMenuItem.h"
#include "SereloMenuItemList.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Plain values that can be copied into a data table; menuBuiltFromItems() makes the real menu
// items from them.
struct Entry
{
    QString text;
    SereloMenuItem::SereloMenuItemType type;
    bool visible;
    int signalIndex;
};

// How the menu shows its entries: "-" for a separator, else "text=index".
QStringList shown(const QMenu *menu)
{
    // The signal index travels in the action's data, so an entry "Open" with index 1 reads
    // "Open=1". A separator's index is left out.
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        entries.append(action->isSeparator() ? QStringLiteral("-")
                                             : action->text() + QLatin1Char('=') + action->data().toString());
    }
    return entries;
}

} // namespace

// QtTest passes table columns through the meta-type system, which has to know this list type. The
// macro must stand outside a namespace.
Q_DECLARE_METATYPE(QList<Entry>)

class SystemTrayTest : public QObject
{
    Q_OBJECT

public:
    explicit SystemTrayTest(SereluxTest::PrivateBus &bus)
        : m_bus(bus)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shownWhereATrayHostExists();
    void menuBuiltFromItems_data();
    void menuBuiltFromItems();
    void menuRefreshedBeforeItOpens();
    void chosenEntryReportsItsIndex();
    void menuHoldsCopies();
    void toolTipSignalsOnlyChanges();
    void startsWithTheShippedImages();

private:
    // Owned by main(), which destroys the bus only after this object is gone.
    SereluxTest::PrivateBus &m_bus;
    std::unique_ptr<SereluxTest::TrayHost> m_host;
};

void SystemTrayTest::initTestCase()
{
    // If a check in initTestCase() fails, QtTest runs none of the test functions, so they can take
    // the bus and the host for granted.
    QVERIFY(m_bus.isRunning());
    m_host = std::make_unique<SereluxTest::TrayHost>(m_bus);
    QVERIFY(m_host->isRunning());
}

void SystemTrayTest::cleanupTestCase()
{
    // The host goes here, while the bus it is connected to is still running.
    m_host.reset();
}

void SystemTrayTest::shownWhereATrayHostExists()
{
    SereloMacSystemTray tray;
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    // The test does not call show(): the tray makes itself visible when constructed.
    QVERIFY(tray.isVisible());
    // Registration travels over the bus and arrives later, so it is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(m_host->registeredItems(), 1, 10000);
}

void SystemTrayTest::menuBuiltFromItems_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QStringList>("menu");

    using Type = SereloMenuItem::SereloMenuItemType;
    // Hidden entries leave no trace, not even a separator. A shared index does not merge entries:
    // two buttons with index 3 stay two lines.
    QTest::newRow("empty") << QList<Entry>{} << QStringList{};
    QTest::newRow("all hidden") << QList<Entry>{{"Open", Type::Button, false, 1}, {"", Type::Separator, false, -1}}
                                << QStringList{};
    QTest::newRow("buttons and separator")
        << QList<Entry>{{"Open", Type::Button, true, 1}, {"", Type::Separator, true, -1}, {"Quit", Type::Button, true, 2}}
        << QStringList{"Open=1", "-", "Quit=2"};
    QTest::newRow("submenu is a plain entry") << QList<Entry>{{"More", Type::SubMenu, true, 7}}
                                              << QStringList{"More=7"};
    QTest::newRow("hidden entry skipped")
        << QList<Entry>{{"Open", Type::Button, true, 1}, {"Debug", Type::Button, false, 9}} << QStringList{"Open=1"};
    QTest::newRow("shared index") << QList<Entry>{{"A", Type::Button, true, 3}, {"B", Type::Button, true, 3}}
                                  << QStringList{"A=3", "B=3"};
}

void SystemTrayTest::menuBuiltFromItems()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, menu);

    SereloMacSystemTray tray;
    for (const Entry &entry : entries) {
        // Each item lives for one pass of the loop, so the tray cannot rely on the pointer it was
        // given.
        SereloMenuItem item;
        item.setText(entry.text);
        item.setType(entry.type);
        item.setVisible(entry.visible);
        item.setSignalIndex(entry.signalIndex);
        tray.appendMenuItem(&item);
    }
    // Emitting the signal by hand gives the tray its cue to fill the menu without opening a popup.
    Q_EMIT tray.contextMenu()->aboutToShow();

    QCOMPARE(shown(tray.contextMenu()), menu);
}

void SystemTrayTest::menuRefreshedBeforeItOpens()
{
    SereloMacSystemTray tray;
    SereloMenuItem stale;
    stale.setText(QStringLiteral("Stale"));
    tray.appendMenuItem(&stale);
    Q_EMIT tray.contextMenu()->aboutToShow();

    // What QML does when asked: the menu it describes now.
    connect(&tray, &SereloMacSystemTray::updateMenuReqest, &tray, [&tray] {
        SereloMenuItem fresh;
        fresh.setText(QStringLiteral("Fresh"));
        fresh.setSignalIndex(4);
        tray.resetMenu();
        tray.appendMenuItem(&fresh);
    });
    // The handler runs inside this emit, and the tray has to ask for the new description before it
    // fills the menu. Otherwise "Stale" would still be shown.
    Q_EMIT tray.contextMenu()->aboutToShow();

    QCOMPARE(shown(tray.contextMenu()), QStringList{QStringLiteral("Fresh=4")});
}

void SystemTrayTest::chosenEntryReportsItsIndex()
{
    SereloMacSystemTray tray;
    SereloMenuItem item;
    item.setText(QStringLiteral("Quit"));
    item.setSignalIndex(5);
    tray.appendMenuItem(&item);
    Q_EMIT tray.contextMenu()->aboutToShow();
    QSignalSpy execute(&tray, &SereloMacSystemTray::execute);

    // The actions exist because aboutToShow() was emitted above; constFirst() needs a menu that is
    // not empty.
    tray.contextMenu()->actions().constFirst()->trigger();

    QCOMPARE(execute.size(), 1);
    QCOMPARE(execute.constFirst().constFirst().toInt(), 5);
}

void SystemTrayTest::menuHoldsCopies()
{
    SereloMacSystemTray tray;
    SereloMenuItem item;
    item.setText(QStringLiteral("Open"));
    tray.appendMenuItem(&item);
    item.setText(QStringLiteral("Changed"));

    QCOMPARE(tray.menu()->count(), 1);
    QVERIFY(tray.menu()->at(0) != &item);
    QCOMPARE(tray.menu()->at(0)->text(), QStringLiteral("Open"));
    // The list is the parent of its copies, so they are deleted together with it.
    QCOMPARE(tray.menu()->at(0)->parent(), tray.menu());
}

void SystemTrayTest::toolTipSignalsOnlyChanges()
{
    SereloMacSystemTray tray;
    QSignalSpy changed(&tray, &SereloMacSystemTray::toolTipChanged);
    QCOMPARE(tray.toolTip(), QStringLiteral("Serelux"));

    tray.setToolTip(QStringLiteral("Serelux"));
    // The tooltip already has this text, so setting it again must stay silent.
    QVERIFY(changed.isEmpty());
    tray.setToolTip(QStringLiteral("Break in 5 minutes"));
    QCOMPARE(changed.size(), 1);
    // Asks the base class explicitly, because the text has to reach the icon itself and not just
    // the tray's own property.
    QCOMPARE(tray.QSystemTrayIcon::toolTip(), QStringLiteral("Break in 5 minutes"));
}

void SystemTrayTest::startsWithTheShippedImages()
{
    SereloMacSystemTray tray;
    QVERIFY(!tray.QSystemTrayIcon::icon().isNull());
    // The window icon is read through the ICO image plug-in, so this also checks its format.
    QVERIFY(!QIcon(QStringLiteral(":/image/serelux.ico")).pixmap(32).isNull());
}

int main(int argc, char **argv)
{
    // The tray looks for its host on the session bus once, when the first item is made:
    // the test's own bus must be the session bus before the application starts.
    QTemporaryDir busFolder;
    // Held by pointer so that the bus can be stopped while the application still exists.
    auto bus = std::make_unique<SereluxTest::PrivateBus>(busFolder.path());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
    QApplication app(argc, argv);
    int result = 0;
    {
        // The inner block ends the test object, which refers to the bus, before the bus is
        // released.
        SystemTrayTest test(*bus);
        result = QTest::qExec(&test, argc, argv);
    }
    // Its connections close while the application still runs.
    bus.reset();
    return result;
}
#include "tst_systemtray.moc"
