#include "SimulatedProfiles.h"

namespace SimulatedProfiles {

namespace {

SimulatedVcpFeature continuous(quint16 maximum, quint16 current)
{
    return {maximum, current, true, true};
}

SimulatedVcpFeature choice(quint16 maximum, quint16 current)
{
    return {maximum, current, true, false};
}

SimulatedVcpFeature readOnly(quint16 maximum, quint16 current)
{
    return {maximum, current, false, false};
}

// What every monitor here offers: brightness, contrast, colour mode, the
// MCCS version (2.2), firmware, OSD status, mute and picture blank.
QMap<quint8, SimulatedVcpFeature> commonFeatures()
{
    return {
        {0x10, continuous(100, 50)},
        {0x12, continuous(100, 50)},
        {0x8D, choice(2, 2)},
        {0xC9, readOnly(0, 0x0103)},
        {0xCA, choice(4, 2)},
        {0xDC, choice(0xFF, 0x0000)},
        {0xDF, readOnly(0, 0x0202)},
        {0xF6, choice(1, 0)},
    };
}

SimulatedMonitorProfile sensors()
{
    SimulatedMonitorProfile p;
    p.profileName = QStringLiteral("sensors");
    p.productName = QStringLiteral("Corvane E27SX");
    p.serial = QStringLiteral("CVE27SX00451");
    p.vendor = QStringLiteral("CVN");
    p.productCode = 0x2701;
    p.capabilities = "(prot(monitor)type(lcd)model(E27SX)cmds(01 02 03 07 0C E3 F3)"
                     "vcp(10 12 19 62 85 8D C9 CA D2 DC(00 03 0A 0F 13 27) DF E1 E2 EB F6 FD)mccs_ver(2.2))";
    p.features = commonFeatures();
    p.features.insert(0x19, choice(5, 0));        // blue-light level
    p.features.insert(0x62, continuous(100, 30)); // speaker volume
    p.features.insert(0x85, choice(1, 0));        // adjust duration
    p.features.insert(0xD2, choice(0xFF, 0));     // serial register
    p.features.insert(0xE1, readOnly(1000, 180)); // ambient light
    p.features.insert(0xE2, choice(255, 0));      // Lumidapt
    p.features.insert(0xEB, readOnly(200, 65));   // viewing distance
    p.features.insert(0xFD, choice(4, 0));        // colour weakness filter
    p.hdrSupported = true;
    return p;
}

SimulatedMonitorProfile lowBlue()
{
    SimulatedMonitorProfile p;
    p.profileName = QStringLiteral("lowblue");
    p.productName = QStringLiteral("Corvane B24LB");
    p.serial = QStringLiteral("CVB24LB01873");
    p.vendor = QStringLiteral("CVN");
    p.productCode = 0x2402;
    p.capabilities = "(prot(monitor)type(lcd)model(B24LB)cmds(01 02 03 07 0C E3 F3)"
                     "vcp(10 12 8D C9 CA D2 DC(00 03 0F 13 27) DF E2 F6 FD)mccs_ver(2.2))";
    p.features = commonFeatures();
    p.features.insert(0xD2, choice(0xFF, 0));
    p.features.insert(0xE2, choice(255, 0));
    p.features.insert(0xFD, choice(4, 0));
    return p;
}

SimulatedMonitorProfile endOfLife()
{
    SimulatedMonitorProfile p;
    p.profileName = QStringLiteral("eol");
    p.productName = QStringLiteral("Talvo T22A01");
    p.serial = QStringLiteral("TV22A0100017");
    p.vendor = QStringLiteral("TLV");
    p.productCode = 0x2201;
    p.capabilities = "(prot(monitor)type(lcd)model(T22A01)cmds(01 02 03 E3 F3)vcp(10 12 DC(00 03 13) DF)mccs_ver(2.1))";
    p.features = commonFeatures();
    p.features.insert(0xDF, readOnly(0, 0x0201));
    return p;
}

SimulatedMonitorProfile otherMaker()
{
    SimulatedMonitorProfile p;
    p.profileName = QStringLiteral("othermaker");
    p.productName = QStringLiteral("Norvex 24F");
    p.serial = QStringLiteral("NX24F7731");
    p.vendor = QStringLiteral("NVX");
    p.productCode = 0x0024;
    p.capabilities = "(prot(monitor)type(lcd)model(24F)cmds(01 02 03 E3 F3)vcp(10 12 60(0F 11) 62 DF)mccs_ver(2.1))";
    p.features = {
        {0x10, continuous(100, 70)},
        {0x12, continuous(100, 50)},
        {0x60, choice(0x11, 0x0F)},
        {0x62, continuous(100, 20)},
        {0xDF, readOnly(0, 0x0201)},
    };
    return p;
}

} // namespace

QStringList names()
{
    return {QStringLiteral("sensors"), QStringLiteral("lowblue"), QStringLiteral("eol"), QStringLiteral("othermaker")};
}

std::optional<SimulatedMonitorProfile> profile(const QString &name)
{
    const QString key = name.trimmed().toLower();
    if (key == u"sensors")
        return sensors();
    if (key == u"lowblue")
        return lowBlue();
    if (key == u"eol")
        return endOfLife();
    if (key == u"othermaker")
        return otherMaker();
    return std::nullopt;
}

} // namespace SimulatedProfiles
