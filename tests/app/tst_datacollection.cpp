/*
 * Checks what the data collection sends, when it sends it and under which consent. The tests drive
 * SereloDataCollection objects, while one FrontRecorder listens to the analytics front that these
 * objects share and keeps what passes through it. An event needs consent when it is made and then
 * waits for a region lookup to end, so a typical test gives consent, fires, calls locate() and
 * then waits on the recorder. A marker event fired last shows that whatever should have come
 * before it has arrived. The test functions share the recorder, the application settings and the
 * maker's settings file, so they depend on their declared order and on each one tidying up after
 * itself.
 */
#include "AnalyticsFixture.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelAnalytics.h"
#include "RegionLookup.h"
#include "SereloDataCollection.h"
#include "SimulatedDisplays.h"
#include "SrQmlRegistrations.h"
#include "SrServerLocation.h"
#include "SystemContext.h"
#include "XEnvironment.h"
#include "XMatomoAnalyticsService.h"
#include "XPlatform.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QUrlQuery>

#include <functional>
#include <memory>

using Dc = SereloDataCollection;

namespace {

// Building models reads every monitor over DDC/CI; give a loaded machine room.
constexpr int TimeoutMs = 30000;

// Used to read dimension12 back; it has to match the format the collection writes, or the parsed
// time is invalid and the comparison fails.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// One recorded event. The properties hold what the collection adds, such as cdt, e_n and the
// numbered dimensions.
struct Hit
{
    QString category;
    QString action;
    QString desc;
    QVariantMap props;
};

// Every event the analytics front hands to its back ends, in order.
class FrontRecorder : public QObject
{
    Q_OBJECT

public:
    FrontRecorder()
    {
        // Queued, so record() runs from the event loop and not inside the call that fires. A test
        // sees an event only after the loop has turned, which is why the tests wait before they
        // look.
        connect(MovrelAnalytics::instance(), &MovrelAnalytics::eventFired, this, &FrontRecorder::record,
                Qt::QueuedConnection);
    }

    // Waits for the next event of the action; the events before it stay in `hits`.
    bool waitFor(const QString &action)
    {
        // Spins the event loop, which is what delivers the queued record() calls. It does not move
        // m_seen, so a following take() still returns the event waited for.
        return QTest::qWaitFor(
            [&] {
                // The search starts at the first event not yet taken, so a marker from an earlier
                // step cannot end the wait.
                return std::any_of(hits.cbegin() + m_seen, hits.cend(),
                                   [&](const Hit &hit) { return hit.action == action; });
            },
            TimeoutMs);
    }

    // The events since the last call.
    QList<Hit> take()
    {
        // With three hits recorded and m_seen at 1, this returns the last two and moves m_seen to
        // 3.
        const QList<Hit> fresh = hits.mid(m_seen);
        m_seen = hits.size();
        return fresh;
    }

    // Grows for the whole run: take() moves the mark but removes nothing, which keeps m_seen a
    // valid index.
    QList<Hit> hits;

private Q_SLOTS:
    // The front's own time argument is ignored; the tests check the time through the cdt property.
    void record(const QString &category, const QString &action, const QString &desc, const QDateTime &,
                const QVariantMap &props)
    {
        hits.append({category, action, desc, props});
    }

private:
    // Index in hits of the first event that take() has not returned yet.
    qsizetype m_seen = 0;
};

// The settings file for the identifier shared between the maker's programs. The generic location
// does not contain the application's name, so the path is the same for each of them.
QString makerStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Corvane/Common/ExtraInfo.conf");
}

// Requests a list and waits until it is built and announced.
bool buildList(SystemContext &context)
{
    // The wait ends at the first check that finds the list not busy, so this relies on the request
    // having raised the busy flag by the time it returns.
    context.updateMonitorModelList();
    return QTest::qWaitFor([&] { return !context.monitorModelListIsBusy(); }, TimeoutMs);
}

// Runs a region lookup to its end. Events that wait for the location go out after it, so tests
// call it after firing and before waiting on the recorder.
bool locate()
{
    return SereluxTest::runRegionLookup(TimeoutMs);
}

