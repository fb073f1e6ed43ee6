/*
 * Checks how MonitorModel talks to a monitor, with a simulated one at the other end of the link. A
 * typical test plugs a profile into SimulatedDisplays, builds a model on the MonitorInfo it gets
 * back, then compares what the model reports with what the simulated monitor holds or has logged.
 * The constructor already sends transfers of its own, so faults meant for start-up are set before
 * it and faults meant for a later call after it. Expected log lines are announced with
 * ignoreMessage ahead of the call that writes them; one that does not appear fails the test.
 */
#include "MonitorModel.h"
#include "SimulatedDisplays.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using SereluxTest::SimulatedDisplays;

namespace {

constexpr int ReadTries = 10; // the transport's tries per VCP read

// Reads a feature the way the monitor holds it right now.
int monitorValue(const SimulatedDisplays &displays, const QSharedPointer<MonitorInfo> &info, quint8 code)
{
    return displays.monitor(info)->feature(code).value().current;
}

// One typed accessor pair: how to set a value, what the monitor then holds
// under which code, and how to read the value back through the getter.
struct Accessor
{
    quint8 code;
    std::function<bool(MonitorModel &)> set;
    int expectedRaw;
    std::function<bool(MonitorModel &, QString &read)> get;
    QString expectedRead;
};

// The table behind typedAccessorsRoundTrip, which picks an entry by index, so two calls must build
// the same list in the same order. Mute is sent as 1 for muted and 2 for sound and so has an entry
// for each direction; its getters start from the opposite answer, so an output left unwritten is
// noticed.
QList<Accessor> accessors()
{
    // The getters below outlive this call, so they capture this helper by copy; a capture by
    // reference would dangle once the list is returned.
    const auto number = [](int value) { return QString::number(value); };
    return {
        {0x10, [](MonitorModel &m) { return m.setBrightness(73); }, 73,
         [=](MonitorModel &m, QString &r) { int v = -1; const bool ok = m.getBrightness(v); r = number(v); return ok; },
         QStringLiteral("73")},
        {0x62, [](MonitorModel &m) { return m.setVolume(44); }, 44,
         [=](MonitorModel &m, QString &r) {
             int v = -1, max = -1;
             const bool ok = m.getVolume(v, max);
             r = number(v) + u'/' + number(max);
             return ok;
         },
         QStringLiteral("44/100")},
        {0xDC, [](MonitorModel &m) { return m.setColorMode(3, 1); }, 0x0103,
         [=](MonitorModel &m, QString &r) {
             // Colour mode packs two bytes into one value: the sub-mode is the high byte and the
             // mode the low one, so mode 3 with sub-mode 1 is 1 * 256 + 3 = 0x0103.
             int mode = -1, sub = -1;
             const bool ok = m.getColorMode(mode, sub);
             r = number(mode) + u'/' + number(sub);
             return ok;
         },
         QStringLiteral("3/1")},
        {0x8D, [](MonitorModel &m) { return m.setMute(true); }, 1,
         [](MonitorModel &m, QString &r) { bool v = false; const bool ok = m.getMute(v); r = v ? QStringLiteral("muted") : QStringLiteral("sound"); return ok; },
         QStringLiteral("muted")},
        {0x8D, [](MonitorModel &m) { return m.setMute(false); }, 2,
         [](MonitorModel &m, QString &r) { bool v = true; const bool ok = m.getMute(v); r = v ? QStringLiteral("muted") : QStringLiteral("sound"); return ok; },
         QStringLiteral("sound")},
        {0xF6, [](MonitorModel &m) { return m.setPictureBlank(true); }, 1,
         [](MonitorModel &m, QString &r) { bool v = false; const bool ok = m.getPictureBlank(v); r = v ? QStringLiteral("blank") : QStringLiteral("picture"); return ok; },
         QStringLiteral("blank")},
        {0xCA, [](MonitorModel &m) { return m.setOsdStatus(MonitorModel::CelLocked); }, 4,
         [=](MonitorModel &m, QString &r) {
             MonitorModel::OsdStatus s = MonitorModel::Unlocked;
             const bool ok = m.getOsdStatus(s);
             r = number(s);
             return ok;
         },
         QStringLiteral("4")},
        {0xC9, [](MonitorModel &) { return true; }, 0x0103,
         [=](MonitorModel &m, QString &r) {
             // The set step of this entry just returns true, so 0x0103 is what the profile holds
             // from the start. The order is the reverse of the colour mode: the high byte is the
             // major number, which gives 1.3.
             int major = -1, minor = -1;
             const bool ok = m.getFirmwareVersion(major, minor);
             r = number(major) + u'.' + number(minor);
             return ok;
         },
         QStringLiteral("1.3")},
    };
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and a slot with a partner ending
// in _data once per row. Tests that use both declare the displays before the model, so the model
// is destroyed first.
class MonitorModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpTestAndEdidFacts_data();
    void startUpTestAndEdidFacts();
    void modelWithoutSchemaSkipsTheTest();
    void failedEdidReadKeepsTheStoredBlock();
    void typedAccessorsRoundTrip_data();
    void typedAccessorsRoundTrip();
    void valueChangedWithTheMonitorsButtons();
    void failuresAreReported_data();
    void failuresAreReported();
    void capabilityString();
    void hdrFollowsRequestsUntilUpdated();
    void modelWithoutRecord();
};

void MonitorModelTest::startUpTestAndEdidFacts_data()
{
    QTest::addColumn<int>("answeringRead"); // 0: never
    QTest::addColumn<QString>("serial");
    QTest::addColumn<double>("refreshRate");

    QTest::newRow("first read") << 1 << QStringLiteral("CVE27SX00451") << 60.0;
    QTest::newRow("third read") << 3 << QStringLiteral("CVE27SX00451") << 60.0;
    QTest::newRow("never") << 0 << QString() << 0.0;
}

void MonitorModelTest::startUpTestAndEdidFacts()
{
    QFETCH(int, answeringRead);
    QFETCH(QString, serial);
    QFETCH(double, refreshRate);

    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    const auto monitor = displays.monitor(info);
    // Rounds that fail before the good one: 2 for the third read. With a silent monitor the
    // start-up test gives up after 11 rounds, 10 of which announce a retry, which is why the loop
    // below stops at 10.
    const int failedReads = answeringRead ? answeringRead - 1 : 11;
    for (int i = 0; i < std::min(failedReads, 10); ++i)
        QTest::ignoreMessage(QtInfoMsg, "[MonitorModel] Test VCP failed, waiting for retry.");
    if (answeringRead) {
        // Each round uses up the transport's ten tries, so two failed rounds need 2 * 10 = 20
        // faults. With 19, the last try of the second round would already succeed.
        monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, failedReads * ReadTries);
        QTest::ignoreMessage(QtInfoMsg, "[MonitorModel] Test VCP success: E27SX DDC/CI version: 2.2");
    } else {
        monitor->setConnected(false);
        QTest::ignoreMessage(QtWarningMsg, "[MonitorModel] Test VCP failed: E27SX 12 times tried");
        QTest::ignoreMessage(QtWarningMsg, "[MonitorModel] Unable to get EDID of device E27SX");
    }

