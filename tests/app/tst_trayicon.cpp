#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "PrivateBus.h"
#include "SrQmlRegistrations.h"
#include "TrayHost.h"
#include "TrayItem.h"
#include "XEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The timer's statuses, as its controller numbers them.
enum TimerStatus { Ready, Start, Pause, FinalSec, Rest };

// What a tray host shows of the item: the icon (its images, one per size) and the tool tip.
struct Appearance
{
    QList<SereluxTest::TrayItem::Image> icon;
    QString toolTip;

    bool operator==(const Appearance &other) const = default;
};

Appearance appearanceOf(SereluxTest::TrayItem &item)
{
    return {item.icon(), item.toolTipTitle()};
}

// A shipped image in the item's form. It goes through a pixmap, as the icon holds it, so
// that half-transparent pixels take the same rounding.
SereluxTest::TrayItem::Image shippedImage(const QString &name)
{
    const QImage image = QPixmap(QStringLiteral(":/image/png/") + name).toImage().convertToFormat(QImage::Format_ARGB32);
    SereluxTest::TrayItem::Image shipped{image.width(), image.height(), {}};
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

// Counts the requests for one text and, once switched on, answers them with another.
class CountingTranslator : public QTranslator
{
public:
    explicit CountingTranslator(QByteArray source, QString translation)
        : m_source(std::move(source))
        , m_translation(std::move(translation))
    {
    }

    int requests = 0;
    bool translating = false;

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (m_source != sourceText)
            return {};
        ++const_cast<CountingTranslator *>(this)->requests;
        return translating ? m_translation : QString();
    }

private:
    const QByteArray m_source;
    const QString m_translation;
};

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
    void toolTipTranslatesOnlyForANewLanguage();

private:
    SereluxTest::PrivateBus &m_bus;
    std::unique_ptr<SereluxTest::TrayHost> m_host;
    QQmlEngine *m_engine = nullptr;
    QObject *m_tray = nullptr;
    QObject *m_controller = nullptr;
};

void tst_TrayIcon::initTestCase()
{
    GuiThreadTestLog::install();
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

void tst_TrayIcon::menuFollowsTheTimer()
{
    SereluxTest::TrayItem item(m_bus, m_host->lastItem());
    QTRY_COMPARE(item.shownLabels(), (QStringList{"Start timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QCOMPARE(item.toolTipTitle(), QStringLiteral("Serelux"));

    QVERIFY(item.choose(QStringLiteral("Start timer")));
    QTRY_COMPARE(m_controller->property("isRunning").toBool(), true);
    QTRY_COMPARE(item.shownLabels(), (QStringList{"Pause timer", "Cancel timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QTRY_VERIFY(item.toolTipTitle().startsWith(QStringLiteral("Serelux\nSerelux timer is running\n\nCountdown time ")));

    QVERIFY(item.choose(QStringLiteral("Cancel timer")));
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
    SereluxTest::TrayItem item(m_bus, m_host->lastItem());
    ItemAnnouncements announced;
    QVERIFY(item.connectSignal(QStringLiteral("NewIcon"), &announced, SLOT(newIcon())));
    QVERIFY(item.connectSignal(QStringLiteral("NewToolTip"), &announced, SLOT(newToolTip())));
    // This answer comes after the bus has taken the subscription and after the item's
    // announcements of the step to `from`, which are then let pass.
    const Appearance before = appearanceOf(item);
    QCoreApplication::processEvents();
    announced.newIcons = 0;
    announced.newToolTips = 0;

    m_controller->setProperty("status", status);

    const SereluxTest::TrayItem::Image shipped = shippedImage(image);
    QVERIFY(!shipped.pixels.isEmpty());
    QTRY_COMPARE(item.toolTipTitle(), toolTip);
    const Appearance after = appearanceOf(item);
    // Qt adds scaled copies for small panels; the image at its own size is the shipped one.
    QVERIFY2(after.icon.contains(shipped), qPrintable(image));
    if (after.icon != before.icon)
        QTRY_VERIFY(announced.newIcons > 0);
    if (after.toolTip != before.toolTip)
        QTRY_VERIFY(announced.newToolTips > 0);
    QVERIFY(after != before);

    m_controller->setProperty("status", Ready);
}

// The tool tip follows the countdown each second; its fixed texts are translated again
// only when the language changes, not with each second.
void tst_TrayIcon::toolTipTranslatesOnlyForANewLanguage()
{
    CountingTranslator translator("Countdown time", QStringLiteral("Time left"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_controller->setProperty("countDownTime", 1500000);
    m_controller->setProperty("status", Start);
    const int requestsBefore = translator.requests;

    for (int remaining : {1499000, 1498000, 1497000})
        m_controller->setProperty("countDownTime", remaining);

    QCOMPARE(m_tray->property("tooltip").toString(),
             QStringLiteral("Serelux\nSerelux timer is running\n\nCountdown time 24:57"));
    QCOMPARE(translator.requests, requestsBefore);

    translator.translating = true;
    m_engine->retranslate();
    QCOMPARE(m_tray->property("tooltip").toString(), QStringLiteral("Serelux\nSerelux timer is running\n\nTime left 24:57"));

    QCoreApplication::removeTranslator(&translator);
    m_engine->retranslate();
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
