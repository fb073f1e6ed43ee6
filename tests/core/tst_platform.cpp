/*
 * Exercises the static functions of XPlatform with fakes in place of the sound, display, sleep,
 * Wi-Fi and device services. Before each test init() builds a new set of backends, keeps plain
 * pointers to four of them and moves the set into XPlatformBackends::install(). A test then sets
 * fields of a fake, calls XPlatform and checks the answer and often what the fake recorded. The
 * login item is the real autostart class on a temporary folder, so its tests look at files.
 * Settings and the slave flag outlive a test, so init() resets them, using the names main() sets.
 */
#include "IsolatedHome.h"
#include "XNetworkInterfaceRanking.h"
#include "XPlatform.h"
#include "XPlatformBackends.h"
#include "XPlatformLoginItemBackend.h"
#include "XPlatform_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Candidate = XNetworkInterfaceRanking::Candidate;
// addColumn() and QFETCH pass values through QVariant, so the list has to be known to the
// meta-type system to serve as a column in rankInterfaces_data().
Q_DECLARE_METATYPE(QList<Candidate>)

namespace {

// Answers in turn; the last answer repeats.
struct FakeDeviceFacts : XDeviceFacts
{
    // Needs at least one entry, because hardwareUuid() reads the first one without checking.
    QStringList identifiers{QStringLiteral("2F1C0C44-6B2A-4E5B-9C1D-0A1B2C3D4E5F")};
    QString modelName = QStringLiteral("Studio 7");
    QString maker = QStringLiteral("Tessel");
    QString host = QStringLiteral("studio");

    QString hardwareUuid() override
    {
        // With the entries A, B, C, successive calls give A, B, C, C: an entry is removed only
        // while another remains behind it.
        return identifiers.size() > 1 ? identifiers.takeFirst() : identifiers.constFirst();
    }
    QString model() override { return modelName; }
    QString manufacturer() override { return maker; }
    QString hostName() override { return host; }
};

struct FakeDisplayState : XDisplayState
{
    bool awake = true;
    bool isMainDisplayAwake() override { return awake; }
};

struct FakeAudioOutput : XAudioOutput
{
    // An empty name makes defaultDevice() fail, which is how a test plays a machine without an
    // output device.
    QString device = QStringLiteral("speakers");
    bool muted = false;
    // Reading and writing fail independently of each other, and neither flag affects
    // defaultDevice().
    bool readable = true;
    bool writable = true;

    XBackendAnswer<QString> defaultDevice() override
    {
        return device.isEmpty() ? XBackendAnswer<QString>::failure(QStringLiteral("no sink"))
                                : XBackendAnswer<QString>::of(device);
    }
    XBackendAnswer<bool> isMuted(const QString &) override
    {
        return readable ? XBackendAnswer<bool>::of(muted) : XBackendAnswer<bool>::failure(QStringLiteral("gone"));
    }
    XBackendAnswer<bool> setMuted(const QString &, bool value) override
    {
        // Refuses before touching the muted field, so controlMute() can check that a failed
        // request left the old state in place.
        if (!writable)
            return XBackendAnswer<bool>::failure(QStringLiteral("refused"));
        muted = value;
        return XBackendAnswer<bool>::of(value);
    }
};

struct FakeSleepInhibitor : XSleepInhibitor
{
    // A list instead of a single cookie, so that a second inhibition taken by mistake would show
    // up as an extra entry.
    QList<quint32> held;
    // Incremented before use: the first cookie handed out is 42 and the next 43. A failed
    // inhibit() uses up no number.
    quint32 nextCookie = 41;
    bool available = true;

