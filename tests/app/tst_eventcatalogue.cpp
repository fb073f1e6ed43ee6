/*
 * Checks the texts and property maps that the event catalogue makes for usage events. Two
 * simulated monitors, one of the maker's own and one of another maker, are started once and shared
 * by the whole run, and a null pointer stands for no monitor. Each row of the property test stores
 * a function that builds an event; it runs later, when the row's monitor is looked up and passed
 * in. The results are compared as complete maps, so an additional key is as much a failure as a
 * missing one.
 */
#include "GuiThreadTestLog.h"
#include "SereloDataCollection.h"
#include "SimulatedDisplays.h"
#include "SrEventCatalogue.h"
#include "SrMonitorModel.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using Dc = SereloDataCollection;
namespace Catalogue = SrEventCatalogue;

namespace {

// The monitor that is current while an event is made.
enum Current { NoMonitor, MakersMonitor, OtherMakersMonitor };

using Build = std::function<QVariantMap(const SrMonitorModel *current)>;
using Conversion = QString (*)(const QString &);

// What the events say about each current monitor.
QVariantMap monitorInformation(Current current)
{
    // The other maker's monitor still reports its dimension5 value, but its dimension6 is
    // "Unknown". Without a monitor both are "Unknown", never absent.
    switch (current) {
    case MakersMonitor:
        return {{QStringLiteral("dimension5"), QStringLiteral("CVE27SX00451")},
                {QStringLiteral("dimension6"), QStringLiteral("E27SX")}};
    case OtherMakersMonitor:
        return {{QStringLiteral("dimension5"), QStringLiteral("NX24F7731")},
                {QStringLiteral("dimension6"), QStringLiteral("Unknown")}};
    case NoMonitor:
        break;
    }
    return {{QStringLiteral("dimension5"), QStringLiteral("Unknown")},
            {QStringLiteral("dimension6"), QStringLiteral("Unknown")}};
}

QVariantMap withMonitor(Current current, QVariantMap props)
{
    // Works on its own copy of the map. Existing entries for dimension5 or dimension6 would be
    // overwritten by those of the monitor.
    props.insert(monitorInformation(current));
    return props;
}

// The maker's monitor shows its start-up mode; no other has a mode to name.
QString colorModeOf(Current current)
{
    // The fallback is the word "null" as text, not a null value.
    return current == MakersMonitor ? QStringLiteral("Standard") : QStringLiteral("null");
}

} // namespace

// Function types need the declaration as well, since the rows store callables in their columns.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Conversion)

class tst_EventCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void texts_data();
    void texts();
    void conversions_data();
    void conversions();
    void properties_data();
    void properties();

private:
    const SrMonitorModel *monitor(Current current) const;

    // Declared before the models that are plugged into it, so that it would be destroyed after
    // them.
    std::unique_ptr<SereluxTest::SimulatedDisplays> m_displays;
    std::unique_ptr<SrMonitorModel> m_makers;
    std::unique_ptr<SrMonitorModel> m_otherMakers;
};