    MonitorModel model(nullptr, info);
    monitor->setConnected(true);

    QVERIFY(model.isModelSupported());
    QCOMPARE(model.modelName(), QStringLiteral("E27SX"));
    QCOMPARE(model.getSerialNumber(), serial);
    QCOMPARE(model.getRefreshRate(), refreshRate);
    // The maker comes from the display's own description, not from the DDC/CI link.
    QCOMPARE(model.getManufacturerID(), QStringLiteral("CVN"));
    const QList<SimulatedMonitor::Transfer> transfers = monitor->transfers();
    // A version request is 51 82 01 DF plus a checksum, so the VCP code is at index 3. The size
    // test keeps shorter writes, such as an EDID offset, away from at().
    const auto versionReads =
        std::count_if(transfers.cbegin(), transfers.cend(), [](const SimulatedMonitor::Transfer &t) {
            return t.sent.size() > 3 && quint8(t.sent.at(3)) == 0xDF;
        });
    // First read: 0 * 10 + 1 = 1. Third read: 2 * 10 + 1 = 21. Never: 11 * 10 = 110. The sum also
    // shows that the EDID is read after the version test: read earlier, it would have eaten some
    // of the 20 faults.
    QCOMPARE(versionReads, (answeringRead ? failedReads : 11) * ReadTries + (answeringRead ? 1 : 0));
}