    XBackendAnswer<quint32> inhibit(const QString &, const QString &) override
    {
        if (!available)
            return XBackendAnswer<quint32>::failure(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
        held.append(++nextCookie);
        return XBackendAnswer<quint32>::of(nextCookie);
    }
    XBackendAnswer<bool> release(quint32 cookie) override
    {
        if (!available)
            return XBackendAnswer<bool>::failure(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
        // A cookie that was not handed out, or was released before, is an error here, so a double
        // release by the caller doesn't pass unnoticed.
        if (!held.removeOne(cookie))
            return XBackendAnswer<bool>::failure(QStringLiteral("unknown cookie"));
        return XBackendAnswer<bool>::of(true);
    }
};

struct FakeWifiNetworks : XWifiNetworks
{
    // Gives a name whatever the interface, so the null name expected in
    // networkNameOfWiredInterface() can't have come from this fake.
    QString networkName(const QString &) override { return QStringLiteral("Harbour"); }
};

// The callback writes into a local variable by reference, so this works only while
// queryHardwareStatus() calls it before returning. If it were not called, the map would stay empty
// and the comparison would fail.
QVariantMap reportedStatus()
{
    QVariantMap status;
    XPlatform::queryHardwareStatus([&status](const QVariantMap &reported) { status = reported; });
    return status;
}

QVariantMap statusOf(int screen, int mute)
{
    return {{QStringLiteral("screen"), screen}, {QStringLiteral("mute"), mute}};
}

// Reads the application's own settings, where XPlatform records the choice. A missing key reads as
// false, so "not stored" and "stored as off" look the same here.
bool storedAutoStart()
{
    QSettings settings;
    return settings.value(QStringLiteral("autoStart")).toBool();
}

// Without an application name QSettings opens the store shared by the whole organisation, which is
// where the "nic" key lives. QSettings can't be copied; returning it by value works because the
// object is constructed directly in the caller.
QSettings organisationSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(), QString());
}

} // namespace

// QTest runs the private slots as tests, pairs a slot with its _data() slot by name, and calls
// init() and cleanup() around each data row as well as around tests without data.
class tst_Platform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void features_data();
    void features();
    void identifierIsCachedOnceFound();
    void machineName_data();
    void machineName();
    void hideFile_data();
    void hideFile();

    void hardwareStatus_data();
    void hardwareStatus();
    void controlMute_data();
    void controlMute();
    void controlOtherKeyIsRefused();

    void loginItemRoundTrip();
    void unwritableLoginItemFolder_data();
    void unwritableLoginItemFolder();
    void loginItemInSlaveMode();
    void loginItemRemovedElsewhere();

    void keepAwakeHoldsOneInhibition();
    void keepAwakeWithoutService();

    void rankInterfaces_data();
    void rankInterfaces();
    void storedInterfaceSticks();
    void vanishedInterfaceIsReplaced();
    void networkNameOfWiredInterface();

private:
    // These four pointers own nothing. The fakes belong to the installed set, and init() points
    // them at new objects for the next run.
    FakeDeviceFacts *m_facts = nullptr;
    FakeDisplayState *m_display = nullptr;
    FakeAudioOutput *m_audio = nullptr;
    FakeSleepInhibitor *m_inhibitor = nullptr;
    // Held by pointer so that init() can swap in a new folder; destroying the old QTemporaryDir
    // deletes the old folder with its contents.
    std::unique_ptr<QTemporaryDir> m_autostart;
};

void tst_Platform::init()
{
    m_autostart = std::make_unique<QTemporaryDir>();
    XPlatformBackends fakes;
    fakes.deviceFacts = std::make_unique<FakeDeviceFacts>();
    fakes.displayState = std::make_unique<FakeDisplayState>();
    fakes.audioOutput = std::make_unique<FakeAudioOutput>();
    // The "autostart" subfolder is named but not created, which leaves each test free to have it
    // missing, read-only or blocked by a file.
    fakes.loginItem = std::make_unique<XAutostartLoginItem>(m_autostart->filePath(QStringLiteral("autostart")),
                                                            QStringLiteral("Serelux"),
                                                            QStringLiteral("/opt/serelux/bin/Serelux"));
    fakes.sleepInhibitor = std::make_unique<FakeSleepInhibitor>();
    fakes.wifiNetworks = std::make_unique<FakeWifiNetworks>();
    // The pointers have to be taken before the set is moved, since the unique_ptrs in it are empty
    // afterwards. The casts are valid because the concrete types were created a few lines above.
    m_facts = static_cast<FakeDeviceFacts *>(fakes.deviceFacts.get());
    m_display = static_cast<FakeDisplayState *>(fakes.displayState.get());
    m_audio = static_cast<FakeAudioOutput *>(fakes.audioOutput.get());
    m_inhibitor = static_cast<FakeSleepInhibitor *>(fakes.sleepInhibitor.get());
    XPlatformBackends::install(std::move(fakes));
    // loginItemInSlaveMode() turns this on and doesn't turn it back, so without the reset the
    // login item tests that run after it would be refused.
    XPlatformPrivate::instance().slaveMode = false;
    // clear() empties just the store it is called on, while reads from the application's settings
    // fall back to the organisation's. Both are cleared so that no key survives from an earlier
    // test.
    QSettings().clear();
    organisationSettings().clear();
}

