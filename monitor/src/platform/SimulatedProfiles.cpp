/*
 * Holds the table of simulated monitor models and looks them up by name. all() builds the list
 * anew on each call, and both names() and profile() walk it, so the two can't disagree. Three of
 * the profiles lay their own features over the common set, while "othermaker" lists its features
 * in full. The capability strings are separate text that nothing here compares with the feature
 * maps, so a change to one has to be carried over to the other by hand.
 */
#include "SimulatedProfiles.h"

namespace SimulatedProfiles {

namespace {

SimulatedVcpFeature continuous(quint16 maximum, quint16 current)
{
    return {maximum, current, true, true};
}

// The maximum is only reported: SimulatedMonitor doesn't hold a set value to it, as it does for
// continuous features.
SimulatedVcpFeature choice(quint16 maximum, quint16 current)
{
    return {maximum, current, true, false};
}

// A Set from the host is ignored, but pressButtons() can still change the value.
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

// The common features with the model's own added or replaced.
QMap<quint8, SimulatedVcpFeature> commonFeaturesAnd(const QMap<quint8, SimulatedVcpFeature> &own)
{
    QMap<quint8, SimulatedVcpFeature> features = commonFeatures();
    // Inserting a map overwrites entries with the same key. So "eol" replaces the common 0xDF
    // value 0x0202 with 0x0201, in line with the version 2.1 in its capability string.
    features.insert(own);
    return features;
}

// Every profile, in the order of names().
QList<SimulatedMonitorProfile> all()
{
    // Designated initialisers must follow the order of the struct's fields, and a field left out
    // keeps its default, so HDR is off unless set. Profile names must be lower case, or profile()
    // can't find them. A product name or serial longer than 13 characters is cut in the EDID.
    // "eol" still answers common codes such as 0x8D that its capability string doesn't list.
    return {
        {
            .profileName = QStringLiteral("sensors"),
            .productName = QStringLiteral("Corvane E27SX"),
            .serial = QStringLiteral("CVE27SX00451"),
            .vendor = QStringLiteral("CVN"),
            .productCode = 0x2701,
            .capabilities = "(prot(monitor)type(lcd)model(E27SX)cmds(01 02 03 07 0C E3 F3)"
                            "vcp(10 12 19 62 85 8D C9 CA D2 DC(00 03 0A 0F 13 27) DF E1 E2 EB F6 FD)mccs_ver(2.2))",
            .features = commonFeaturesAnd({
                {0x19, choice(5, 0)},        // blue-light level
                {0x62, continuous(100, 30)}, // speaker volume
                {0x85, choice(1, 0)},        // adjust duration
                {0xD2, choice(0xFF, 0)},     // serial register
                {0xE1, readOnly(1000, 180)}, // ambient light
                {0xE2, choice(255, 0)},      // Lumidapt
                {0xEB, readOnly(200, 65)},   // viewing distance
                {0xFD, choice(4, 0)},        // colour weakness filter
            }),
            .hdrSupported = true,
        },
        {
            .profileName = QStringLiteral("lowblue"),
            .productName = QStringLiteral("Corvane B24LB"),
            .serial = QStringLiteral("CVB24LB01873"),
            .vendor = QStringLiteral("CVN"),
            .productCode = 0x2402,
            .capabilities = "(prot(monitor)type(lcd)model(B24LB)cmds(01 02 03 07 0C E3 F3)"
                            "vcp(10 12 8D C9 CA D2 DC(00 03 0F 13 27) DF E2 F6 FD)mccs_ver(2.2))",
            .features = commonFeaturesAnd({
                {0xD2, choice(0xFF, 0)},
                {0xE2, choice(255, 0)},
                {0xFD, choice(4, 0)},
            }),
        },
        {
            .profileName = QStringLiteral("eol"),
            .productName = QStringLiteral("Talvo T22A01"),
            .serial = QStringLiteral("TV22A0100017"),
            .vendor = QStringLiteral("TLV"),
            .productCode = 0x2201,
            .capabilities = "(prot(monitor)type(lcd)model(T22A01)cmds(01 02 03 E3 F3)vcp(10 12 DC(00 03 13) DF)"
                            "mccs_ver(2.1))",
            .features = commonFeaturesAnd({{0xDF, readOnly(0, 0x0201)}}),
        },
        {
            .profileName = QStringLiteral("othermaker"),
            .productName = QStringLiteral("Norvex 24F"),
            .serial = QStringLiteral("NX24F7731"),
            .vendor = QStringLiteral("NVX"),
            .productCode = 0x0024,
            .capabilities = "(prot(monitor)type(lcd)model(24F)cmds(01 02 03 E3 F3)vcp(10 12 60(0F 11) 62 DF)"
                            "mccs_ver(2.1))",
            .features = {
                {0x10, continuous(100, 70)},
                {0x12, continuous(100, 50)},
                {0x60, choice(0x11, 0x0F)},
                {0x62, continuous(100, 20)},
                {0xDF, readOnly(0, 0x0201)},
            },
        },
    };
}

} // namespace

QStringList names()
{
    QStringList names;
    for (const SimulatedMonitorProfile &known : all())
        names.append(known.profileName);
    return names;
}

std::optional<SimulatedMonitorProfile> profile(const QString &name)
{
    // Makes " Sensors " find "sensors"; only the requested name is normalised, not the table's.
    const QString key = name.trimmed().toLower();
    // The list is a temporary that lives until the loop ends, so the profile is returned as a
    // copy. Monitors made from the same profile therefore share no state that one could change for
    // the other.
    for (const SimulatedMonitorProfile &known : all()) {
        if (known.profileName == key)
            return known;
    }
    return std::nullopt;
}

} // namespace SimulatedProfiles
