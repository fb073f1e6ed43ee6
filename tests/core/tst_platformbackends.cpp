/*
 * Runs the real Linux backends against imitations of what they normally talk to: file trees in
 * temporary folders for device, display and autostart, generated shell scripts for the audio
 * tools, and fake services on a private D-Bus. A test builds its imitation, passes the path,
 * program or connection to the backend's constructor and compares the answers. The D-Bus tests
 * share one bus and one service thread, which startBus() creates on first use and
 * cleanupTestCase() ends. A fake service has to be withdrawn from the bus and moved back to the
 * test's thread before it goes out of scope.
 */
#include "PrivateBus.h"
#include "TestFiles.h"
#include "XPlatformAudioBackend.h"
#include "XPlatformDeviceBackend.h"
#include "XPlatformDisplayBackend.h"
#include "XPlatformLoginItemBackend.h"
#include "XPlatformSleepBackend.h"
#include "XPlatformWifiBackend.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using SereluxTest::PrivateBus;
using SereluxTest::readFile;
using SereluxTest::writeFile;

namespace {

// A stand-in for an audio tool: answers each verb (its first argument) with the
// given output and exit status, and notes every command line in <tool>.log.
struct ToolReply
{
    // Pasted between single quotes in the script, so it must not contain a single quote. Percent
    // signs and backslashes are harmless, since printf receives the text as an argument and not as
    // its format.
    QByteArray output;
    int status = 0;
};

// Builds a script with one case branch for each map key. The log sits beside the script, because
// $0 is the script's own path, and "$*" joins the arguments with blanks: a call with "set-mute 51
// 1" adds exactly that line. The log is written before the verb is looked up, so unknown verbs are
// noted too.
QString writeTool(const QString &folder, const QString &name, const QMap<QByteArray, ToolReply> &replies)
{
    const QString path = QDir(folder).filePath(name);
    QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.log\"\ncase \"$1\" in\n";
    for (auto it = replies.cbegin(); it != replies.cend(); ++it)
        script += "  " + it.key() + ") printf '%s' '" + it->output + "'; exit " + QByteArray::number(it->status)
                + ";;\n";
    // A verb without a reply ends with status 1, so a backend that sends an unexpected command
    // sees a failure and not an empty success.
    script += "esac\necho \"unknown verb\" >&2\nexit 1\n";
    writeFile(path, script);
    // Without the execute permission the script couldn't be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Hands an object that answered on the service thread back to the test's thread.
void bringHome(QObject *object, QThread *home)
{
    // An object can be pushed to another thread only from the thread it lives in, so the move is
    // run there. The blocking call returns once the move is done; it needs the service thread's
    // event loop running and would deadlock if the object already lived in the calling thread.
    QMetaObject::invokeMethod(object, [object, home] { object->moveToThread(home); }, Qt::BlockingQueuedConnection);
}

std::unique_ptr<XAudioOutput> audioTool(const QString &kind, const QString &program)
{
    if (kind == u"pactl")
        return std::make_unique<XPactlAudioOutput>(program);
    return std::make_unique<XWpctlAudioOutput>(program);
}

} // namespace

// Makes the reply usable as a test data column. The macro specialises a Qt template and therefore
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ToolReply)
using DmiFiles = QMap<QString, QByteArray>;

// The screen saver service of a desktop, as far as inhibitions go.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Filled on the service thread and read by the test after release() has returned.
    QStringList calls;

public Q_SLOTS:
    // Slot names become the D-Bus method names, so the capital letters have to stay. The unsigned
    // return type matters as well, because it sets the type of the cookie in the reply.
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls.append(QStringLiteral("Inhibit %1: %2").arg(application, reason));
        // A fixed cookie that the test can look for again in the UnInhibit call.
        return 7;
    }
    void UnInhibit(uint cookie) { calls.append(QStringLiteral("UnInhibit %1").arg(cookie)); }
};

// NetworkManager's view of two Wi-Fi devices: wlan0 is associated, wlan1 is not.
class FakeNetworkManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")