// Sends one event that marks a point in the front's order.
void fireMarker(Dc &collection)
{
    // Goes through the same consent and location gates as other events: without consent it marks
    // nothing.
    collection.update(Dc::INSTALL_NOW);
}

// The action under which INSTALL_NOW reaches the front; it has to agree with fireMarker().
const QString MarkerAction = QStringLiteral("install_now");

// This program's own client identifier, as the analytics set-up stores it.
const QString OwnIdentifier = QStringLiteral("5A8E0C61-93B4-4F27-8D0E-6C1F2B7A9E34");

} // namespace

// Qt Test runs these slots in the order of their declaration, and the order matters: the first
// test counts hits from the beginning of the recording, and the last one changes the consent of
// the application context.
class tst_DataCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void nothingWithoutConsent();
    void heldBackUntilLocated();
    void commonProperties();
    void launchDuration_data();
    void launchDuration();
    void sharedClientIdentifier_data();
    void sharedClientIdentifier();
    void identifierMadeAtTheFirstEventWithConsent_data();
    void identifierMadeAtTheFirstEventWithConsent();
    void withdrawalRemovesWhatWaits_data();
    void withdrawalRemovesWhatWaits();
    void everyFieldIsNamedInThePrivacyText();
    void callsFromQml();
    void detectedDevicesAfterEnumeration();

private:
    // Made at the end of initTestCase(), so events from start-up are not recorded.
    std::unique_ptr<FrontRecorder> m_front;
};

void tst_DataCollection::initTestCase()
{
    GuiThreadTestLog::install();
    SystemContext::initialize();
    // Stored before the context and the collections exist, so that the tests know which identifier
    // to expect in dimension1.
    QSettings().setValue(QStringLiteral("Analytics/uuid"), OwnIdentifier);
    // Has to exist before the context is created, or the consent message waited for below could
    // pass unnoticed.
    SereluxTest::LogCapture log;
    SystemContext::getInstance();
    // The first lookup starts by itself; the tests run their own after it.
    QTRY_VERIFY_WITH_TIMEOUT(SrServerLocation::instance()->initialChecked(), TimeoutMs);
    // So does the application of the stored refusal, which clears the analytics files.
    QTRY_VERIFY_WITH_TIMEOUT(!log.messages(QStringLiteral("[consent]")).isEmpty(), TimeoutMs);
    m_front = std::make_unique<FrontRecorder>();
}

// Runs before each test function and each data row, and skips events that an earlier one left
// untaken. They stay in hits but no longer satisfy waitFor().
void tst_DataCollection::init()
{
    m_front->take();
}

// Makes the same calls before any consent and again after a withdrawal, each time followed by
// consent and a marker. If calls were kept instead of dropped, they would come out with the next
// lookup, next to the markers.
void tst_DataCollection::nothingWithoutConsent()
{
    Dc collection;
    // The back end is found as a child object of the collection; its running state has to follow
    // the consent.
    const auto *backend = collection.findChild<XMatomoAnalyticsService *>();
    QVERIFY(backend);
    // One call for each method that makes events, so a method added to the collection should be
    // added here too.
    const std::function<void()> calls = [&] {
        collection.fire(Dc::A_APP_LAUNCH, Dc::APP_LAUNCH_END);
        collection.connectMonitor(Dc::DETECTED_DEVICE);
        collection.windowFunction(Dc::MINIMIZE);
        collection.monitorFunction(Dc::BRIGHTNESS, {}, 10);
        collection.sereloControl(Dc::TIMER_START, QStringLiteral("1"));
        collection.reminder(Dc::NOTI_LIGHT_REMINDER);
        collection.systemSetting(Dc::GENERAL_THEME, QStringLiteral("1"));
        collection.update(Dc::DOWNLOAD);
        collection.sereloReport(Dc::GOAL_SETTING, QStringLiteral("3"));
    };

    calls();
    QVERIFY(!backend->isRunning());
    collection.setDataCollection(true);
    QVERIFY(backend->isRunning());
    fireMarker(collection);
    // Sent before the withdrawal, which would drop it while it waits for the location.
    QVERIFY(locate());
    collection.setDataCollection(false);
    QVERIFY(!backend->isRunning());
    calls();
    collection.setDataCollection(true);
    fireMarker(collection);
    QVERIFY(locate());

    QVERIFY(m_front->waitFor(MarkerAction));
    // The wait above ends at the first marker, while the second may still be queued. The count
    // covers the whole recording, not just the hits since the last take(), so it holds only while
    // no earlier test fires events. A leaked event from the second round of calls would be
    // recorded ahead of the second marker and fail the comparison of actions below.
    QTRY_COMPARE_WITH_TIMEOUT(m_front->hits.size(), 2, TimeoutMs);
    for (const Hit &hit : m_front->take())
        QCOMPARE(hit.action, MarkerAction);
}