void tst_Platform::cleanup()
{
    // Gives back the write permission that unwritableLoginItemFolder() takes away, so the
    // temporary folder and what is in it can be deleted. Where the folder doesn't exist the call
    // merely returns false, which is ignored.
    QFile::setPermissions(m_autostart->filePath(QStringLiteral("autostart")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_Platform::features_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<bool>("supported");
    // The position in the list is the feature number, from 0 to 25. Position 2 holds false, for
    // example, so the row named "2" expects that feature to be unsupported. Inserting a value
    // shifts the meaning of those behind it.
    const QList<bool> expected{true,  true,  false, true,  true,  false, false, true,  true,  false, true,  true, true,
                               true,  true,  true,  false, false, false, false, true,  true,  false, false, false, false};
    for (int feature = 0; feature < int(expected.size()); ++feature)
        QTest::addRow("%d", feature) << feature << expected.at(feature);
    // Numbers outside the list, below and above, must be answered with false as well.
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("beyond every mask") << 40 << false;
}

void tst_Platform::features()
{
    QFETCH(int, feature);
    QFETCH(bool, supported);
    QCOMPARE(XPlatform::isSupported(XPlatform::Feature(feature)), supported);
}

void tst_Platform::identifierIsCachedOnceFound()
{
    // The order carries the test: an empty answer first, then two different identifiers. The
    // second call must ask again because a failure isn't cached, and the third must repeat
    // AAAAAAAA although the fake would now answer BBBBBBBB.
    m_facts->identifiers = {QString(), QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"),
                            QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002")};
    // ignoreMessage() is also an expectation: the test fails if the message doesn't arrive. One
    // call covers one message.
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to get hardware UUID");
    QCOMPARE(XPlatform::deviceIdentifier(-1), QString());
    QCOMPARE(XPlatform::deviceIdentifier(-1), QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
    QCOMPARE(XPlatform::deviceIdentifier(-1), QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
}

void tst_Platform::machineName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "studio" << "Studio 7" << "studio";
    QTest::newRow("local domain dropped") << "studio.local" << "Studio 7" << "studio";
    // Only the lower-case ending is cut off, so "studio.LOCAL" comes back whole.
    QTest::newRow("local domain is case-sensitive") << "studio.LOCAL" << "Studio 7" << "studio.LOCAL";
    // The bare name "localhost" says nothing about the machine, so manufacturer and model are
    // joined instead. In the next row the model is blank and the result is "Tessel", without a
    // trailing space.
    QTest::newRow("localhost") << "localhost" << "Studio 7" << "Tessel Studio 7";
    QTest::newRow("localhost without model") << "localhost" << "" << "Tessel";
    // The replacement applies to the exact name "localhost", not to names that begin with it.
    QTest::newRow("other local host") << "localhost.localdomain" << "Studio 7" << "localhost.localdomain";
}

void tst_Platform::machineName()
{
    QFETCH(QString, host);
    QFETCH(QString, model);
    QFETCH(QString, expected);
    m_facts->host = host;
    m_facts->modelName = model;
    QCOMPARE(XPlatform::machineName(), expected);
}

// The expected result is true when the file name's state, hidden if it starts with a dot, agrees
// with the request. Asking to show ".cache" therefore gives false, and asking to show "data" gives
// true.
void tst_Platform::hideFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("expected");
    QTest::newRow("dot name, hide") << ".cache" << true << true;
    QTest::newRow("dot name, show") << ".cache" << false << false;
    QTest::newRow("plain name, hide") << "data" << true << false;
    QTest::newRow("plain name, show") << "data" << false << true;
    QTest::newRow("dot name in a folder, hide") << "/home/u/.cache" << true << true;
    // The last part of the path decides; a dot on a parent folder doesn't make "data" hidden.
    QTest::newRow("plain name in a dot folder, hide") << "/home/u/.config/data" << true << false;
}

void tst_Platform::hideFile()
{
    QFETCH(QString, path);
    QFETCH(bool, hidden);
    QFETCH(bool, expected);
    QCOMPARE(XPlatform::hideFile(path, hidden), expected);
}

void tst_Platform::hardwareStatus_data()
{
    QTest::addColumn<bool>("awake");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("awake, playing") << true << "speakers" << true << false << "" << statusOf(1, 0);
    QTest::newRow("asleep, muted") << false << "speakers" << true << true << "" << statusOf(0, 1);
    // In this row and the next the fake is muted, yet 0 is expected: when the state can't be
    // determined, the report falls back to "not muted" and still carries the screen value.
    QTest::newRow("no output device") << true << "" << true << true
                                      << "[FAIL] can't find default audio output device, err: \"no sink\""
                                      << statusOf(1, 0);
    QTest::newRow("mute unreadable") << true << "speakers" << false << true
                                     << "[FAIL] can't get mute property for audio device: \"speakers\" err: \"gone\""
                                     << statusOf(1, 0);
}

void tst_Platform::hardwareStatus()
{
    QFETCH(bool, awake);
    QFETCH(QString, device);
    QFETCH(bool, readable);
    QFETCH(bool, muted);
    QFETCH(QString, warning);
    QFETCH(QVariantMap, expected);
    m_display->awake = awake;
    m_audio->device = device;
    m_audio->readable = readable;
    m_audio->muted = muted;
    // Registered only for rows that name a warning, because an expected message that doesn't come
    // fails the test.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(reportedStatus(), expected);
}

void tst_Platform::controlMute_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("mutedAfter");
    QTest::newRow("mute") << "speakers" << true << QVariant(true) << true << true;
    // The request needn't be a bool; a number that converts to true mutes as well.
    QTest::newRow("mute by number") << "speakers" << true << QVariant(1) << true << true;
    QTest::newRow("no output device") << "" << true << QVariant(true) << false << false;
    QTest::newRow("refused") << "speakers" << false << QVariant(true) << false << false;
}

void tst_Platform::controlMute()
{
    QFETCH(QString, device);
    QFETCH(bool, writable);
    QFETCH(QVariant, request);
    QFETCH(bool, succeeds);
    QFETCH(bool, mutedAfter);
    m_audio->device = device;
    m_audio->writable = writable;
    // The two failures, no device and a refused write, word their warnings differently. The
    // pattern therefore checks just the common beginning.
    if (!succeeds)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't")));
    QCOMPARE(XPlatform::controlHardwareStatus(QStringLiteral("mute"), request), succeeds);
    QCOMPARE(m_audio->muted, mutedAfter);
}

// Keys are matched with their case, so "Mute" is not "mute". "screen" is a key that the status
// report contains but that can't be set.
void tst_Platform::controlOtherKeyIsRefused()
{
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] control device status \"Mute\" to QVariant(bool, true) is not supported");
    QVERIFY(!XPlatform::controlHardwareStatus(QStringLiteral("Mute"), true));
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] control device status \"screen\" to QVariant(int, 0) is not supported");
    QVERIFY(!XPlatform::controlHardwareStatus(QStringLiteral("screen"), 0));
    QVERIFY(!m_audio->muted);
}

