/*
 * Drives one monitor through two channels: MacUtils and DisplayPlatform for what the system knows
 * (screen, mirroring, HDR, maker), and MacDDC for what the monitor itself answers. The typed
 * feature methods all go through getVCP and setVCP, which pack 16-bit values into DDC commands.
 * getEDID fills the stored block that the serial number and refresh rate are later decoded from,
 * so it has to succeed before those two can give a result. Property setters signal real changes
 * only. The interrupt flag is the one atomic member; the other state has no lock.
 */
#include "MonitorModel.h"

#include "DisplayPlatform.h"
#include "Edid.h"
#include "MacDDC.h"
#include "MacUtils.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Feature codes for getVCP and setVCP. Both narrow the code to one byte, so a new one must not
// exceed 0xFF.
constexpr int VcpBrightness = 0x10;
constexpr int VcpVolume = 0x62;
constexpr int VcpMute = 0x8D;
constexpr int VcpFirmwareVersion = 0xC9;
constexpr int VcpOsdStatus = 0xCA;
constexpr int VcpColorMode = 0xDC;
constexpr int VcpVersion = 0xDF;
constexpr int VcpPictureBlank = 0xF6;

// The VCP test gives a monitor that is still waking up this many reads, half a second apart.
constexpr int VcpTestReads = 11;
// With 11 failed reads the pauses alone add up to 5.5 seconds, on top of the time the reads take.
constexpr std::chrono::milliseconds VcpTestPauseMs(500);

// The four descriptors of 18 bytes cover bytes 54 to 125, so an offset within a descriptor stays
// inside the 128-byte block.
constexpr int EdidDescriptorOffsets[] = {54, 72, 90, 108};
constexpr int EdidDescriptorSize = 18;
// A display descriptor's text follows its five header bytes.
constexpr int EdidDescriptorTextOffset = 5;
constexpr quint8 EdidSerialDescriptorTag = 0xFF;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The bytes widen to int before the shift, so nothing is lost: 0x01 and 0x2C give 256 + 44 = 300.
int bigEndian16(const quint8 *bytes)
{
    return bytes[0] << 8 | bytes[1];
}

// Returns the text of the first serial descriptor, or an empty string when there is none.
QString serialFromEdid(const MonitorModel::EdidBlock &edid)
{
    for (const int offset : EdidDescriptorOffsets) {
        const quint8 *descriptor = edid.data() + offset;
        if (descriptor[0] != 0x00 || descriptor[3] != EdidSerialDescriptorTag)
            continue;
        const auto *text = reinterpret_cast<const char *>(descriptor + EdidDescriptorTextOffset);
        // The text has no terminating zero when it fills all 13 bytes, hence the bounded length.
        // trimmed() then drops the line feed and padding spaces that end a shorter text.
        const qsizetype length = qstrnlen(text, EdidDescriptorSize - EdidDescriptorTextOffset);
        return QString::fromLatin1(text, length).trimmed();
    }
    return {};
}

// Hertz from the first detailed timing descriptor; 0 when it describes no timing.
double refreshRateFromEdid(const MonitorModel::EdidBlock &edid)
{
    const quint8 *timing = edid.data() + EdidDescriptorOffsets[0];
    // The pixel clock is stored low byte first, unlike VCP values: 0x02 and 0x3A give 0x3A02 =
    // 14850, that is 148.5 MHz.
    const double pixelClock10kHz = timing[0] | timing[1] << 8;
    // Active pixels plus blanking, each with its upper four bits packed into byte 4. Bytes 0x80,
    // 0x18, 0x71 give (128 + 7 * 256) + (24 + 1 * 256) = 1920 + 280 = 2200. The lines are decoded
    // the same way from bytes 5 to 7.
    const int horizontalTotal = (timing[2] + (timing[4] >> 4) * 256) + (timing[3] + (timing[4] & 0x0F) * 256);
    const int verticalTotal = (timing[5] + (timing[7] >> 4) * 256) + (timing[6] + (timing[7] & 0x0F) * 256);
    const double pixelsPerFrame = double(horizontalTotal) * verticalTotal;
    // A total of 2200 by 1125 at 14850 units gives 148500000 / 2475000 = 60 Hz. The test avoids
    // dividing by zero on an empty block.
    return pixelsPerFrame > 0 ? pixelClock10kHz * 10000 / pixelsPerFrame : 0;
}

} // namespace