// Uses two collections: one that has seen a lookup end and sends at once, and one made afterwards
// that still has to wait. The first provides the marker that proves the second has sent nothing.
void tst_DataCollection::heldBackUntilLocated()
{
    Dc located;
    located.setDataCollection(true);
    fireMarker(located);
    QVERIFY(locate());
    QVERIFY(m_front->waitFor(MarkerAction));
    m_front->take();

    // Lookups have already ended in this process, yet a new collection holds its events until one
    // ends after its creation.
    Dc waiting;
    waiting.setDataCollection(true);
    waiting.update(Dc::CHECKFORUPDATES, QStringLiteral("first"));
    waiting.update(Dc::DOWNLOAD_FAIL, QStringLiteral("second"));
    // Taken after both calls and before the lookup, so it is an upper limit for the time at which
    // the events were made.
    const qint64 madeBy = QDateTime::currentSecsSinceEpoch();
    // The front keeps the order of posting: anything sent before would come first.
    fireMarker(located);
    // Had one of the two waiting events gone out already, it would stand before this marker and
    // the size below would be 2 or more.
    QVERIFY(m_front->waitFor(MarkerAction));
    const QList<Hit> early = m_front->take();
    QCOMPARE(early.size(), 1);
    QCOMPARE(early.constFirst().action, MarkerAction);

    QVERIFY(locate());
    // Waiting for the second event is enough, because the first was made earlier and goes out
    // ahead of it.
    QVERIFY(m_front->waitFor(QStringLiteral("download_fail")));
    const QList<Hit> waited = m_front->take();
    QCOMPARE(waited.size(), 2);
    const SrServerLocation *location = SrServerLocation::instance();
    // Without this, an empty country on both sides would let the comparison of dimension13 pass.
    QVERIFY(!location->country().isEmpty());
    const QStringList names{QStringLiteral("first"), QStringLiteral("second")};
    for (qsizetype i = 0; i < waited.size(); ++i) {
        const QVariantMap &props = waited.at(i).props;
        QCOMPARE(waited.at(i).desc, names.at(i));
        QCOMPARE(props.value(QStringLiteral("city")).toString(), location->city());
        // The country property carries the code, while dimension13 carries the country's name.
        QCOMPARE(props.value(QStringLiteral("country")).toString(), location->countryCode());
        QCOMPARE(props.value(QStringLiteral("dimension13")).toString(), location->country());
        // Made when the call came, not when it went out.
        QVERIFY(props.value(QStringLiteral("cdt")).toLongLong() <= madeBy);
    }
}