public Q_SLOTS:
    // Maps an interface name to an object path; wifiNetworkName() registers the devices under the
    // same paths, so the two places have to change together.
    QDBusObjectPath GetDeviceByIpIface(const QString &name)
    {
        if (name == u"wlan0")
            return QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Devices/3"));
        if (name == u"wlan1")
            return QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Devices/4"));
        // The error goes out as the reply, and the empty path returned below is then not sent.
        sendErrorReply(QStringLiteral("org.freedesktop.NetworkManager.UnknownDevice"), QStringLiteral("No such device"));
        return {};
    }
};

class FakeWirelessDevice : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device.Wireless")
    Q_PROPERTY(QDBusObjectPath ActiveAccessPoint READ activeAccessPoint)

public:
    // Takes the path of the access point the device is joined to; "/" is the D-Bus way of saying
    // that there is none.
    explicit FakeWirelessDevice(QString accessPoint)
        : m_accessPoint(std::move(accessPoint))
    {
    }
    QDBusObjectPath activeAccessPoint() const { return QDBusObjectPath(m_accessPoint); }

private:
    QString m_accessPoint;
};

class FakeAccessPoint : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.AccessPoint")
    Q_PROPERTY(QByteArray Ssid READ ssid)

public:
    // An SSID travels as raw bytes. The last two are the UTF-8 form of é, so a backend that
    // decoded them as Latin-1 would produce two wrong characters.
    QByteArray ssid() const { return QByteArrayLiteral("Harbour caf\xc3\xa9"); }
};

class tst_PlatformBackends : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void deviceIdentifier_data();
    void deviceIdentifier();
    void deviceModel_data();
    void deviceModel();
    void displayAwake_data();
    void displayAwake();
    void autostartEntry_data();
    void autostartEntry();
    void autostartRefusesControlCharacters();
    void audioTools_data();
    void audioTools();
    void audioToolsSetMute_data();
    void audioToolsSetMute();
    void audioFallback();
    void screenSaverInhibition();
    void screenSaverMissing();
    void wifiNetworkName_data();
    void wifiNetworkName();

private:
    // Not a slot, so QTest doesn't run it as a test of its own.
    void startBus();

    // Declared before the bus, so it is destroyed after it: the folder exists for as long as the
    // daemon may use it.
    QTemporaryDir m_busFolder;
    std::unique_ptr<PrivateBus> m_bus;
    // Runs the event loop in which the fake services answer while the test's thread is blocked in
    // a call.
    QThread m_serviceThread;
};

void tst_PlatformBackends::cleanupTestCase()
{
    // The thread must have finished before its QThread is destroyed. Both calls do nothing harmful
    // if no D-Bus test was selected and the thread was never started. The bus goes last, after
    // nothing is left to serve it.
    m_serviceThread.quit();
    m_serviceThread.wait();
    m_bus.reset();
}

void tst_PlatformBackends::deviceIdentifier_data()
{
    QTest::addColumn<QByteArray>("machineId");
    QTest::addColumn<QString>("expected");
    // Pinned: the identifier must not change between releases.
    QTest::newRow("machine id") << QByteArray("0123456789abcdef0123456789abcdef\n")
                                << "E01F1BC5-6484-4A65-A60E-6207C63DD0B0";
    QTest::newRow("another machine") << QByteArray("fedcba9876543210fedcba9876543210")
                                     << "8ED11452-CAEB-4C08-8C63-40535A5EAD91";
    // Same digits as the first row in upper case and without the newline, and the same identifier:
    // neither may influence the result.
    QTest::newRow("upper-case digits") << QByteArray("0123456789ABCDEF0123456789ABCDEF")
                                       << "E01F1BC5-6484-4A65-A60E-6207C63DD0B0";
    QTest::newRow("missing") << QByteArray() << "";
    // Has the right length, but its last character, g, is no hexadecimal digit.
    QTest::newRow("not hexadecimal") << QByteArray("0123456789abcdef0123456789abcdeg") << "";
    QTest::newRow("too short") << QByteArray("0123456789abcdef") << "";
    QTest::newRow("all zero") << QByteArray(32, '0') << "";
}

