/*
 * Checks the Linux display and I2C code against a folder tree in a temporary directory that takes
 * the place of /sys/class/drm and /dev. The platform tests build a FakeSysfs, pass its paths to
 * LinuxDisplayPlatform and compare what it reports, such as connected displays, EDID texts, bus
 * names and the card's vendor. The bus tests run LinuxI2CBus against a missing node and a plain
 * file, and feed errno values straight to its mapping. The tree lives as long as its FakeSysfs,
 * which is therefore declared ahead of the object that reads it.
 */
#include "LinuxDisplayPlatform.h"
#include "LogCapture.h"
#include "LinuxI2CBus.h"
#include "SimulatedMonitor.h"
#include "SimulatedProfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// A fake /sys/class/drm with connectors, cards and bus links, and a fake /dev.
class FakeSysfs
{
public:
    // The dev folder is not made here but by addDeviceFile, so tests that add no device file run
    // without one.
    FakeSysfs() { QDir(m_root.path()).mkpath(QStringLiteral("drm")); }

    QString drm() const { return m_root.filePath(QStringLiteral("drm")); }
    QString dev() const { return m_root.filePath(QStringLiteral("dev")); }

    // Leaving out edid still creates the file, but empty, which is how a connected display without
    // EDID data is set up.
    void addConnector(const QString &name, const QByteArray &status, const QByteArray &edid = {})
    {
        const QString dir = drm() + u'/' + name;
        QDir().mkpath(dir);
        write(dir + u"/status", status + '\n');
        write(dir + u"/edid", edid);
    }
    // The kernel links "ddc" to the adapter's device folder elsewhere in sysfs.
    void linkDdc(const QString &connector, const QString &bus)
    {
        // Nothing creates the target, so the link dangles. The bus name can be had from the text
        // of the link but not by opening what it points to.
        QFile::link(QStringLiteral("../../../devices/pci0000:00/0000:00:02.0/") + bus,
                    drm() + u'/' + connector + u"/ddc");
    }
    // Puts the bus folder inside the connector's own folder, the other place besides the ddc link
    // where a bus name is looked for.
    void addAuxBus(const QString &connector, const QString &bus) { QDir().mkpath(drm() + u'/' + connector + u'/' + bus); }
    // mkpath creates the card's folder as well if needed. It then sits among the connectors but
    // has no status file.
    void setCardVendor(const QString &card, const QByteArray &vendor)
    {
        QDir().mkpath(drm() + u'/' + card + u"/device");
        write(drm() + u'/' + card + u"/device/vendor", vendor + '\n');
    }
    void addDeviceFile(const QString &name)
    {
        QDir().mkpath(dev());
        write(dev() + u'/' + name, {});
    }

private:
    // QVERIFY returns from this function alone: if the file can't be opened the test is marked as
    // failed, but the caller carries on.
    static void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // Deletes the whole tree when the FakeSysfs goes out of scope.
    QTemporaryDir m_root;
};

QByteArray sensorsEdid()
{
    return SimulatedMonitor(*SimulatedProfiles::profile(QStringLiteral("sensors"))).edid();
}

// Keeps the order of ids, so comparing the names also checks the order of the listing.
QStringList connectorsOf(LinuxDisplayPlatform &platform, const QList<quint32> &ids)
{
    QStringList names;
    for (const quint32 id : ids)
        names.append(platform.connectorName(id));
    return names;
}

} // namespace