void tst_DataCollection::commonProperties()
{
    Dc collection;
    collection.setDataCollection(true);
    // This and the reading after the call enclose the event's time in whole seconds. Both are
    // taken before the lookup, so a time stamped on sending could fall outside.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The collection's own values win over the caller's.
    collection.fire(Dc::A_UPDATE, Dc::DOWNLOAD,
                    {{QStringLiteral("cdt"), 1}, {QStringLiteral("dimension1"), QStringLiteral("mine")},
                     {QStringLiteral("dimension11"), QStringLiteral("kept")}});
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(locate());

    QVERIFY(m_front->waitFor(QStringLiteral("download")));
    const QList<Hit> hits = m_front->take();
    QCOMPARE(hits.size(), 1);
    const Hit &hit = hits.constFirst();
    QCOMPARE(hit.category, QStringLiteral("update"));
    QCOMPARE(hit.desc, QString());
    const QVariantMap &props = hit.props;
    const qint64 made = props.value(QStringLiteral("cdt")).toLongLong();
    // The caller passed 1 as cdt, which would lie far below the lower limit; this shows that the
    // value was replaced.
    QVERIFY(made >= before && made <= after);
    QCOMPARE(props.value(QStringLiteral("dimension1")).toString(), OwnIdentifier);
    QCOMPARE(props.value(QStringLiteral("dimension2")).toString(), XPlatform::platform());
    QCOMPARE(props.value(QStringLiteral("dimension3")).toString(), XPlatform::deviceModel());
    // The version that main() hands to XEnvironment; the two have to change together.
    QCOMPARE(props.value(QStringLiteral("dimension4")).toString(), QStringLiteral("1.2.13.0"));
    QCOMPARE(props.value(QStringLiteral("dimension11")).toString(), QStringLiteral("kept"));
    // Local time of the same moment.
    const QDateTime local = QDateTime::fromString(props.value(QStringLiteral("dimension12")).toString(), DateTimeFormat);
    // Text without a zone is parsed as local time, so converting it back has to give the second
    // stored in cdt.
    QCOMPARE(local.toSecsSinceEpoch(), made);
    // Every event carries a name, even an empty one.
    QVERIFY(props.contains(QStringLiteral("e_n")));
    QCOMPARE(props.value(QStringLiteral("e_n")).toString(), QString());
}

void tst_DataCollection::launchDuration_data()
{
    // Tells whether APP_LAUNCH_START is fired, without consent, before the end is reported.
    QTest::addColumn<bool>("started");

    QTest::newRow("started without consent") << true;
    QTest::newRow("never started") << false;
}

// The end of a run carries its duration in e_v. A start fired without consent is not sent, as the
// single hit shows, but its time still counts.
void tst_DataCollection::launchDuration()
{
    QFETCH(bool, started);

    // Started before the collection is made, so it covers at least the time between the start and
    // the end event.
    QElapsedTimer run;
    run.start();
    Dc collection;
    if (started)
        collection.fire(Dc::A_APP_LAUNCH, Dc::APP_LAUNCH_START);
    collection.setDataCollection(true);
    collection.fire(Dc::A_APP_LAUNCH, Dc::APP_LAUNCH_END);
    // The one second extra allows for times cut to whole seconds. A start at 10.9 and an end at
    // 11.1 give 11 - 10 = 1, although only 200 ms passed: 200 / 1000 + 1 is also 1.
    const qint64 ran = run.elapsed() / 1000 + 1;
    QVERIFY(locate());

    QVERIFY(m_front->waitFor(QStringLiteral("app_launch_end")));
    const QList<Hit> hits = m_front->take();
    QCOMPARE(hits.size(), 1);
    const Hit &hit = hits.constFirst();
    QCOMPARE(hit.category, QStringLiteral("app_launch"));
    QCOMPARE(hit.desc, QStringLiteral("usage_duration"));
    QCOMPARE(hit.props.value(QStringLiteral("e_n")).toString(), QStringLiteral("usage_duration"));
    // Without a start the duration equals the event's own time, as if the run had begun at second
    // 0 of the epoch.
    const qint64 duration = hit.props.value(QStringLiteral("e_v")).toLongLong();
    if (started)
        QVERIFY2(duration >= 0 && duration <= ran, qPrintable(QString::number(duration)));
    else
        QCOMPARE(duration, hit.props.value(QStringLiteral("cdt")).toLongLong());
}

void tst_DataCollection::sharedClientIdentifier_data()
{
    // An empty value means that the maker's settings file holds no identifier.
    QTest::addColumn<QString>("stored");

    QTest::newRow("another program stored one") << QStringLiteral("7D0C3B52-2F5E-4C0A-9E61-0B7A52F4C9D1");
    QTest::newRow("first of the maker's programs") << QString();
}