void tst_PlatformBackends::deviceIdentifier()
{
    QFETCH(QByteArray, machineId);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // A null array means "no such file", which differs from an empty file. Relies on writeFile()
    // creating the missing parent folder, as the root starts out empty.
    if (!machineId.isNull())
        QVERIFY(writeFile(root.filePath(QStringLiteral("etc/machine-id")), machineId));
    QCOMPARE(XLinuxDeviceFacts(root.path()).hardwareUuid(), expected);
}

void tst_PlatformBackends::deviceModel_data()
{
    QTest::addColumn<DmiFiles>("dmi");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("manufacturer");
    using Dmi = DmiFiles;
    // With both names present the product name wins over the board name. The trailing newline, as
    // the kernel writes it, is not part of the answer.
    QTest::newRow("product") << Dmi{{"product_name", "Studio 7\n"}, {"board_name", "X570"}, {"sys_vendor", "Tessel\n"}}
                             << "Studio 7" << "Tessel";
    QTest::newRow("board only") << Dmi{{"board_name", "X570\n"}, {"board_vendor", "Quarry"}} << "X570" << "Quarry";
    // A product name made of white space counts as missing, so the board name takes its place. No
    // vendor file exists in this row, hence the blank manufacturer.
    QTest::newRow("blank product") << Dmi{{"product_name", " \n"}, {"board_name", "X570"}} << "X570" << "";
    QTest::newRow("nothing") << Dmi{} << "" << "";
}

void tst_PlatformBackends::deviceModel()
{
    // QFETCH is a macro, and the comma in the full map type would split it into two arguments; the
    // alias avoids that.
    QFETCH(DmiFiles, dmi);
    QFETCH(QString, model);
    QFETCH(QString, manufacturer);
    QTemporaryDir root;
    // Creates just the files the row lists, so a key left out plays a machine without that entry.
    for (auto it = dmi.cbegin(); it != dmi.cend(); ++it)
        QVERIFY(writeFile(root.filePath(QStringLiteral("sys/class/dmi/id/") + it.key()), it.value()));
    XLinuxDeviceFacts facts(root.path());
    QCOMPARE(facts.model(), model);
    QCOMPARE(facts.manufacturer(), manufacturer);
}

void tst_PlatformBackends::displayAwake_data()
{
    // Each connector: name, status and power state.
    QTest::addColumn<QStringList>("connectors");
    QTest::addColumn<bool>("awake");
    QTest::newRow("one on") << QStringList{"card0-eDP-1 connected On"} << true;
    QTest::newRow("one off") << QStringList{"card0-eDP-1 connected Off"} << false;
    QTest::newRow("standby") << QStringList{"card0-DP-1 connected Standby"} << false;
    // One connected screen that is on is enough, whichever card it belongs to.
    QTest::newRow("one of two on") << QStringList{"card0-DP-1 connected Off", "card1-HDMI-A-1 connected On"} << true;
    // The power state of a disconnected connector doesn't count, so the connected one, which is
    // off, decides.
    QTest::newRow("disconnected one on") << QStringList{"card0-DP-1 disconnected On", "card0-DP-2 connected Off"}
                                         << false;
    // With no connected screen to judge by, the answer is "awake", here and in the row without
    // connectors.
    QTest::newRow("nothing connected") << QStringList{"card0-DP-1 disconnected Off"} << true;
    QTest::newRow("no connectors") << QStringList{} << true;
}