void tst_Platform::loginItemRoundTrip()
{
    const QString entry = m_autostart->filePath(QStringLiteral("autostart/Serelux.desktop"));
    QVERIFY(!XPlatform::isAutoStartEnabled());

    // Each direction runs twice because a repeated request has to succeed too: enabling with the
    // entry already there, and disabling with the entry already gone.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(XPlatform::setAutoStartEnabled(true));
        QVERIFY(QFile::exists(entry));
        QVERIFY(XPlatform::isAutoStartEnabled());
        QVERIFY(storedAutoStart());
    }
    for (int round = 0; round < 2; ++round) {
        QVERIFY(XPlatform::setAutoStartEnabled(false));
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!XPlatform::isAutoStartEnabled());
        QVERIFY(!storedAutoStart());
    }
}

void tst_Platform::unwritableLoginItemFolder_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("file in place of the folder") << false;
}

void tst_Platform::unwritableLoginItemFolder()
{
    QFETCH(bool, readOnlyFolder);
    const QString folder = m_autostart->filePath(QStringLiteral("autostart"));
    if (readOnlyFolder) {
        // Root may write into a read-only folder, so the failure this row waits for wouldn't
        // occur.
        if (::geteuid() == 0)
            QSKIP("folder permissions do not bind the superuser");
        QVERIFY(QDir().mkpath(folder));
        // Read and execute without write: the folder can be listed and entered, but no file can be
        // created in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // An ordinary file takes the folder's name, so the folder can neither be created nor
        // entered. The file is closed at the end of this block, before the call under test.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't ")));
    // The blocked folder produces two warnings that begin with "can't" and the read-only folder
    // one. The final "Set autoStart" message comes on top in both cases.
    if (!readOnlyFolder)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't ")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[FAIL\\] Set autoStart with the autostart entry failed:")));
    QVERIFY(!XPlatform::setAutoStartEnabled(true));
    QVERIFY(!XPlatform::isAutoStartEnabled());
    // A failed registration must not be recorded as enabled, or the setting would disagree with
    // the folder.
    QVERIFY(!storedAutoStart());
    // No half-written file may stay behind. Hidden entries are listed too, so a temporary file
    // with a dot name would be caught.
    if (readOnlyFolder)
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void tst_Platform::loginItemInSlaveMode()
{
    // In this mode enabling is refused outright: no entry is written and the setting stays off,
    // while auto-recovery reports itself as enabled.
    XPlatformPrivate::instance().slaveMode = true;
    QVERIFY(!XPlatform::setAutoStartEnabled(true));
    QVERIFY(!QFile::exists(m_autostart->filePath(QStringLiteral("autostart/Serelux.desktop"))));
    QVERIFY(!XPlatform::isAutoStartEnabled());
    QVERIFY(!storedAutoStart());
    QVERIFY(XPlatform::isAutoRecoverEnabled());
}

void tst_Platform::loginItemRemovedElsewhere()
{
    QVERIFY(XPlatform::setAutoStartEnabled(true));
    // Deletes the entry without telling XPlatform. The stored setting was turned on by the call
    // before, so the final check shows that the file decides and not the setting.
    QVERIFY(QFile::remove(m_autostart->filePath(QStringLiteral("autostart/Serelux.desktop"))));
    QVERIFY(!XPlatform::isAutoStartEnabled());
}

void tst_Platform::keepAwakeHoldsOneInhibition()
{
    QVERIFY(XPlatform::requestKeepAwake(true));
    QVERIFY(XPlatform::requestKeepAwake(true));
    // The second request succeeded without taking another inhibition; otherwise 43 would be in the
    // list beside 42.
    QCOMPARE(m_inhibitor->held, QList<quint32>{42});
    QVERIFY(XPlatform::requestKeepAwake(false));
    QCOMPARE(m_inhibitor->held, QList<quint32>());
    QVERIFY(XPlatform::requestKeepAwake(false));
    QVERIFY(XPlatform::requestKeepAwake(true));
    // A new cookie shows that the earlier inhibition was really dropped and a fresh one taken.
    QCOMPARE(m_inhibitor->held, QList<quint32>{43});
}

void tst_Platform::keepAwakeWithoutService()
{
    m_inhibitor->available = false;
    const char *warning = "[FAIL] cannot keep screen on, err: \"org.freedesktop.DBus.Error.ServiceUnknown\"";
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!XPlatform::requestKeepAwake(true));
    // Nothing is held, so a release has nothing to do.
    QVERIFY(XPlatform::requestKeepAwake(false));

    m_inhibitor->available = true;
    QVERIFY(XPlatform::requestKeepAwake(true));
    m_inhibitor->available = false;
    // The earlier expectation was used up by the first failure, so the same text has to be
    // announced again.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!XPlatform::requestKeepAwake(false));
    // Still held: the release is tried again.
    m_inhibitor->available = true;
    QVERIFY(XPlatform::requestKeepAwake(false));
    QCOMPARE(m_inhibitor->held, QList<quint32>());
}

void tst_Platform::rankInterfaces_data()
{
    QTest::addColumn<QList<Candidate>>("candidates");
    QTest::addColumn<QString>("expected");
    // The two helpers differ in the last field alone, whether the interface has a hardware
    // address.
    const auto with = [](const char *name, const char *description = "") {
        return Candidate{QString::fromLatin1(name), QString::fromLatin1(description), true};
    };
    const auto without = [](const char *name, const char *description = "") {
        return Candidate{QString::fromLatin1(name), QString::fromLatin1(description), false};
    };
    QTest::newRow("none") << QList<Candidate>() << "";
    // Among equals the earlier candidate wins; the rows below show when a later one may overtake
    // it.
    QTest::newRow("first of two wired") << QList<Candidate>{with("en0"), with("en1")} << "en0";
    QTest::newRow("wired beats earlier wireless") << QList<Candidate>{with("wlan0"), with("enp3s0")} << "enp3s0";
    QTest::newRow("wireless beats earlier other") << QList<Candidate>{with("docker0"), with("wlan0")} << "wlan0";
    // The name "x0" matches no usual pattern, so it is the word "Ethernet" in the description that
    // puts it ahead of the wireless one.
    QTest::newRow("by description") << QList<Candidate>{with("wlp2s0", "Wi-Fi"), with("x0", "PCIe Ethernet")} << "x0";
    // The hardware address is compared before the kind of interface: eth0 is wired but lacks an
    // address, so it loses to tap0.
    QTest::newRow("hardware address beats class") << QList<Candidate>{without("eth0"), with("tap0")} << "tap0";
    QTest::newRow("name keeps its case") << QList<Candidate>{with("wlP1s0")} << "wlP1s0";
}

void tst_Platform::rankInterfaces()
{
    QFETCH(QList<Candidate>, candidates);
    QFETCH(QString, expected);
    QCOMPARE(XNetworkInterfaceRanking::best(candidates), expected);
}

void tst_Platform::storedInterfaceSticks()
{
    // The loopback interface is never chosen, but a stored choice that still exists is kept.
    organisationSettings().setValue(QStringLiteral("nic"), QStringLiteral("lo"));
    QCOMPARE(XPlatform::stableNetworkInterface().name(), QStringLiteral("lo"));
}

void tst_Platform::vanishedInterfaceIsReplaced()
{
    // No interface of this name is expected on the host, which forces a new choice.
    organisationSettings().setValue(QStringLiteral("nic"), QStringLiteral("gone0"));
    const QNetworkInterface chosen = XPlatform::stableNetworkInterface();
    // Read through a new settings object after the call, to see that the replacement was stored
    // and not just returned. If the host had nothing but loopback, an invalid interface has an
    // empty name and no flags, and the stored name would have to be empty too.
    const QString stored = organisationSettings().value(QStringLiteral("nic")).toString();
    QCOMPARE(stored, chosen.name());
    QVERIFY(!chosen.flags().testFlag(QNetworkInterface::IsLoopBack));
}

void tst_Platform::networkNameOfWiredInterface()
{
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    QVERIFY(loopback.isValid());
    // Checks for null, which is stricter than empty.
    QVERIFY(XPlatform::localeNetworkName(loopback).isNull());
}

int main(int argc, char **argv)
{
    // Constructed before the application and destroyed after it, so it spans the whole run.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // The default QSettings constructor takes its location from these two names, so they must be
    // set before init() first opens the settings.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_platform"));
    tst_Platform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