// An identifier in the maker's file wins over the program's own. If the file has none, the
// program's own is sent and also written there for the others.
void tst_DataCollection::sharedClientIdentifier()
{
    QFETCH(QString, stored);

    // Each row has to begin without the file; otherwise the identifier left by the row before
    // would be found.
    QFile::remove(makerStorePath());
    if (!stored.isEmpty())
        QSettings(makerStorePath(), QSettings::NativeFormat).setValue(QStringLiteral("UUID"), stored);

    Dc collection;
    const QString expected = stored.isEmpty() ? OwnIdentifier : stored;
    collection.setDataCollection(true);
    fireMarker(collection);
    QVERIFY(locate());

    QVERIFY(m_front->waitFor(MarkerAction));
    // The marker was fired last, so the last hit taken is the one to look at.
    QCOMPARE(m_front->take().constLast().props.value(QStringLiteral("dimension1")).toString(), expected);
    QCOMPARE(QSettings(makerStorePath(), QSettings::NativeFormat).value(QStringLiteral("UUID")).toString(), expected);
    // The application's own setting is not rewritten.
    QCOMPARE(QSettings().value(QStringLiteral("Analytics/uuid")).toString(), OwnIdentifier);
}

void tst_DataCollection::identifierMadeAtTheFirstEventWithConsent_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("first of the maker's programs") << QString();
    QTest::newRow("another program stored one") << QStringLiteral("7D0C3B52-2F5E-4C0A-9E61-0B7A52F4C9D1");
}

// An identifier may come into being only with the first event made under consent. The test first
// does all that must not create one, checks both stores, and then fires that event.
void tst_DataCollection::identifierMadeAtTheFirstEventWithConsent()
{
    QFETCH(QString, stored);

    const QString ownKey = QStringLiteral("Analytics/uuid");
    // Removes the identifier set in initTestCase(), so that the program has none of its own to
    // fall back on.
    QSettings().remove(ownKey);
    QFile::remove(makerStorePath());
    if (!stored.isEmpty())
        QSettings(makerStorePath(), QSettings::NativeFormat).setValue(QStringLiteral("UUID"), stored);
    // Opens the settings anew on each call, so the checks before and after the event do not share
    // an object.
    const auto makerStored = [] {
        return QSettings(makerStorePath(), QSettings::NativeFormat).value(QStringLiteral("UUID")).toString();
    };

    Dc collection;
    collection.fire(Dc::A_APP_LAUNCH, Dc::APP_LAUNCH_START);
    fireMarker(collection);
    collection.setDataCollection(true);
    // Neither being made, nor events without consent, nor the consent alone store one.
    QVERIFY(!QSettings().contains(ownKey));
    QCOMPARE(makerStored(), stored);

    fireMarker(collection);
    QVERIFY(locate());
    QVERIFY(m_front->waitFor(MarkerAction));
    const QString sent = m_front->take().constLast().props.value(QStringLiteral("dimension1")).toString();
    if (stored.isEmpty()) {
        // The length of a UUID written without braces: 32 hexadecimal digits and 4 hyphens.
        QCOMPARE(sent.size(), 36);
        QCOMPARE(QSettings().value(ownKey).toString(), sent);
    } else {
        QCOMPARE(sent, stored);
        // The maker's identifier serves: the program needs none of its own for it.
        QVERIFY(!QSettings().contains(ownKey));
    }
    // Holds for both rows: a new identifier is shared through the maker's file, and one found
    // there is left as it was.
    QCOMPARE(makerStored(), sent);

    // Puts back the state that initTestCase() set up, for the next row and the tests after it.
    QFile::remove(makerStorePath());
    QSettings().setValue(ownKey, OwnIdentifier);
}

void tst_DataCollection::withdrawalRemovesWhatWaits_data()
{
    // The consents are applied one after another. The column removed tells whether the files must
    // be gone after the last of them, and sent lists the actions expected once consent is given
    // again.
    QTest::addColumn<QList<bool>>("consents");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("sent");

    const QString waited = QStringLiteral("checkforupdates");
    QTest::newRow("given") << QList<bool>{true} << false << QStringList{waited, MarkerAction};
    QTest::newRow("withdrawn") << QList<bool>{true, false} << true << QStringList{MarkerAction};
    // The application context passes the stored refusal on at every start.
    QTest::newRow("found withdrawn at start") << QList<bool>{false} << true << QStringList{MarkerAction};
}