void tst_PlatformBackends::displayAwake()
{
    QFETCH(QStringList, connectors);
    QFETCH(bool, awake);
    QTemporaryDir drm;
    // A card folder with neither status nor power state, present in every row. The backend has to
    // pass over it instead of taking it for a connector.
    QVERIFY(QDir(drm.path()).mkpath(QStringLiteral("card0")));
    for (const QString &connector : connectors) {
        // "card0-eDP-1 connected On" gives the folder name, the status and the power state. The
        // parts are split at blanks, so a connector name can't contain one.
        const QStringList parts = connector.split(u' ');
        QVERIFY(writeFile(drm.filePath(parts[0] + QStringLiteral("/status")), parts[1].toUtf8() + '\n'));
        QVERIFY(writeFile(drm.filePath(parts[0] + QStringLiteral("/dpms")), parts[2].toUtf8() + '\n'));
    }
    QCOMPARE(XDrmDisplayState(drm.path()).isMainDisplayAwake(), awake);
}

void tst_PlatformBackends::autostartEntry_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain") << "/opt/serelux/bin/Serelux" << QByteArray(R"(Exec="/opt/serelux/bin/Serelux")");
    QTest::newRow("blank") << "/opt/my apps/Serelux" << QByteArray(R"(Exec="/opt/my apps/Serelux")");
    // Two layers of escaping meet here. Inside a quoted argument " becomes \", and the desktop
    // file's string rules then double the backslash, giving \\". The dollar sign goes the same
    // way. Raw literals show the bytes just as they stand in the file.
    QTest::newRow("quote and dollar") << R"(/opt/a"b$HOME/Serelux)" << QByteArray(R"(Exec="/opt/a\\"b\\$HOME/Serelux")");
    QTest::newRow("backquote") << "/opt/`id`/Serelux" << QByteArray(R"(Exec="/opt/\\`id\\`/Serelux")");
    // One backslash becomes two for the quoted argument, and each of those is doubled again for
    // the file, which makes four.
    QTest::newRow("backslash") << R"(/opt/a\b/Serelux)" << QByteArray(R"(Exec="/opt/a\\\\b/Serelux")");
    // A percent sign starts a field code in an Exec line, so "%u" would be replaced by a URL at
    // launch; doubling it keeps the path literal.
    QTest::newRow("percent") << "/opt/100%u/Serelux" << QByteArray(R"(Exec="/opt/100%%u/Serelux")");
    QTest::newRow("single quote") << "/opt/it's/Serelux" << QByteArray(R"(Exec="/opt/it's/Serelux")");
}

void tst_PlatformBackends::autostartEntry()
{
    QFETCH(QString, executable);
    QFETCH(QByteArray, exec);
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("autostart"));
    // The folder doesn't exist yet, so setRegistered() has to create it.
    XAutostartLoginItem item(folder, QStringLiteral("Serelux"), executable);
    QCOMPARE(item.entryPath(), folder + QStringLiteral("/Serelux.desktop"));

    const auto answer = item.setRegistered(true);
    QVERIFY2(answer.succeeded(), qPrintable(answer.error));
    QVERIFY(item.isRegistered());
    // Compares the whole file, so an extra key, a changed order or a missing final newline fails
    // as well.
    QCOMPARE(readFile(item.entryPath()),
             "[Desktop Entry]\nType=Application\nName=Serelux\n" + exec + '\n');
}

void tst_PlatformBackends::autostartRefusesControlCharacters()
{
    QTemporaryDir config;
    // A line break in the path would end the Exec line early and turn "b/Serelux" into a line of
    // its own. The registration has to fail and leave no entry.
    XAutostartLoginItem item(config.path(), QStringLiteral("Serelux"), QStringLiteral("/opt/a\nb/Serelux"));
    QVERIFY(!item.setRegistered(true).succeeded());
    QVERIFY(!item.isRegistered());
}