void MonitorModelTest::modelWithoutSchemaSkipsTheTest()
{
    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("othermaker"), QStringLiteral("Device 1"));
    QTest::ignoreMessage(QtWarningMsg, "[Fail] model not supported, model: Device 1");

    MonitorModel model(nullptr, info);

    QVERIFY(!model.isModelSupported());
    QVERIFY(model.colorModeList().isEmpty());
    QVERIFY(model.children().isEmpty());
    // Only the EDID was read.
    const auto transfers = displays.monitor(info)->transfers();
    // A single transfer means that no version test ran. Its address 0xA0 is the EDID's 0x50
    // shifted left by one, with the write bit clear.
    QCOMPARE(transfers.size(), 1);
    QCOMPARE(transfers.constFirst().sendAddress, quint8(0xA0));
    QCOMPARE(model.getSerialNumber(), QStringLiteral("NX24F7731"));
}

void MonitorModelTest::failedEdidReadKeepsTheStoredBlock()
{
    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("lowblue"), QStringLiteral("B24LB"));
    MonitorModel model(nullptr, info);
    const MonitorModel::EdidBlock before = model.edid();
    QCOMPARE(model.getSerialNumber(), QStringLiteral("CVB24LB01873"));

    QByteArray damaged = displays.monitor(info)->edid();
    // The third 18-byte descriptor starts at 54 + 2 * 18 = 90 and its text five bytes on, so index
    // 95 is the first character of the serial.
    damaged[95] = 'X'; // inside the serial; the checksum no longer holds
    displays.monitor(info)->setEdid(damaged);
    QTest::ignoreMessage(QtWarningMsg, "[MonitorModel] Unable to get EDID of device B24LB");
    QVERIFY(!model.getEDID());
    QVERIFY(model.edid() == before);

    displays.monitor(info)->setConnected(false);
    QTest::ignoreMessage(QtWarningMsg, "[MonitorModel] Unable to get EDID of device B24LB");
    QVERIFY(!model.getEDID());
    QCOMPARE(model.getSerialNumber(), QStringLiteral("CVB24LB01873"));
}

void MonitorModelTest::typedAccessorsRoundTrip_data()
{
    QTest::addColumn<int>("index");
    const QList<Accessor> all = accessors();
    // The index at the start of the row name keeps the two 0x8D entries apart: they become "3: VCP
    // 8D" and "4: VCP 8D".
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%d: VCP %02X", i, all.at(i).code) << i;
}

void MonitorModelTest::typedAccessorsRoundTrip()
{
    QFETCH(int, index);
    const Accessor accessor = accessors().at(index);

    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    MonitorModel model(nullptr, info);

    QVERIFY(accessor.set(model));
    QCOMPARE(monitorValue(displays, info, accessor.code), accessor.expectedRaw);
    QString read;
    QVERIFY(accessor.get(model, read));
    QCOMPARE(read, accessor.expectedRead);
}

void MonitorModelTest::valueChangedWithTheMonitorsButtons()
{
    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    MonitorModel model(nullptr, info);
    QVERIFY(model.setBrightness(80));

    // Changed behind the model's back: had it cached the 80 set above, the read below would return
    // that. 0x0427 is 4 * 256 + 39 = 1063, the decimal form seen in the trace, while the code is
    // traced in hexadecimal.
    displays.monitor(info)->pressButtons(0x10, 20);
    displays.monitor(info)->pressButtons(0xDC, 0x0427);

    // The periodic sync makes these reads all day: they are traced at debug level only,
    // which the program filters out unless debug logging is turned on.
    QTest::ignoreMessage(QtDebugMsg, "[MonitorModel] getVCP 10 20");
    QTest::ignoreMessage(QtDebugMsg, "[MonitorModel] getVCP dc 1063");
    int brightness = -1;
    QVERIFY(model.getBrightness(brightness));
    QCOMPARE(brightness, 20);
    int mode = -1;
    int subMode = -1;
    QVERIFY(model.getColorMode(mode, subMode));
    QCOMPARE(mode, 0x27);
    QCOMPARE(subMode, 4);
}