// Events waiting for the location and hits on disk from a consent that is gone would be
// sent once the user agrees again.
void tst_DataCollection::withdrawalRemovesWhatWaits()
{
    QFETCH(QList<bool>, consents);
    QFETCH(bool, removed);
    QFETCH(QStringList, sent);

    QStringList files;
    // Four files in all: each of the two logs and its .old companion.
    for (const QString &name : {QStringLiteral("MatomoAnalytics.log"), QStringLiteral("GoogleAnalytics.log")}) {
        const QString path = XEnvironment::homeDirPath() + QLatin1Char('/') + name;
        files << path << path + QStringLiteral(".old");
    }
    // The directory has to exist, or opening the files for writing fails.
    QDir().mkpath(XEnvironment::homeDirPath());
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("e_a=timer_start&e_c=timer&dimension5=SN0001\n");
    }

    Dc collection;
    // Each consent is followed by an event that waits for the location. In the row "withdrawn" the
    // false after it has to drop that event.
    for (bool consent : consents) {
        collection.setDataCollection(consent);
        if (consent)
            collection.update(Dc::CHECKFORUPDATES, QStringLiteral("waiting"));
    }
    // Checked as soon as the consents are applied, so the files have to be gone when
    // setDataCollection() returns. The last row shows that a refusal removes them even if this
    // collection never had consent.
    for (const QString &path : files)
        QCOMPARE(QFile::exists(path), !removed);

    // In the row "given" this repeats a consent already in force, which must not drop the event
    // that waits.
    collection.setDataCollection(true);
    fireMarker(collection);
    QVERIFY(locate());
    QVERIFY(m_front->waitFor(MarkerAction));
    QStringList actions;
    for (const Hit &hit : m_front->take())
        actions << hit.action;
    QCOMPARE(actions, sent);
    // The row "given" leaves the files in place; for the others there is nothing to remove.
    for (const QString &path : files)
        QFile::remove(path);
}