void tst_PlatformBackends::audioTools_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ToolReply>("deviceReply");
    QTest::addColumn<ToolReply>("muteReply");
    QTest::addColumn<QString>("device"); // empty: none found
    QTest::addColumn<int>("muted");      // -1: unreadable

    const ToolReply sink{"alsa_output.pci-0000_00_1f.3.analog-stereo\n", 0};
    // The device is the number after "id" in the first line, so "45" is expected and not the whole
    // text.
    const ToolReply node{"id 45, type PipeWire:Interface:Node\n    object.id = \"45\"\n", 0};
    const QString sinkName = QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo");
    QTest::newRow("pactl, playing") << "pactl" << sink << ToolReply{"Mute: no\n", 0} << sinkName << 0;
    QTest::newRow("pactl, muted") << "pactl" << sink << ToolReply{"Mute: yes\n", 0} << sinkName << 1;
    QTest::newRow("pactl, no server") << "pactl" << ToolReply{"", 1} << ToolReply{} << "" << -1;
    // The tool reports success but prints a blank line, which must count as no device and not as
    // one with an empty name.
    QTest::newRow("pactl, no default sink") << "pactl" << ToolReply{"\n", 0} << ToolReply{} << "" << -1;
    QTest::newRow("pactl, sink gone") << "pactl" << sink << ToolReply{"", 1} << sinkName << -1;
    // Output in another language is neither yes nor no. It has to be reported as unreadable
    // instead of being taken for "not muted".
    QTest::newRow("pactl, odd answer") << "pactl" << sink << ToolReply{"Stumm: ja\n", 0} << sinkName << -1;
    // wpctl has no word for "not muted"; a volume line without the [MUTED] mark means that the
    // device is playing.
    QTest::newRow("wpctl, playing") << "wpctl" << node << ToolReply{"Volume: 0.40\n", 0} << "45" << 0;
    QTest::newRow("wpctl, muted") << "wpctl" << node << ToolReply{"Volume: 0.40 [MUTED]\n", 0} << "45" << 1;
    QTest::newRow("wpctl, no sink") << "wpctl" << ToolReply{"", 1} << ToolReply{} << "" << -1;
    QTest::newRow("wpctl, odd answer") << "wpctl" << node << ToolReply{"Lautstaerke: 0.40\n", 0} << "45" << -1;
}

void tst_PlatformBackends::audioTools()
{
    QFETCH(QString, kind);
    QFETCH(ToolReply, deviceReply);
    QFETCH(ToolReply, muteReply);
    QFETCH(QString, device);
    QFETCH(int, muted);
    QTemporaryDir bin;
    // The two programs name the same questions differently. Their verbs have to match what the
    // backends send, or the script answers with status 1.
    const QByteArray deviceVerb = kind == u"pactl" ? "get-default-sink" : "inspect";
    const QByteArray muteVerb = kind == u"pactl" ? "get-sink-mute" : "get-volume";
    const auto tool = audioTool(kind, writeTool(bin.path(), kind, {{deviceVerb, deviceReply}, {muteVerb, muteReply}}));

    const auto found = tool->defaultDevice();
    QCOMPARE(found.value.value_or(QString()), device);
    // An answer carries an error text exactly when it has no value; both halves are checked in one
    // comparison.
    QCOMPARE(found.error.isEmpty(), found.succeeded());
    // Rows without a device end here, as there is nothing whose mute state could be asked.
    if (!found.succeeded())
        return;
    const auto state = tool->isMuted(*found.value);
    // Folds the optional bool into the column's scale: -1 for unreadable, 0 for playing, 1 for
    // muted.
    QCOMPARE(state.succeeded() ? int(*state.value) : -1, muted);
    const QByteArray log = readFile(bin.filePath(kind + QStringLiteral(".log")));
    const QByteArray expectedCall = muteVerb + ' ' + device.toUtf8() + '\n';
    // The log also holds the earlier question for the device, so just its end is compared, for
    // example "get-volume 45". This shows that the device found was passed on.
    QVERIFY2(log.endsWith(expectedCall), log.constData());
}

void tst_PlatformBackends::audioToolsSetMute_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("commandLine");
    QTest::newRow("pactl mutes") << "pactl" << true << 0 << QByteArray("set-sink-mute sink 1");
    QTest::newRow("pactl unmutes") << "pactl" << false << 0 << QByteArray("set-sink-mute sink 0");
    QTest::newRow("pactl refuses") << "pactl" << true << 1 << QByteArray("set-sink-mute sink 1");
    QTest::newRow("wpctl mutes") << "wpctl" << true << 0 << QByteArray("set-mute sink 1");
    QTest::newRow("wpctl refuses") << "wpctl" << false << 1 << QByteArray("set-mute sink 0");
}