// The order matters: readSchema needs the model name to find its file and the factory to make
// nodes, and readStartUp needs the support flag that readSchema sets. A null info leaves the model
// with its default values.
MonitorModel::MonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info, VCPNodeFactory factory,
                           StartUpReads startUpReads)
    : QObject(parent)
    , m_info(std::move(info))
{
    if (!m_info)
        return;
    setModelName(m_info->name);
    updateScreen();
    updateHDR();
    m_factory = factory;
    readSchema();
    if (startUpReads == StartUpReads::InConstructor)
        readStartUp();
}

void MonitorModel::readStartUp(const std::function<void()> &noAnswer)
{
    if (!m_info || m_info->updateable)
        return;
    // An unsupported model skips the VCP test but still has its EDID read.
    if (m_isModelSupported)
        vcpTest(noAnswer);
    // The test may have ended because of an interruption; a further blocking exchange would then
    // only delay the owner.
    if (!m_interrupt)
        getEDID();
}

MonitorModel::~MonitorModel()
{
    m_interrupt = true;
}

QScreen *MonitorModel::screen() const
{
    return m_screen;
}

void MonitorModel::setModelName(const QString &name)
{
    if (m_modelName == name)
        return;
    m_modelName = name;
    Q_EMIT modelNameChanged();
}

void MonitorModel::setModelSupported(bool supported)
{
    if (m_isModelSupported == supported)
        return;
    m_isModelSupported = supported;
    Q_EMIT isModelSupportedChanged();
}

// The screen is held in a QPointer, so it turns null by itself when Qt deletes the screen, without
// a screenChanged signal from here.
void MonitorModel::setScreen(QScreen *screen)
{
    if (m_screen == screen)
        return;
    m_screen = screen;
    Q_EMIT screenChanged();
}

void MonitorModel::setColorModeList(const QList<VCPNode *> &list)
{
    if (m_colorModeList == list)
        return;
    m_colorModeList = list;
    Q_EMIT colorModeListChanged();
}

void MonitorModel::setHDR(bool on)
{
    if (m_isHDR == on)
        return;
    qInfo() << "[MonitorModel] set HDR:" << boolText(on);
    if (m_info)
        MacUtils::setMonitorHdr(m_info->displayID, on);
    // Follows the request even when the display cannot switch: updateHDR brings back the truth.
    m_isHDR = on;
    Q_EMIT isHDRChanged();
}

void MonitorModel::updateScreen()
{
    if (!m_info)
        return;
    setScreen(MacUtils::mapToScreen(m_info->displayID));
    const bool mirrored = MacUtils::getMirroredState(m_info->displayID);
    if (mirrored == m_isMirrored)
        return;
    qInfo() << "[MonitorModel] mirror state changed:" << boolText(mirrored);
    m_isMirrored = mirrored;
    Q_EMIT isMirroredChanged();
}

void MonitorModel::updateHDR()
{
    if (!m_info)
        return;
    // Both start as false because readHDR leaves its outputs alone when there is no info.
    bool on = false;
    bool supported = false;
    readHDR(on, supported);
    storeHDR(on, supported);
}

void MonitorModel::readHDR(bool &on, bool &supported) const
{
    if (!m_info)
        return;
    on = MacUtils::getMonitorHdr(m_info->displayID);
    supported = MacUtils::getMonitorHdrEnable(m_info->displayID);
}

void MonitorModel::storeHDR(bool on, bool supported)
{
    if (supported != m_isHDREnable) {
        m_isHDREnable = supported;
        Q_EMIT isHDREnableChanged();
    }
    if (on != m_isHDR) {
        qInfo() << "[MonitorModel] HDR status changed:" << boolText(on);
        // Assigned directly rather than through setHDR, which would send the state just read back
        // to the display.
        m_isHDR = on;
        Q_EMIT isHDRChanged();
    }
}

bool MonitorModel::handleUpdateable() const
{
    return m_info && m_info->updateable;
}

// Accepted only while the record is marked updateable. The record is shared, so every holder of it
// sees the new target.
bool MonitorModel::updateHandler(unsigned handler)
{
    if (!handleUpdateable())
        return false;
    m_info->handler = handler;
    return true;
}