// Sets up the state all rows depend on. The monitors start up in the background, so each step
// waits until the model shows the result; otherwise the first rows could see a model without a
// colour mode.
void tst_EventCatalogue::initTestCase()
{
    GuiThreadTestLog::install();
    m_displays = std::make_unique<SereluxTest::SimulatedDisplays>();
    m_otherMakers = std::make_unique<SrMonitorModel>(
        nullptr, m_displays->plug(QStringLiteral("othermaker"), QStringLiteral("Device 1")));
    m_makers = std::make_unique<SrMonitorModel>(nullptr,
                                                m_displays->plug(QStringLiteral("sensors"), QStringLiteral("E27SX")));
    // The maker's monitor is ready for the tests once it has a colour mode. The other one is only
    // asked whether it has started, as the events name no mode for it.
    QTRY_VERIFY_WITH_TIMEOUT(m_makers->colorMode(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_otherMakers->isStartedUp(), 30000);
    // Lumidapt on, so brightness events of the maker's monitor say so.
    m_makers->setDisplayLDOn(true);
    // The switch is not expected to take effect at once. Without this wait, the brightness row
    // that expects "on" could still find it off.
    QTRY_VERIFY_WITH_TIMEOUT(m_makers->displayLDOn(), 30000);
}

// The models go before the simulated displays whose monitors they were made from.
void tst_EventCatalogue::cleanupTestCase()
{
    m_makers.reset();
    m_otherMakers.reset();
    m_displays.reset();
}

// Returns a borrowed pointer; the test object keeps ownership. Null is a regular argument for the
// catalogue's functions, which must then report "Unknown".
const SrMonitorModel *tst_EventCatalogue::monitor(Current current) const
{
    switch (current) {
    case MakersMonitor:
        return m_makers.get();
    case OtherMakersMonitor:
        return m_otherMakers.get();
    case NoMonitor:
        break;
    }
    return nullptr;
}

// Categories and actions share these columns, and isCategory chooses the function to ask. Values
// outside a table give an empty text, which the rows check on both sides of each range.
void tst_EventCatalogue::texts_data()
{
    QTest::addColumn<bool>("isCategory");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("category below the table") << true << -1 << QString();
    QTest::newRow("first category") << true << int(Dc::A_APP_LAUNCH) << QStringLiteral("app_launch");
    QTest::newRow("last category") << true << int(Dc::A_SERELO_REPORT) << QStringLiteral("serelo_report");
    // Written as a plain number, like the 60 for actions below. A new enumerator with that value
    // and a text of its own would make the row fail, so the limit has to move with the table.
    QTest::newRow("category above the table") << true << 9 << QString();
    QTest::newRow("action below the table") << false << -1 << QString();
    QTest::newRow("first action") << false << int(Dc::APP_LAUNCH_START) << QStringLiteral("app_launch_start");
    QTest::newRow("action in the middle") << false << int(Dc::FORCEBREAK_TIME_SETTING)
                                          << QStringLiteral("forcebreak_time_setting");
    // The enumerators' spellings are not the texts'.
    QTest::newRow("blue-light click") << false << int(Dc::BLUELIGHTPROCTION_CLICK)
                                      << QStringLiteral("bluelightprotection_click");
    QTest::newRow("breaks click") << false << int(Dc::ACHIEVEMENTRATOFBREAKS_CLICK)
                                  << QStringLiteral("achievementrateofbreaks_click");
    QTest::newRow("disk space") << false << int(Dc::INSUFFICIENT_DISK_SPACE)
                                << QStringLiteral("insufficient_disk_space");
    QTest::newRow("last action") << false << int(Dc::DISTANCE_REMINDER_TRYNOW)
                                 << QStringLiteral("distance_reminder_trynow");
    QTest::newRow("action above the table") << false << 60 << QString();
}

void tst_EventCatalogue::texts()
{
    QFETCH(bool, isCategory);
    QFETCH(int, value);
    QFETCH(QString, text);

    QCOMPARE(isCategory ? Catalogue::getEventCategory(value) : Catalogue::getEventAction(value), text);
}

// Each row names the function to call, so four conversions share one test. They have one rule in
// common: a value they know becomes a word, and anything else comes back unchanged.
void tst_EventCatalogue::conversions_data()
{
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("text");

    QTest::newRow("loop off") << &Catalogue::getLoopMode << QStringLiteral("0") << QStringLiteral("repeat, off");
    QTest::newRow("loop twice") << &Catalogue::getLoopMode << QStringLiteral("2") << QStringLiteral("repeat, 2");
    // The negative value has a meaning of its own here and is not treated as out of range.
    QTest::newRow("loop forever") << &Catalogue::getLoopMode << QStringLiteral("-1")
                                  << QStringLiteral("repeat, continuously");
    // 3 has no wording for loops, so the number itself is reported.
    QTest::newRow("loop without a text") << &Catalogue::getLoopMode << QStringLiteral("3") << QStringLiteral("3");
    QTest::newRow("break reminder") << &Catalogue::getSereloMode << QStringLiteral("0")
                                    << QStringLiteral("breakreminder");
    QTest::newRow("forced break") << &Catalogue::getSereloMode << QStringLiteral("1") << QStringLiteral("forcebreak");
    QTest::newRow("lock screen") << &Catalogue::getSereloMode << QStringLiteral("2") << QStringLiteral("lockscreen");
    QTest::newRow("mode not a number") << &Catalogue::getSereloMode << QStringLiteral("lock")
                                       << QStringLiteral("lock");
    // Only decimal digits count. Read as hexadecimal, this would be 1 and come out as
    // "forcebreak".
    QTest::newRow("mode not decimal") << &Catalogue::getSereloMode << QStringLiteral("0x1") << QStringLiteral("0x1");
    QTest::newRow("reminder sound") << &Catalogue::getSoundNoti << QStringLiteral("0") << QStringLiteral("remind");
    QTest::newRow("countdown sound") << &Catalogue::getSoundNoti << QStringLiteral("1")
                                     << QStringLiteral("countdown");
    QTest::newRow("theme Tobble") << &Catalogue::getTheme << QStringLiteral("0") << QStringLiteral("tobble");
    QTest::newRow("theme dark") << &Catalogue::getTheme << QStringLiteral("1") << QStringLiteral("dark");
    // A missing theme must not be read as 0, which would report "tobble".
    QTest::newRow("no theme") << &Catalogue::getTheme << QString() << QString();
}

void tst_EventCatalogue::conversions()
{
    QFETCH(Conversion, conversion);
    QFETCH(QString, argument);
    QFETCH(QString, text);

    QCOMPARE(conversion(argument), text);
}

// The rows describe events without making them, because the monitor is chosen only when a row
// runs. Arguments such as "x" are placed where the catalogue should ignore a value; if one is
// passed on, it shows up in the compared map.
void tst_EventCatalogue::properties_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("current");
    QTest::addColumn<QVariantMap>("expected");

    const QString n = QStringLiteral("e_n");
    const QString v = QStringLiteral("e_v");
    const QString d7 = QStringLiteral("dimension7");
    const QString d8 = QStringLiteral("dimension8");
    const QString d9 = QStringLiteral("dimension9");
    const QString d10 = QStringLiteral("dimension10");
    const QString d11 = QStringLiteral("dimension11");

    // Connections.
    const auto connection = [this](int action, const QString &name = {}) -> Build {
        // Action and name are copied because the function outlives this call. The models are
        // reached through this, so their pointers are read when the row runs.
        return [this, action, name](const SrMonitorModel *current) {
            // The other maker's monitor is listed first, which fixes the order of the names in the
            // row for detected devices.
            return Catalogue::connectionProperties(action, name, current, {m_otherMakers.get(), m_makers.get()});
        };
    };
    // Every name is followed by a comma and a space, the last one included, and an unknown monitor
    // still takes a place. Two devices give "Unknown, E27SX, " and a count of 2. The current
    // monitor itself is not described.
    QTest::newRow("detected devices") << connection(Dc::DETECTED_DEVICE) << int(MakersMonitor)
                                      << QVariantMap{{d7, QStringLiteral("Unknown, E27SX, ")}, {d11, 2}};
    // With no devices both keys are still present, as an empty text and a count of 0. The lambda
    // is wrapped in Build because the column expects exactly that type.
    QTest::newRow("detected nothing")
        << Build([](const SrMonitorModel *current) {
               return Catalogue::connectionProperties(Dc::DETECTED_DEVICE, {}, current, {});
           })
        << int(NoMonitor) << QVariantMap{{d7, QString()}, {d11, 0}};
    // This action carries the two monitor entries and nothing else.
    QTest::newRow("connection start") << connection(Dc::CONNECTION_START) << int(MakersMonitor)
                                      << monitorInformation(MakersMonitor);
    QTest::newRow("select device") << connection(Dc::SELECT_DEVICE_BUTTON) << int(NoMonitor)
                                   << monitorInformation(NoMonitor);
    // The name goes into e_n with a value of 0. Although a monitor is current, its entries are
    // left out.
    QTest::newRow("device not found") << connection(Dc::DEVICE_NOT_FOUND, QStringLiteral("HDMI")) << int(MakersMonitor)
                                      << QVariantMap{{n, QStringLiteral("HDMI")}, {v, 0}};
    // Some actions say everything by themselves and have an empty map, even with a monitor
    // present.
    QTest::newRow("connection refresh") << connection(Dc::CONNECTION_REFRESH) << int(MakersMonitor) << QVariantMap();

    // The function takes just the current monitor, so it fits Build without a wrapper.
    QTest::newRow("window") << Build(&Catalogue::windowProperties) << int(OtherMakersMonitor)
                            << monitorInformation(OtherMakersMonitor);

    // Monitor features.
    const auto feature = [](int action, const QString &name = {}, int value = 0) -> Build {
        // Everything is captured by copy, as the returned function is called long after the
        // arguments are gone.
        return [=](const SrMonitorModel *current) {
            return Catalogue::monitorProperties(action, name, value, current);
        };
    };
    QTest::newRow("colour mode") << feature(Dc::COLOR_MODE) << int(MakersMonitor)
                                 << withMonitor(MakersMonitor, {{d8, colorModeOf(MakersMonitor)}});
    QTest::newRow("colour mode, other maker")
        << feature(Dc::COLOR_MODE) << int(OtherMakersMonitor)
        << withMonitor(OtherMakersMonitor, {{d8, colorModeOf(OtherMakersMonitor)}});
    // The level goes into e_v. There is no e_n, since this action has no name to report.
    QTest::newRow("low blue light") << feature(Dc::LOW_BLUE_LIGHT, {}, 3) << int(MakersMonitor)
                                    << withMonitor(MakersMonitor, {{d8, colorModeOf(MakersMonitor)}, {v, 3}});
    // The state is sent as the name, so e_v is a plain 0.
    QTest::newRow("lumidapt") << feature(Dc::LD, QStringLiteral("on")) << int(MakersMonitor)
                              << withMonitor(MakersMonitor,
                                             {{d8, colorModeOf(MakersMonitor)}, {n, QStringLiteral("on")}, {v, 0}});
    // Without a monitor the event is still complete: the colour mode is "null" and the monitor
    // entries are "Unknown".
    QTest::newRow("distance reminder") << feature(Dc::DISTANCE_REMINDER, QStringLiteral("off")) << int(NoMonitor)
                                       << withMonitor(NoMonitor, {{d8, colorModeOf(NoMonitor)},
                                                                  {n, QStringLiteral("off")}, {v, 0}});
    // The "on" in dimension11 is not an argument. It is read from the model, where initTestCase
    // switched it on.
    QTest::newRow("brightness with lumidapt on")
        << feature(Dc::BRIGHTNESS, {}, 70) << int(MakersMonitor)
        << withMonitor(MakersMonitor, {{d8, colorModeOf(MakersMonitor)}, {v, 70}, {d11, QStringLiteral("on")}});
    // With no monitor to ask, dimension11 says "off" and is not left out.
    QTest::newRow("brightness without a monitor")
        << feature(Dc::BRIGHTNESS, {}, 40) << int(NoMonitor)
        << withMonitor(NoMonitor, {{d8, colorModeOf(NoMonitor)}, {v, 40}, {d11, QStringLiteral("off")}});
    // Unlike brightness, volume reports no colour mode.
    QTest::newRow("volume") << feature(Dc::VOLUME, {}, 25) << int(MakersMonitor)
                            << withMonitor(MakersMonitor, {{v, 25}});
    // An action without a case of its own falls back to the monitor entries.
    QTest::newRow("other feature action") << feature(Dc::CHECKOUT_SERELOSOLUTIONS) << int(MakersMonitor)
                                          << monitorInformation(MakersMonitor);

    // The timer.
    const auto timer = [](int action, const QString &name = {}, const QString &breakmode = {},
                          const QString &parameter = {}) -> Build {
        // The third argument is always "toolbar", so dimension9 shows which timer actions report
        // it.
        return [=](const SrMonitorModel *current) {
            return Catalogue::timerProperties(action, name, QStringLiteral("toolbar"), breakmode, parameter, current);
        };
    };
    const QString toolbar = QStringLiteral("toolbar");
    const QString forceBreak = QStringLiteral("forcebreak");
    const QString mode = colorModeOf(MakersMonitor);
    // The fullest timer event. The name "-1" passes through the loop conversion and the break mode
    // "1" becomes "forcebreak", while the duration is sent as the text it came in.
    QTest::newRow("timer start") << timer(Dc::TIMER_START, QStringLiteral("-1"), QStringLiteral("1"),
                                          QStringLiteral("1800000"))
                                 << int(MakersMonitor)
                                 << withMonitor(MakersMonitor, {{n, QStringLiteral("repeat, continuously")},
                                                                {v, 0},
                                                                {d9, toolbar},
                                                                {d10, forceBreak},
                                                                {d11, QStringLiteral("1800000")},
                                                                {d8, mode}});
    // A pause has neither e_n nor e_v, so the "x" must not appear. The duration is kept.
    QTest::newRow("timer pause") << timer(Dc::TIMER_PAUSE, QStringLiteral("x"), QStringLiteral("1"),
                                          QStringLiteral("600"))
                                 << int(MakersMonitor)
                                 << withMonitor(MakersMonitor, {{d9, toolbar},
                                                                {d10, forceBreak},
                                                                {d11, QStringLiteral("600")},
                                                                {d8, mode}});
    // Compared with a pause, the duration is missing too: the "600" passed in is dropped.
    QTest::newRow("timer resume") << timer(Dc::TIMER_RESUME, QStringLiteral("x"), QStringLiteral("2"),
                                           QStringLiteral("600"))
                                  << int(MakersMonitor)
                                  << withMonitor(MakersMonitor,
                                                 {{d9, toolbar}, {d10, QStringLiteral("lockscreen")}, {d8, mode}});
    // The name is sent as given. Only the start of a timer turns it into a text about repeating.
    QTest::newRow("timer stop") << timer(Dc::TIMER_STOP, QStringLiteral("1"), QStringLiteral("0"),
                                         QStringLiteral("600"))
                                << int(MakersMonitor)
                                << withMonitor(MakersMonitor, {{n, QStringLiteral("1")},
                                                               {v, 0},
                                                               {d9, toolbar},
                                                               {d10, QStringLiteral("breakreminder")},
                                                               {d11, QStringLiteral("600")},
                                                               {d8, mode}});
    // The answer is the name, here "right". The duration is dropped, although stopping the timer
    // does report it.
    QTest::newRow("answer submitted") << timer(Dc::TIMER_STOP_SUBMIT_ANSWER, QStringLiteral("right"),
                                               QStringLiteral("2"), QStringLiteral("600"))
                                      << int(MakersMonitor)
                                      << withMonitor(MakersMonitor, {{n, QStringLiteral("right")},
                                                                     {v, 0},
                                                                     {d9, toolbar},
                                                                     {d10, QStringLiteral("lockscreen")},
                                                                     {d8, mode}});
    // Only the break mode and the colour mode are added; "toolbar", name and duration are all
    // ignored.
    QTest::newRow("break") << timer(Dc::BREAK, QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("600"))
                           << int(MakersMonitor) << withMonitor(MakersMonitor, {{d10, forceBreak}, {d8, mode}});
    // Reports the new length alone, without the break mode or the colour mode.
    QTest::newRow("forced-break length") << timer(Dc::FORCEBREAK_TIME_SETTING, QStringLiteral("x"),
                                                  QStringLiteral("1"), QStringLiteral("600000"))
                                         << int(MakersMonitor)
                                         << withMonitor(MakersMonitor, {{d11, QStringLiteral("600000")}});
    // Same as the row above, but with the colour mode added.
    QTest::newRow("forced break left") << timer(Dc::FORCEBREAK_UNBLOCK, QStringLiteral("x"), QStringLiteral("1"),
                                                QStringLiteral("42"))
                                       << int(MakersMonitor)
                                       << withMonitor(MakersMonitor, {{d11, QStringLiteral("42")}, {d8, mode}});

    QTest::newRow("reminder") << Build(&Catalogue::reminderProperties) << int(MakersMonitor)
                              << withMonitor(MakersMonitor, {{d8, mode}});

    // Settings.
    const auto setting = [](int action, const QString &name, const QString &parameter = {}) -> Build {
        return [=](const SrMonitorModel *current) {
            return Catalogue::settingProperties(action, name, parameter, current);
        };
    };
    // The parameter selects the sound, so "1" becomes "countdown" in dimension11. The on or off
    // state stays in e_n, and the monitor is not described.
    QTest::newRow("sound") << setting(Dc::GENERAL_SOUNDNOTI, QStringLiteral("on"), QStringLiteral("1"))
                           << int(MakersMonitor)
                           << QVariantMap{{d11, QStringLiteral("countdown")}, {n, QStringLiteral("on")}, {v, 0}};
    // For themes it is the name that is converted, "0" to "tobble".
    QTest::newRow("theme") << setting(Dc::GENERAL_THEME, QStringLiteral("0")) << int(MakersMonitor)
                           << QVariantMap{{n, QStringLiteral("tobble")}, {v, 0}};
    // The one setting among these rows that describes the monitor. e_n is present but empty,
    // whatever name was passed.
    QTest::newRow("report setting") << setting(Dc::SERELO_REPORT, QStringLiteral("x")) << int(MakersMonitor)
                                    << withMonitor(MakersMonitor, {{n, QString()}, {v, 0}});
    QTest::newRow("language") << setting(Dc::GENERAL_LANGUAGE, QStringLiteral("de")) << int(MakersMonitor)
                              << QVariantMap{{n, QStringLiteral("de")}, {v, 0}};
    QTest::newRow("floating timer") << setting(Dc::ENABLE_FLOATINGTIMER, QStringLiteral("off")) << int(MakersMonitor)
                                    << QVariantMap{{n, QStringLiteral("off")}, {v, 0}};
    // Even the name is ignored here, so nothing is left to report.
    QTest::newRow("help") << setting(Dc::HELP_SUPPORT, QStringLiteral("x")) << int(MakersMonitor) << QVariantMap();

    // Updates.
    const auto update = [](int action, const QString &name) -> Build {
        // Update events do not depend on a monitor. The unnamed parameter is there only to fit
        // Build.
        return [=](const SrMonitorModel *) { return Catalogue::updateProperties(action, name); };
    };
    QTest::newRow("update check") << update(Dc::CHECKFORUPDATES, QStringLiteral("1.2.14.0")) << int(MakersMonitor)
                                  << QVariantMap{{n, QStringLiteral("1.2.14.0")}, {v, 0}};
    // The error code is carried as text in e_n, while e_v stays 0.
    QTest::newRow("download failed") << update(Dc::DOWNLOAD_FAIL, QStringLiteral("-905")) << int(MakersMonitor)
                                     << QVariantMap{{n, QStringLiteral("-905")}, {v, 0}};
    // Starting a download reports nothing, in contrast to its failure.
    QTest::newRow("download") << update(Dc::DOWNLOAD, QStringLiteral("x")) << int(MakersMonitor) << QVariantMap();

    // Reports.
    const auto report = [](int action, const QString &name, const QString &parameter = {}) -> Build {
        return [=](const SrMonitorModel *current) {
            return Catalogue::reportProperties(action, name, parameter, current);
        };
    };
    // Clicks blank the name: "x" goes in and an empty e_n comes out.
    QTest::newRow("report click") << report(Dc::STABILITYOFSCREENDISTANCE_CLICK, QStringLiteral("x"))
                                  << int(MakersMonitor) << withMonitor(MakersMonitor, {{n, QString()}, {v, 0}});
    // Here the name is kept, and the parameter follows in dimension11.
    QTest::newRow("report shown") << report(Dc::SCREENTIME_REPORT, QStringLiteral("week"), QStringLiteral("3"))
                                  << int(NoMonitor)
                                  << withMonitor(NoMonitor,
                                                 {{n, QStringLiteral("week")}, {v, 0}, {d11, QStringLiteral("3")}});
    // The goal arrives as the name but is reported in dimension11. e_n is left empty and the
    // parameter "x" is not used.
    QTest::newRow("goal") << report(Dc::GOAL_SETTING, QStringLiteral("4"), QStringLiteral("x")) << int(MakersMonitor)
                          << withMonitor(MakersMonitor, {{n, QString()}, {v, 0}, {d11, QStringLiteral("4")}});
    // e_n is always "on" for this action, regardless of the name, and the colour mode is added.
    QTest::newRow("try now") << report(Dc::LIGHT_REMINDER_TRYNOW, QStringLiteral("x")) << int(MakersMonitor)
                             << withMonitor(MakersMonitor, {{n, QStringLiteral("on")}, {v, 0}, {d8, mode}});
    QTest::newRow("other report action") << report(Dc::MINIMIZE, QStringLiteral("x")) << int(MakersMonitor)
                                         << monitorInformation(MakersMonitor);
}

void tst_EventCatalogue::properties()
{
    QFETCH(Build, build);
    QFETCH(int, current);
    QFETCH(QVariantMap, expected);

    // The column holds the monitor as an int, since Current is not declared as a meta-type, so it
    // is cast back before the lookup.
    QCOMPARE(build(monitor(Current(current))), expected);
}

QTEST_MAIN(tst_EventCatalogue)
#include "tst_eventcatalogue.moc"