// The script knows the one verb, and the log is compared as a whole: the backend must send a
// single command, with 1 for mute and 0 for unmute. This holds for refused requests too, since the
// script logs before it exits.
void tst_PlatformBackends::audioToolsSetMute()
{
    QFETCH(QString, kind);
    QFETCH(bool, mute);
    QFETCH(int, status);
    QFETCH(QByteArray, commandLine);
    QTemporaryDir bin;
    const QByteArray verb = kind == u"pactl" ? "set-sink-mute" : "set-mute";
    const auto tool = audioTool(kind, writeTool(bin.path(), kind, {{verb, ToolReply{"", status}}}));
    const auto set = tool->setMuted(QStringLiteral("sink"), mute);
    QCOMPARE(set.succeeded(), status == 0);
    QCOMPARE(readFile(bin.filePath(kind + QStringLiteral(".log"))), commandLine + '\n');
}

void tst_PlatformBackends::audioFallback()
{
    QTemporaryDir bin;
    const QString wpctl = writeTool(bin.path(), QStringLiteral("wpctl"),
                                    {{"inspect", {"id 51, type PipeWire:Interface:Node\n", 0}},
                                     {"set-mute", {"", 0}}});
    // The first program doesn't exist, so finding a device depends on the second. The number 51 is
    // wpctl's, so the mute request has to reach wpctl as well.
    XFallbackAudioOutput audio(std::make_unique<XPactlAudioOutput>(bin.filePath(QStringLiteral("missing-pactl"))),
                               std::make_unique<XWpctlAudioOutput>(wpctl));
    const auto device = audio.defaultDevice();
    QCOMPARE(device.value.value_or(QString()), QStringLiteral("51"));
    QVERIFY(audio.setMuted(*device.value, true).succeeded());
    QVERIFY(readFile(wpctl + QStringLiteral(".log")).endsWith("set-mute 51 1\n"));

    XFallbackAudioOutput nothing(std::make_unique<XPactlAudioOutput>(bin.filePath(QStringLiteral("missing-pactl"))),
                                 std::make_unique<XWpctlAudioOutput>(bin.filePath(QStringLiteral("missing-wpctl"))));
    const auto none = nothing.defaultDevice();
    QVERIFY(!none.succeeded());
    // When both fail, the error names both programs, so neither cause is hidden behind the other.
    QVERIFY2(none.error.contains(u"missing-pactl") && none.error.contains(u"missing-wpctl"), qPrintable(none.error));
}

void tst_PlatformBackends::startBus()
{
    // Later tests and data rows share the bus, so a service left registered by one would be
    // visible to the next.
    if (m_bus)
        return;
    m_bus = std::make_unique<PrivateBus>(m_busFolder.path());
    if (!m_bus->isRunning())
        QFAIL("dbus-daemon did not start");
    m_serviceThread.start();
}

void tst_PlatformBackends::screenSaverInhibition()
{
    startBus();
    // Service and client use separate connections. On a single one QtDBus could deliver the calls
    // within the process, and nothing would cross the bus.
    QDBusConnection service = m_bus->connect(QStringLiteral("screensaver-service"));
    FakeScreenSaver screenSaver;
    // The service answers on a thread of its own while the caller blocks.
    screenSaver.moveToThread(&m_serviceThread);
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                   QDBusConnection::ExportAllSlots));
    // The name is claimed after the object is in place, so a caller that finds the service also
    // finds its object.
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    XScreenSaverInhibitor inhibitor(m_bus->connect(QStringLiteral("screensaver-client")));
    const auto cookie = inhibitor.inhibit(QStringLiteral("Serelux"), QStringLiteral("break"));
    QVERIFY2(cookie.succeeded(), qPrintable(cookie.error));
    QCOMPARE(*cookie.value, 7u);
    QVERIFY(inhibitor.release(*cookie.value).succeeded());
    // Checks both calls in order, with the arguments and the cookie as they arrived over the bus.
    QCOMPARE(screenSaver.calls, (QStringList{QStringLiteral("Inhibit Serelux: break"), QStringLiteral("UnInhibit 7")}));

    // Withdrawn first, so that no further call can reach the object while it changes threads. It
    // lives on this function's stack and must be back in this thread when it is destroyed.
    service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    service.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    bringHome(&screenSaver, thread());
}