// Returns at the first answer. A reply of 0x0201 is logged as version 2.1.
void MonitorModel::vcpTest(const std::function<void()> &noAnswer)
{
    for (int read = 1; read <= VcpTestReads; ++read) {
        if (m_interrupt)
            return;
        int version = 0;
        if (getVCP(VcpVersion, version)) {
            qInfo().noquote() << "[MonitorModel] Test VCP success:" << m_modelName << "DDC/CI version:"
                              << QStringLiteral("%1.%2").arg(version >> 8 & 0xFF).arg(version & 0xFF);
            return;
        }
        // Called before the first pause, so the caller hears of the silence at once instead of
        // after the retries.
        if (read == 1 && noAnswer)
            noAnswer();
        if (read < VcpTestReads)
            qInfo() << "[MonitorModel] Test VCP failed, waiting for retry.";
        pauseUnlessInterrupted(VcpTestPauseMs);
    }
    // An interruption during the last pause must not be logged as a monitor that failed to answer.
    if (m_interrupt)
        return;
    // The line says 12 although 11 reads were made; the count is part of the known log text.
    qWarning().noquote() << "[MonitorModel] Test VCP failed:" << m_modelName << 12 << "times tried";
}

void MonitorModel::pauseUnlessInterrupted(std::chrono::milliseconds pause) const
{
    // Short steps: an owner waiting for the model to finish waits for one step at most.
    constexpr std::chrono::milliseconds step(10);
    const QDeadlineTimer deadline(pause);
    // The shorter of the step and the time left: with 3 ms remaining it sleeps 3 ms, not 10.
    while (!m_interrupt && !deadline.hasExpired())
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(step, deadline.remainingTimeAsDuration()));
}

bool MonitorModel::getVCP(int code, int &current, int &maximum)
{
    DDCReadCommand command{};
    command.code = quint8(code);
    // Both the transfer and the command's own success flag must hold before the reply bytes are
    // used. On failure the value logged below is whatever the caller had in current.
    const bool ok = MacDDC::read(m_info, &command) && command.success;
    if (ok) {
        current = bigEndian16(command.reply + 8);
        maximum = bigEndian16(command.reply + 6);
    }
    // The periodic sync with the monitor's own menu reads several features every few
    // seconds while the window shows: at info level that alone would fill megabytes of
    // log a day. The reads are there for tracing a monitor, with debug logging on.
    qDebug().noquote() << (ok ? "[MonitorModel] getVCP" : "[MonitorModel] getVCP failed")
                       << QString::number(code, 16) << current;
    return ok;
}

bool MonitorModel::getVCP(int code, int &current)
{
    int maximum = 0;
    return getVCP(code, current, maximum);
}

// Splits the value into two bytes: 300 goes out as 0x01 and 0x2C. Bits above the lower 16 are
// dropped without an error.
bool MonitorModel::setVCP(int code, int value)
{
    DDCWriteCommand command{};
    command.code = quint8(code);
    command.valueHigh = quint8(value >> 8);
    command.valueLow = quint8(value);
    const bool ok = MacDDC::write(m_info, &command);
    qInfo().noquote() << (ok ? "[MonitorModel] setVCP" : "[MonitorModel] setVCP failed")
                      << QString::number(code, 16) << value;
    return ok;
}

bool MonitorModel::getBrightness(int &value)
{
    return getVCP(VcpBrightness, value);
}

bool MonitorModel::setBrightness(int value)
{
    return setVCP(VcpBrightness, value);
}

bool MonitorModel::getVolume(int &current, int &maximum)
{
    return getVCP(VcpVolume, current, maximum);
}

bool MonitorModel::setVolume(int value)
{
    return setVCP(VcpVolume, value);
}

// The low byte is the mode and the high byte the sub-mode: 0x0305 reads as mode 5, sub-mode 3.
// setColorMode packs them the same way, masking each to 8 bits so that neither spills into the
// other.
bool MonitorModel::getColorMode(int &mode, int &subMode)
{
    int value = 0;
    if (!getVCP(VcpColorMode, value))
        return false;
    mode = value & 0xFF;
    subMode = value >> 8 & 0xFF;
    return true;
}

bool MonitorModel::setColorMode(int mode, int subMode)
{
    return setVCP(VcpColorMode, (subMode << 8 & 0xFF00) | (mode & 0xFF));
}