// The privacy text names everything a hit of the program carries: each field is tied
// to the words that name it, and every field the program's events put into a hit must
// be in this table.
void tst_DataCollection::everyFieldIsNamedInThePrivacyText()
{
    // Several fields may share one phrase, as country, city and dimension13 do. The check goes one
    // way: a field missing from the table fails the test, but an entry whose field is no longer
    // sent does not.
    const QMap<QString, QString> namedBy{
        // Marks a hit for recording: tells nothing, but goes to the statistics server.
        {QStringLiteral("rec"), QStringLiteral("Corvane's statistics server")},
        {QStringLiteral("idsite"), QStringLiteral("the number of Corvane's statistics site")},
        {QStringLiteral("lang"), QStringLiteral("the language and region setting of your system")},
        {QStringLiteral("country"), QStringLiteral("your country and city")},
        {QStringLiteral("cdt"), QStringLiteral("the time of the event")},
        {QStringLiteral("_id"), QStringLiteral("the random installation identifier of Serelux")},
        {QStringLiteral("e_c"), QStringLiteral("the area and action")},
        {QStringLiteral("e_a"), QStringLiteral("the area and action")},
        {QStringLiteral("e_n"), QStringLiteral("details of the action")},
        {QStringLiteral("e_v"), QStringLiteral("values such as brightness")},
        {QStringLiteral("dimension1"), QStringLiteral("the identifier shared by Corvane's programs")},
        {QStringLiteral("dimension2"), QStringLiteral("the platform")},
        {QStringLiteral("dimension3"), QStringLiteral("the model name of your computer")},
        {QStringLiteral("dimension4"), QStringLiteral("the Serelux version")},
        {QStringLiteral("dimension5"), QStringLiteral("serial number of the current monitor")},
        {QStringLiteral("dimension6"), QStringLiteral("the model name and serial number of the current monitor")},
        {QStringLiteral("dimension7"), QStringLiteral("the names and number of the connected monitors")},
        {QStringLiteral("dimension8"), QStringLiteral("the active colour mode")},
        {QStringLiteral("dimension9"), QStringLiteral("where the timer was started")},
        {QStringLiteral("dimension10"), QStringLiteral("break mode")},
        {QStringLiteral("dimension11"), QStringLiteral("details of the action")},
        {QStringLiteral("dimension12"), QStringLiteral("your local date and time")},
        {QStringLiteral("dimension13"), QStringLiteral("your country and city")},
        {QStringLiteral("city"), QStringLiteral("your country and city")},
    };
    // Names of events that carry figures rather than an action of the user.
    const QMap<QString, QString> eventNames{
        {QStringLiteral("usage_duration"), QStringLiteral("how long Serelux ran")},
        {QStringLiteral("today"), QStringLiteral("today's figures")},
        {QStringLiteral("yesterday"), QStringLiteral("yesterday's")},
        {QStringLiteral("last_week"), QStringLiteral("every week")},
        {QStringLiteral("last_month"), QStringLiteral("every month")},
    };

    QFile resource(QStringLiteral(":/gdpr/+Light/+en/gdpr.html"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(resource.readAll()));
    // Plain text drops the markup, and simplified() turns line breaks and runs of spaces into
    // single spaces, so a phrase wrapped in the source still matches. Case and wording have to
    // agree exactly.
    const QString text = document.toPlainText().simplified();
    for (const QString &words : namedBy.values() + eventNames.values())
        QVERIFY2(text.contains(words), qPrintable(words));

    // Every event the program can make, written by an active back end. Its uploads fail:
    // the hits stay in its files.
    const QString logPath = XEnvironment::homeDirPath() + QStringLiteral("/MatomoAnalytics.log");
    const QStringList logPaths{logPath, logPath + QStringLiteral(".old")};
    // Adds up both files, so a hit counts whichever of the two holds it.
    const auto hits = [&] { return SereluxTest::pendingHits(logPath) + SereluxTest::pendingHits(logPaths.last()); };
    // Hits left from before would spoil the exact count below.
    for (const QString &path : logPaths)
        QFile::remove(path);
    const QString apiKey = QStringLiteral("analytics.matomo.api");
    const QString tokenKey = QStringLiteral("analytics.matomo.token");
    // Address and token are set before the collection is made, so its back end can find them from
    // the beginning.
    XEnvironment::setVar(apiKey, QStringLiteral("https://127.0.0.1:9/matomo.php"));
    XEnvironment::setVar(tokenKey, QStringLiteral("0123456789abcdef0123456789abcdef"));
    // A failing check returns from the function at once; the guard clears the variables then too,
    // so later tests do not run with this set-up. It is declared before the collection and
    // therefore runs after the collection is destroyed.
    const auto unconfigure = qScopeGuard([&] {
        XEnvironment::setVar(apiKey, QString());
        XEnvironment::setVar(tokenKey, QString());
    });
    Dc collection;
    collection.setDataCollection(true);
    collection.fire(Dc::A_APP_LAUNCH, Dc::APP_LAUNCH_START);
    // Gives each method each number in the range, including actions that belong to another area.
    // An enumerator above DISTANCE_REMINDER_TRYNOW would not be covered, so the limit has to
    // follow the enumeration.
    for (int action = 0; action <= Dc::DISTANCE_REMINDER_TRYNOW; ++action) {
        collection.fire(Dc::A_APP_LAUNCH, action);
        collection.connectMonitor(action, QStringLiteral("name"));
        collection.windowFunction(action);
        collection.monitorFunction(action, QStringLiteral("name"), 1);
        collection.sereloControl(action, QStringLiteral("1"), QStringLiteral("toolbar"), QStringLiteral("1"),
                                 QStringLiteral("600"));
        collection.reminder(action);
        collection.systemSetting(action, QStringLiteral("name"), QStringLiteral("1"));
        collection.update(action, QStringLiteral("name"));
        collection.sereloReport(action, QStringLiteral("today"), QStringLiteral("1"));
    }
    // One start event before the loop and nine calls per round. If the last action were 2, there
    // would be 1 + 9 * 3 = 28. A call added to the loop raises the nine.
    const int events = 1 + 9 * (Dc::DISTANCE_REMINDER_TRYNOW + 1);
    QVERIFY(locate());
    // Waits until each call has left its hit; one dropped or written twice would make the count
    // miss and the test time out.
    QTRY_COMPARE_WITH_TIMEOUT(hits().size(), events, TimeoutMs);

    QSet<QString> fields;
    // Each line is a URL query, and its keys are the field names. The set keeps each name once,
    // however many hits carry it.
    for (const QByteArray &line : hits()) {
        for (const auto &item : QUrlQuery(QString::fromUtf8(line)).queryItems())
            fields.insert(item.first);
    }
    for (const QString &field : fields)
        QVERIFY2(namedBy.contains(field), qPrintable(QStringLiteral("%1 is not named").arg(field)));
    for (const QString &path : logPaths)
        QFile::remove(path);
}

// The interface names the actions by the enumerations and leaves out trailing arguments.
void tst_DataCollection::callsFromQml()
{
    // The types have to be registered before the component compiles its import.
    registerSereluxQmlTypes();
    // Consent goes to the shared instance here, since the script names no collection of its own.
    Dc::instance()->setDataCollection(true);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport SereloDataCollection 1.0\n"
                      "QtObject { Component.onCompleted: SereloDataCollection.sereloControl("
                      "SereloDataCollection.TIMER_START, \"-1\") }",
                      QUrl());
    // create() also runs the onCompleted handler, so the call has been made when it returns. It
    // gives null if the script does not compile. The caller owns the object, which is destroyed
    // before the component and the engine declared above it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(locate());

    QVERIFY(m_front->waitFor(QStringLiteral("timer_start")));
    const Hit hit = m_front->take().constLast();
    QCOMPARE(hit.category, QStringLiteral("timer"));
    // A count of "-1" is reported as a timer that repeats without end.
    QCOMPARE(hit.desc, QStringLiteral("repeat, continuously"));
    // The script leaves out the argument for the place where the timer was started, so the
    // dimension stays empty.
    QCOMPARE(hit.props.value(QStringLiteral("dimension9")).toString(), QString());
}