void MonitorModelTest::failuresAreReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("not acknowledged") << QStringLiteral("nack");
    QTest::newRow("unplugged") << QStringLiteral("unplugged");
    QTest::newRow("bad checksum") << QStringLiteral("checksum");
}

void MonitorModelTest::failuresAreReported()
{
    QFETCH(QString, fault);

    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    const auto monitor = displays.monitor(info);
    // Built before the fault is set, because the reads made in the constructor would otherwise use
    // up the count.
    MonitorModel model(nullptr, info);

    // A fault that lasts through every try of the read and the write after it.
    if (fault == u"nack")
        monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, ReadTries + 1);
    else if (fault == u"unplugged")
        monitor->setConnected(false);
    else
        monitor->corruptNextReplies(SimulatedMonitor::ReplyFault::BadChecksum, ReadTries);

    int brightness = -1;
    int maximum = -1;
    QTest::ignoreMessage(QtDebugMsg, "[MonitorModel] getVCP failed 10 -1");
    QVERIFY(!model.getVCP(0x10, brightness, maximum));
    // A failed read leaves both outputs as the caller set them, and the trace shows the untouched
    // -1.
    QCOMPARE(brightness, -1);
    QCOMPARE(maximum, -1);

    // A corrupt reply is a read fault only; the write goes through.
    const bool writeFails = fault != u"checksum";
    QTest::ignoreMessage(QtInfoMsg, writeFails ? "[MonitorModel] setVCP failed 10 90" : "[MonitorModel] setVCP 10 90");
    // In the "nack" case the read above took ten of the eleven faults and the last is left for
    // this write, which gets a single try and therefore fails.
    QCOMPARE(model.setBrightness(90), !writeFails);
    QCOMPARE(monitorValue(displays, info, 0x10), writeFails ? 50 : 90);
}

void MonitorModelTest::capabilityString()
{
    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("lowblue"), QStringLiteral("B24LB"));
    MonitorModel model(nullptr, info);
    const QString expected = QString::fromLatin1(SimulatedProfiles::profile(QStringLiteral("lowblue"))->capabilities);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("[MonitorModel] Capability string of B24LB: ") + expected));
    QCOMPARE(model.getCapabilityString(), expected);

    displays.monitor(info)->setConnected(false);
    QTest::ignoreMessage(QtWarningMsg, "[MonitorModel] Fail to get capability string of B24LB");
    QVERIFY(model.getCapabilityString().isEmpty());
}

void MonitorModelTest::hdrFollowsRequestsUntilUpdated()
{
    SimulatedDisplays displays;
    const auto withoutHdr = displays.plug(QStringLiteral("lowblue"), QStringLiteral("B24LB"));
    const auto withHdr = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    MonitorModel plain(nullptr, withoutHdr);
    MonitorModel hdr(nullptr, withHdr);
    QVERIFY(!plain.isHDREnable());
    QVERIFY(hdr.isHDREnable());

    QSignalSpy plainChanged(&plain, &MonitorModel::isHDRChanged);
    // The model takes over the request at once even though this display has no HDR; updateHDR()
    // then goes by the real state and falls back to false. That makes two changes and so two
    // signals.
    plain.setHDR(true);
    QVERIFY(plain.isHDR());
    plain.updateHDR();
    QVERIFY(!plain.isHDR());
    QCOMPARE(plainChanged.size(), 2);

    hdr.setHDR(true);
    QVERIFY(displays.monitor(withHdr)->isHdrEnabled());
    hdr.updateHDR();
    QVERIFY(hdr.isHDR());
}

void MonitorModelTest::modelWithoutRecord()
{
    // A null record has to be caught before a display is used: strings come back empty, reads fail
    // and outputs keep their value.
    MonitorModel model(nullptr, {});
    QVERIFY(model.modelName().isEmpty());
    QVERIFY(!model.isModelSupported());
    QVERIFY(!model.handleUpdateable());
    QVERIFY(model.getSerialNumber().isEmpty());
    QVERIFY(model.getManufacturerID().isEmpty());
    int value = -1;
    QVERIFY(!model.getBrightness(value));
    QCOMPARE(value, -1);
}

// Runs with a QCoreApplication and no GUI. The moc output follows at the end because its code
// needs the full definition of the Q_OBJECT class above.
QTEST_GUILESS_MAIN(MonitorModelTest)
#include "tst_monitormodel.moc"