// Any successful reply other than 1 counts as false. The return value tells whether the read
// worked, so callers must check it before using isOne.
bool MonitorModel::getVCPIsOne(int code, bool &isOne)
{
    int value = 0;
    if (!getVCP(code, value))
        return false;
    isOne = value == 1;
    return true;
}

bool MonitorModel::getMute(bool &muted)
{
    return getVCPIsOne(VcpMute, muted);
}

bool MonitorModel::setMute(bool muted)
{
    // Unmuting writes 2, whereas setPictureBlank writes 0 for off; the two features do not share
    // their off value.
    return setVCP(VcpMute, muted ? 1 : 2);
}

bool MonitorModel::getPictureBlank(bool &blank)
{
    return getVCPIsOne(VcpPictureBlank, blank);
}

bool MonitorModel::setPictureBlank(bool blank)
{
    return setVCP(VcpPictureBlank, blank ? 1 : 0);
}

bool MonitorModel::getFirmwareVersion(int &major, int &minor)
{
    int value = 0;
    if (!getVCP(VcpFirmwareVersion, value))
        return false;
    major = value >> 8 & 0xFF;
    minor = value & 0xFF;
    return true;
}

bool MonitorModel::getOsdStatus(OsdStatus &status)
{
    int value = 0;
    if (!getVCP(VcpOsdStatus, value))
        return false;
    status = OsdStatus(value);
    return true;
}

bool MonitorModel::setOsdStatus(OsdStatus status)
{
    return setVCP(VcpOsdStatus, int(status));
}

bool MonitorModel::getEDID()
{
    // Read into a scratch block: a failed or damaged read must not replace a good one.
    EDID received{};
    const bool ok = MacDDC::getEDID(m_info, &received);
    if (!ok) {
        qWarning().noquote() << "[MonitorModel] Unable to get EDID of device" << m_modelName;
        return false;
    }
    std::copy(std::begin(received.data), std::end(received.data), m_edid.begin());
    // Drops the cached rate, which came from the previous block; getRefreshRate then computes it
    // anew.
    m_refreshRate = 0;
    return true;
}

// Decodes the stored block without contacting the monitor, so it stays empty until getEDID has
// succeeded.
QString MonitorModel::getSerialNumber() const
{
    if (!m_info)
        return {};
    const QString serial = serialFromEdid(m_edid);
    if (serial.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[MonitorModel] Fail to get serial number of %1").arg(m_modelName);
        return {};
    }
    qInfo().noquote() << QStringLiteral("[MonitorModel] Serial number of %1: %2").arg(m_modelName, serial);
    return serial;
}

double MonitorModel::getRefreshRate()
{
    // Only a positive rate is cached. A result of 0 is worked out and logged again on the next
    // call.
    if (m_refreshRate > 0)
        return m_refreshRate;
    m_refreshRate = refreshRateFromEdid(m_edid);
    if (m_refreshRate > 0) {
        qInfo().noquote() << QStringLiteral("[MonitorModel] refresh rate of %1: %2")
                                 .arg(m_modelName, QString::number(m_refreshRate, 'g'));
    } else {
        qWarning().noquote() << QStringLiteral("[MonitorModel] Fail to get refresh rate of %1.").arg(m_modelName);
    }
    return m_refreshRate;
}

QString MonitorModel::getManufacturerID() const
{
    if (!m_info)
        return {};
    // The maker comes from the platform's data for infoDisplayID, not from the stored EDID block,
    // so it does not depend on getEDID.
    const QString letters = Edid::vendorLetters(DisplayPlatform::current()->vendorId(m_info->infoDisplayID));
    if (letters.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[MonitorModel] Fail to get manufacturerID of %1.").arg(m_modelName);
        return {};
    }
    qInfo().noquote() << QStringLiteral("[MonitorModel] manufacturerID of %1: %2").arg(m_modelName, letters);
    return letters;
}

QString MonitorModel::getCapabilityString()
{
    const QString capabilities = MacDDC::getCapabilityString(m_info);
    if (capabilities.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[MonitorModel] Fail to get capability string of %1").arg(m_modelName);
    } else {
        qInfo().noquote()
            << QStringLiteral("[MonitorModel] Capability string of %1: %2").arg(m_modelName, capabilities);
    }
    return capabilities;
}