// Runs last: the consent given through the application context also starts the
// region lookups of the geolocation service.
void tst_DataCollection::detectedDevicesAfterEnumeration()
{
    SystemContext &context = *SystemContext::getInstance();
    Dc::instance()->setDataCollection(true);
    SereluxTest::SimulatedDisplays displays;
    displays.plug(QStringLiteral("othermaker"), QString());
    displays.plug(QStringLiteral("sensors"), QString());
    // Building the list is what makes the event; the lookup after it lets the event go out.
    QVERIFY(buildList(context));
    QVERIFY(locate());
    QVERIFY(m_front->waitFor(QStringLiteral("detected_device")));
    const Hit hit = m_front->take().constLast();
    QCOMPARE(hit.category, QStringLiteral("connection"));
    // Each name is followed by a comma and a space, the last one too. The number of monitors goes
    // into dimension11.
    QCOMPARE(hit.props.value(QStringLiteral("dimension7")).toString(), QStringLiteral("Unknown, E27SX, "));
    QCOMPARE(hit.props.value(QStringLiteral("dimension11")).toInt(), 2);

    // The application context passes a withdrawn consent on.
    context.setDisclaimer(true);
    // The consent above went straight to the collection. The context is given its own consent
    // first, so that this refusal withdraws one it knows of.
    context.setDisclaimer(false);
    // Nothing is plugged into this simulation, so the next list is built empty. That enumeration
    // happens after the withdrawal and must send no event.
    SereluxTest::SimulatedDisplays noDisplays;
    QVERIFY(buildList(context));
    QVERIFY(context.monitorModelList().isEmpty());
    // A separate collection, because the shared one no longer has consent and could not send the
    // marker.
    Dc marking;
    marking.setDataCollection(true);
    fireMarker(marking);
    // With the service asked, lookups may end several times; the marker goes at the first end.
    SrServerLocation::instance()->tryUpdate();
    QVERIFY(m_front->waitFor(MarkerAction));
    const QList<Hit> hits = m_front->take();
    // The marker alone: an event from the second enumeration would be counted here as well.
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.constFirst().action, MarkerAction);
}

int main(int argc, char **argv)
{
    // Declared first, so it is in place before settings or files are touched and is destroyed
    // after the application and the test object.
    SereluxTest::IsolatedHome home;
    // A locale with a country, so that every region lookup finds one.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // Name and version are set before the application and the collections exist; the version comes
    // back as dimension4.
    XEnvironment::initialize(QStringLiteral("tst_datacollection"), QStringLiteral("tst_datacollection"),
                             QStringLiteral("1.2.13.0"));
    // Created after the locale variable is set, because Qt takes the locale from the environment.
    QGuiApplication app(argc, argv);
    tst_DataCollection test;
    // The result is 0 only if no test failed, which makes it usable as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datacollection.moc"