class TestLinuxDisplays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsConnectedConnectorsInNaturalOrder()
    {
        FakeSysfs sysfs;
        // DP-10 is added first and would also come first when sorted as text. Natural order
        // compares 10 with 2 as numbers and puts DP-2 ahead.
        sysfs.addConnector(QStringLiteral("card0-DP-10"), "connected");
        sysfs.addConnector(QStringLiteral("card0-DP-2"), "connected", sensorsEdid());
        // Only the status "connected" counts, so neither this connector nor the "unknown" one
        // below may show up in the list.
        sysfs.addConnector(QStringLiteral("card0-HDMI-A-1"), "disconnected");
        sysfs.addConnector(QStringLiteral("card0-eDP-1"), "unknown");
        sysfs.setCardVendor(QStringLiteral("card0"), "0x8086"); // the card itself is no connector
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());

        const auto list = platform.onlineDisplays();
        QCOMPARE(list.error, 0);
        QCOMPARE(connectorsOf(platform, list.ids), (QStringList{QStringLiteral("DP-2"), QStringLiteral("DP-10")}));
        QVERIFY(!list.ids.contains(0u));
        QCOMPARE(platform.onlineDisplays().ids, list.ids); // stable for the process

        QCOMPARE(platform.productName(list.ids.at(0)), QStringLiteral("Corvane E27SX"));
        QCOMPARE(platform.serial(list.ids.at(0)), QStringLiteral("CVE27SX00451"));
        QCOMPARE(platform.edidInfo(list.ids.at(0)).vendorLetters(), QStringLiteral("CVN"));
        QCOMPARE(platform.productName(list.ids.at(1)), QString()); // empty edid file
        QCOMPARE(platform.graphicsCard(list.ids.at(0)), QStringLiteral("card0"));
    }

    void missingDrmFolderIsAnError()
    {
        FakeSysfs sysfs;
        LinuxDisplayPlatform platform(sysfs.drm() + u"/absent", sysfs.dev());
        // An empty list alone would look the same as a folder without displays. The error code
        // tells the two apart, and so does transactionTypes, which has no value here but is 0 when
        // the folder exists and no bus is found.
        QCOMPARE(platform.onlineDisplays().error, ENOENT);
        QVERIFY(platform.onlineDisplays().ids.isEmpty());
        QVERIFY(!platform.transactionTypes().has_value());
    }

    void busesComeFromTheConnectorOnly()
    {
        FakeSysfs sysfs;
        sysfs.addConnector(QStringLiteral("card1-HDMI-A-1"), "connected");
        sysfs.linkDdc(QStringLiteral("card1-HDMI-A-1"), QStringLiteral("i2c-4"));
        sysfs.addConnector(QStringLiteral("card1-DP-1"), "connected");
        sysfs.addAuxBus(QStringLiteral("card1-DP-1"), QStringLiteral("i2c-7"));
        sysfs.addAuxBus(QStringLiteral("card1-DP-1"), QStringLiteral("drm_dp_aux0")); // not an adapter
        sysfs.addConnector(QStringLiteral("card1-DP-2"), "connected");
        // A ddc link to something that is no I2C adapter is not followed.
        QFile::link(QStringLiteral("../../../devices/platform/something"), sysfs.drm() + u"/card1-DP-2/ddc");
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());

        QCOMPARE(platform.busNames(QStringLiteral("card1-HDMI-A-1")), QStringList{QStringLiteral("i2c-4")});
        QCOMPARE(platform.busNames(QStringLiteral("card1-DP-1")), QStringList{QStringLiteral("i2c-7")});
        QCOMPARE(platform.busNames(QStringLiteral("card1-DP-2")), QStringList());

        const auto ids = platform.onlineDisplays().ids;
        // DP-1 sorts ahead of DP-2 and HDMI-A-1, so the first id belongs to the connector with the
        // i2c-7 folder.
        const auto buses = platform.i2cBuses(ids.at(0));
        QCOMPARE(buses.size(), 1);
        QCOMPARE(buses.at(0)->name(), QStringLiteral("i2c-7"));
    }

    void amdCardFromPciVendor_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<bool>("amd");
        QTest::newRow("AMD") << QByteArray("0x1002") << true;
        QTest::newRow("Intel") << QByteArray("0x8086") << false;
        // Text that is not a number has to give a plain false.
        QTest::newRow("garbage") << QByteArray("radeon") << false;
    }
    void amdCardFromPciVendor()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(bool, amd);
        FakeSysfs sysfs;
        sysfs.setCardVendor(QStringLiteral("card0"), vendor);
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());
        QCOMPARE(platform.isAmdGraphics(QStringLiteral("card0")), amd);
        // No folder was made for card9, so a card whose vendor can't be read counts as false too.
        QVERIFY(!platform.isAmdGraphics(QStringLiteral("card9")));
    }

    void transactionTypesWithoutBuses()
    {
        FakeSysfs sysfs;
        sysfs.addConnector(QStringLiteral("card0-DP-1"), "connected");
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());
        QCOMPARE(platform.transactionTypes(), std::optional<quint32>(0));
    }

    void unopenableBusesAreExplainedOnce()
    {
        // Buses the kernel lists, but no /dev/i2c-* node: the i2c-dev module is not loaded.
        FakeSysfs sysfs;
        sysfs.addConnector(QStringLiteral("card0-DP-1"), "connected");
        sysfs.linkDdc(QStringLiteral("card0-DP-1"), QStringLiteral("i2c-4"));
        sysfs.addConnector(QStringLiteral("card0-HDMI-A-1"), "connected");
        sysfs.linkDdc(QStringLiteral("card0-HDMI-A-1"), QStringLiteral("i2c-5"));
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());
        // The capture starts before the first query so that it sees the messages of both.
        SereluxTest::LogCapture log;
        QCOMPARE(platform.transactionTypes(), std::optional<quint32>(0));
        QCOMPARE(platform.transactionTypes(), std::optional<quint32>(0));
        const QStringList advice = log.messages(QStringLiteral("[I2C]"));
        // Two buses queried twice make four chances to log, yet the advice may appear a single
        // time.
        QCOMPARE(advice.size(), 1);
        QVERIFY2(advice.first().contains(QLatin1String("i2c-dev")) && advice.first().contains(QLatin1String("/dev/i2c-*")),
                 qPrintable(advice.first()));
    }

    void hdrIsUnsupportedAndOff()
    {
        FakeSysfs sysfs;
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev());
        // Switching HDR on has to be accepted without any effect, so both queries below still
        // answer false afterwards.
        platform.hdr().setHdrEnabled(1, true);
        QVERIFY(!platform.hdr().supportsHdr(1));
        QVERIFY(!platform.hdr().isHdrEnabled(1));
    }

    void transferFailuresMapToStatus_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<I2CStatus>("status");
        QTest::newRow("no device node") << QStringLiteral("i2c-9") << I2CStatus::NoDevice;
        // A plain file opens but refuses the adapter's ioctl.
        QTest::newRow("not an adapter") << QStringLiteral("plain") << I2CStatus::Unsupported;
    }
    void transferFailuresMapToStatus()
    {
        QFETCH(QString, device);
        QFETCH(I2CStatus, status);
        FakeSysfs sysfs;
        sysfs.addDeviceFile(QStringLiteral("plain"));
        LinuxI2CBus bus(sysfs.dev() + u'/' + device);
        // The last byte is the XOR of the send address and the bytes before it: 0x6E ^ 0x51 ^ 0x82
        // ^ 0x01 ^ 0x10 = 0xAC.
        const quint8 request[] = {0x51, 0x82, 0x01, 0x10, 0xAC};
        quint8 reply[11] = {};
        I2CRequest r;
        r.sendTransactionType = I2CTransaction::Simple;
        r.replyTransactionType = I2CTransaction::Simple;
        r.sendAddress = 0x6E;
        r.replyAddress = 0x6F;
        r.sendBuffer = request;
        r.sendBytes = sizeof request;
        r.replyBuffer = reply;
        r.replyBytes = sizeof reply;
        bus.transfer(r);
        QCOMPARE(r.result, status);
        // replyBytes goes in as the room in the buffer, 11, and comes back as 0 after a failure,
        // so a caller can't take the untouched buffer for an answer.
        QCOMPARE(r.replyBytes, 0u);
    }

    void errnoMapping_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<I2CStatus>("status");
        QTest::newRow("ENXIO") << ENXIO << I2CStatus::NotAcknowledged;
        QTest::newRow("EREMOTEIO") << EREMOTEIO << I2CStatus::NotAcknowledged;
        QTest::newRow("EACCES") << EACCES << I2CStatus::PermissionDenied;
        QTest::newRow("EPERM") << EPERM << I2CStatus::PermissionDenied;
        QTest::newRow("EBUSY") << EBUSY << I2CStatus::Busy;
        QTest::newRow("ETIMEDOUT") << ETIMEDOUT << I2CStatus::Timeout;
        QTest::newRow("ENODEV") << ENODEV << I2CStatus::NoDevice;
        QTest::newRow("EIO") << EIO << I2CStatus::IoError;
        QTest::newRow("EPROTO") << EPROTO << I2CStatus::IoError;
    }
    // Calls the static mapping directly, which covers codes that a missing or plain file would not
    // provoke.
    void errnoMapping()
    {
        QFETCH(int, error);
        QFETCH(I2CStatus, status);
        QCOMPARE(LinuxI2CBus::statusFromErrno(error), status);
    }

    void machineModelFromDmi()
    {
        FakeSysfs sysfs;
        // The path steps out of the drm folder, which FakeSysfs has already made, so dmi lands
        // beside it and is deleted with the rest of the tree.
        const QString dmi = sysfs.drm() + u"/../dmi";
        QDir().mkpath(dmi);
        QFile file(dmi + u"/product_name");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Workstation 17,1\n");
        // Closing flushes the buffered text. Without it the platform could find the file still
        // empty, as the QFile stays in scope until the test ends.
        file.close();
        LinuxDisplayPlatform platform(sysfs.drm(), sysfs.dev(), dmi);
        // The line feed that ends the file must not become part of the model name.
        QCOMPARE(platform.machineModel(), QStringLiteral("Workstation 17,1"));
    }
};

QTEST_APPLESS_MAIN(TestLinuxDisplays)
#include "tst_linuxdisplays.moc"