void tst_PlatformBackends::screenSaverMissing()
{
    startBus();
    // Nobody owns the screen saver name on the private bus, provided the previous test gave it up.
    XScreenSaverInhibitor inhibitor(m_bus->connect(QStringLiteral("lonely-client")));
    const auto cookie = inhibitor.inhibit(QStringLiteral("Serelux"), QStringLiteral("break"));
    QVERIFY(!cookie.succeeded());
    QVERIFY2(cookie.error.startsWith(u"org.freedesktop.DBus.Error.ServiceUnknown"), qPrintable(cookie.error));

    // No connection was opened under this name, so the object is a disconnected one; inhibit() has
    // to fail on it too.
    XScreenSaverInhibitor disconnected(QDBusConnection(QStringLiteral("never-connected")));
    QVERIFY(!disconnected.inhibit(QStringLiteral("Serelux"), QStringLiteral("break")).succeeded());
}

void tst_PlatformBackends::wifiNetworkName_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("associated") << true << "wlan0" << QStringLiteral("Harbour caf\u00e9");
    // wlan1 is a known device whose access point path is "/", while eth9 in the next row makes the
    // manager reply with an error. Both end in a blank name.
    QTest::newRow("not associated") << true << "wlan1" << "";
    QTest::newRow("unknown interface") << true << "eth9" << "";
    QTest::newRow("no NetworkManager") << false << "wlan0" << "";
}

void tst_PlatformBackends::wifiNetworkName()
{
    QFETCH(bool, serviceRuns);
    QFETCH(QString, interfaceName);
    QFETCH(QString, expected);
    startBus();
    QDBusConnection service = m_bus->connect(QStringLiteral("nm-service"));
    FakeNetworkManager manager;
    FakeWirelessDevice associated(QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/9"));
    FakeWirelessDevice idle(QStringLiteral("/"));
    FakeAccessPoint accessPoint;
    // One list serves registration and removal, so the two can't drift apart. The objects are
    // locals and the list merely points to them.
    const QList<std::pair<QString, QObject *>> objects{
        {QStringLiteral("/org/freedesktop/NetworkManager"), &manager},
        {QStringLiteral("/org/freedesktop/NetworkManager/Devices/3"), &associated},
        {QStringLiteral("/org/freedesktop/NetworkManager/Devices/4"), &idle},
        {QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/9"), &accessPoint}};
    if (serviceRuns) {
        for (const auto &[path, object] : objects) {
            object->moveToThread(&m_serviceThread);
            // Exporting the properties is what makes ActiveAccessPoint and Ssid readable over the
            // bus; the slots alone would cover just the device lookup.
            QVERIFY(service.registerObject(path, object,
                                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        }
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.NetworkManager")));
    }

    XNetworkManagerWifi wifi(m_bus->connect(QStringLiteral("nm-client")));
    // For wlan0 the answer takes three steps: the manager gives Devices/3, that device gives
    // AccessPoint/9, and its Ssid is decoded to the expected name.
    QCOMPARE(wifi.networkName(interfaceName), expected);

    if (serviceRuns) {
        // The bus outlives this row. If the name stayed registered, the row without NetworkManager
        // would still find one.
        service.unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
        for (const auto &[path, object] : objects) {
            service.unregisterObject(path);
            bringHome(object, thread());
        }
    }
}

int main(int argc, char **argv)
{
    // The blocking D-Bus calls and the child processes need an application object, so it exists
    // before the first test runs.
    QCoreApplication app(argc, argv);
    tst_PlatformBackends test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformbackends.moc"
