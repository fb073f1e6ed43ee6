/*
 * Drives one monitor through a queue of its own. Settings are read and written by posting an
 * exchange, which talks to the monitor on the queue and returns a closure that stores the result
 * and emits the signals on this object's thread. The constructor sorts the colour modes, reads the
 * schema's flags and posts the start-up reads, in that order. Blue light works in two ways:
 * through a command code or, in list mode, by choosing one of the low-blue-light colour modes.
 * Tasks capture the bare model pointer, so the destructor has to wait for the queue.
 */
#include "SrMonitorModel.h"

#include "VCPSchema.h"
#include "XDispatch.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int VcpBrightness = 0x10;
constexpr int VcpAdjustDuration = 0x85;
constexpr int VcpSerialRegister = 0xD2;
constexpr int VcpAmbientLight = 0xE1;
constexpr int VcpLumidapt = 0xE2;
constexpr int VcpDistance = 0xEB;
constexpr int VcpColorWeakness = 0xFD;

constexpr int LumidaptOn = 255;
constexpr int DefaultLightReminderThreshold = 100;
constexpr int SerialNumberLength = 13;
// Marks a schema category without a row; a command code or threshold equal to it counts as not
// given.
constexpr int NoRow = -1;

// One pending re-read per feature.
const QString SyncColorModeTag = QStringLiteral("sync.colorMode");
const QString SyncLumidaptTag = QStringLiteral("sync.displayLDOn");
const QString SyncBlueLightTag = QStringLiteral("sync.blueLightLevel");
const QString SyncAdjustDurationTag = QStringLiteral("sync.adjustDuration");
const QString SyncBrightnessTag = QStringLiteral("sync.displayBrightness");
const QString SyncAmbientLightTag = QStringLiteral("sync.ambientLight");
const QString SyncDistanceTag = QStringLiteral("sync.ambientDistance");

} // namespace

SrMonitorModel::SrMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : MonitorModel(parent, std::move(info), &SrVCPNode::create, StartUpReads::Deferred)
    , m_queue(QSharedPointer<XDispatch>::create(QStringLiteral("MonitorModel")))
{
    // Has to come before readExtensionFlags, which in list mode takes the highest blue-light level
    // from the size of the sorted list.
    sortColorModes();
    readExtensionFlags();
    postStartUpReads();
}

SrMonitorModel::~SrMonitorModel()
{
    // Queued tasks use the model: let them finish before it goes, the start-up test of a
    // monitor that does not answer given up rather than waited for.
    setInterrupt(true);
    readyToQuit();
}

void SrMonitorModel::readyToQuit()
{
    // The function is empty because the call is made only for its waiting.
    m_queue->sync(nullptr, XDispatch::Function());
}

void SrMonitorModel::drain(const QDeadlineTimer &deadline)
{
    // The interrupt comes first so that running start-up reads can give up within the time left;
    // what is still queued after the wait is then removed.
    setInterrupt(true);
    // An expired deadline gives 0. One that never expires reports -1, which becomes 0 here as
    // well.
    m_queue->wait(nullptr, std::max<qint64>(deadline.remainingTime(), 0));
    m_queue->removeAll(true);
}

void SrMonitorModel::sortColorModes()
{
    QList<SrVCPNode *> display;
    QList<SrVCPNode *> lowBlueLight;
    QList<SrVCPNode *> colorWeakness;
    QList<SrVCPNode *> unsupport;
    QStringList displayNames;
    for (VCPNode *row : colorModeList()) {
        // The cast holds because the constructor passes SrVCPNode::create as the factory for the
        // rows. A row with none of the four categories below goes into no list.
        auto *node = static_cast<SrVCPNode *>(row);
        const QString category = node->category();
        if (category == u"Picture Mode") {
            display.append(node);
            // Appended together with the node, so a name and its mode have the same index in the
            // two lists.
            displayNames.append(node->displayName());
        } else if (category == u"Low Blue Light") {
            // File order matters here: the position in this list plus one is the blue-light level
            // in list mode.
            lowBlueLight.append(node);
        } else if (category == u"Color Weakness") {
            colorWeakness.append(node);
        } else if (category == u"Unsupport") {
            unsupport.append(node);
        }
    }
    store(m_displayColorModeList, display, &SrMonitorModel::displayColorModeListChanged);
    store(m_lowBlueLightColorModeList, lowBlueLight, &SrMonitorModel::lowBlueLightColorModeListChanged);
    store(m_colorWeaknessColorModeList, colorWeakness, &SrMonitorModel::colorWeaknessColorModeListChanged);
    store(m_unsupportColorModeList, unsupport, &SrMonitorModel::unsupportColorModeListChanged);
    store(m_displayColorModeNameList, displayNames, &SrMonitorModel::displayColorModeNameListChanged);
}

void SrMonitorModel::readExtensionFlags()
{
    // The lines after this call use what the callback stores, so it must have run by the time
    // readSchemaExt returns.
    readSchemaExt([this](const QByteArray &document) {
        m_distanceEnable = loadVCPFunctionOnOffByCategory(document, QStringLiteral("DistanceEnable"));
        m_lightEnable = loadVCPFunctionOnOffByCategory(document, QStringLiteral("LightEnable"));
        m_volumeEnable = loadVCPFunctionOnOffByCategory(document, QStringLiteral("Volume"));
        m_ldOnBrightnessEnable = loadVCPFunctionOnOffByCategory(document, QStringLiteral("LDOnBrightnessEnable"));
        m_adjustDurationEnable = loadVCPFunctionOnOffByCategory(document, QStringLiteral("AdjustDurationEnable"));
        m_blueLightCommand = loadVCPFunctionValueByCategory(document, QStringLiteral("BlueLightCommand"));
        m_blueLightMaxLevel = loadVCPFunctionValueByCategory(document, QStringLiteral("BlueLightCommandMaxLevel"));
        m_blueLightMinLevel = loadVCPFunctionValueByCategory(document, QStringLiteral("BlueLightCommandMinLevel"));
        m_lightReminderThreshold = loadVCPFunctionValueByCategory(document, QStringLiteral("LightReminderThreshold"));
        m_ld = loadVCPFunctionStringByCategory(document, QStringLiteral("LD"));
    });
    if (m_lightReminderThreshold == NoRow)
        m_lightReminderThreshold = DefaultLightReminderThreshold;
    m_isBlueLightCommand = m_blueLightCommand != NoRow;
    if (isListMode()) {
        // The levels are the model's low-blue-light colour modes, counted from 1.
        m_blueLightMinLevel = 1;
        // With four low-blue-light modes the levels run from 1 to 4; with none the maximum is 0
        // and setBlueLightLevel accepts no level.
        m_blueLightMaxLevel = int(m_lowBlueLightColorModeList.size());
    }
}

void SrMonitorModel::postStartUpReads()
{
    post({}, [this]() -> Publish {
        readStartUp([this] { publish(listWithoutAnswer()); });
        // An interrupted start publishes nothing more, so startUpReadsFinished is not emitted for
        // it.
        if (isInterrupted())
            return {};
        const QString serial = getSerialNumber();
        // What the interface shows first is what the monitor has, never a placeholder
        // one click away from being written back.
        int brightness = 0;
        const bool brightnessRead = isModelSupported() && getBrightness(brightness);
        int mode = 0;
        int subMode = 0;
        const bool colorModeRead = getColorMode(mode, subMode);
        // Everything read is applied in one task on this object's thread, so the signals that end
        // the start-up come after all the values. A value that could not be read keeps what the
        // member held.
        return [this, serial, brightnessRead, brightness, colorModeRead, mode, subMode] {
            m_serialNumber = serial;
            if (brightnessRead)
                store(m_displayBrightness, brightness, &SrMonitorModel::displayBrightnessChanged);
            if (colorModeRead)
                applyColorMode(mode, subMode);
            m_startedUp = true;
            Q_EMIT startUpReadsFinished();
            markReadyForList();
        };
    });
}

SrMonitorModel::Publish SrMonitorModel::listWithoutAnswer()
{
    // The EDID is often there while DDC/CI is not (switched off in the monitor's menu),
    // and the list needs the serial number to find the monitor chosen last time.
    getEDID();
    const QString serial = getSerialNumber();
    return [this, serial] {
        m_serialNumber = serial;
        markReadyForList();
    };
}

void SrMonitorModel::markReadyForList()
{
    // Reached from listWithoutAnswer and again when the start-up reads end; the flag lets the
    // signal out once.
    if (m_readyForList)
        return;
    m_readyForList = true;
    Q_EMIT readyForList();
}

int SrMonitorModel::loadVCPFunctionValueByCategory(const QByteArray &document, const QString &category) const
{
    const std::optional<QString> value = VCPSchema::firstValue(document, category);
    return value ? VCPSchema::toInteger(*value) : NoRow;
}

QString SrMonitorModel::loadVCPFunctionStringByCategory(const QByteArray &document, const QString &category) const
{
    return VCPSchema::firstValue(document, category).value_or(QString());
}

void SrMonitorModel::post(const QString &tag, Exchange exchange)
{
    // The exchange runs on the queue and only its result crosses to this object's thread; an empty
    // result means there is nothing to store or signal. Writes pass an empty tag, re-reads one of
    // the sync tags.
    m_queue->postUnique(this, tag, [this, exchange = std::move(exchange)] {
        if (Publish result = exchange())
            publish(std::move(result));
    });
}

void SrMonitorModel::publish(Publish result)
{
    XDispatch::runInContext(this, std::move(result));
}

void SrMonitorModel::postRead(const QString &tag, int code, std::function<void(int value)> apply)
{
    post(tag, [this, code, apply = std::move(apply)]() -> Publish {
        int value = 0;
        // A failed read returns no closure, so the member keeps its last value and nothing is
        // signalled.
        if (!getVCP(code, value))
            return {};
        return [apply, value] { apply(value); };
    });
}

void SrMonitorModel::setColorMode(SrVCPNode *node)
{
    if (!node)
        return;
    post({}, [this, node]() -> Publish {
        MonitorModel::setColorMode(node->code(), node->shCode());
        // The node becomes current only after the queue has made the write, so the interface does
        // not run ahead of the monitor exchange.
        return [this, node] { makeCurrentColorMode(node); };
    });
}

void SrMonitorModel::makeCurrentColorMode(SrVCPNode *node)
{
    m_colorMode = node;
    Q_EMIT colorModeChanged();
    // In command mode the description follows the level instead, through storeBlueLightLevel. The
    // node must not be null here.
    if (isListMode()) {
        m_blueLightDesc = node->blueLightDesc();
        Q_EMIT blueLightDescChanged();
    }
}

void SrMonitorModel::syncColorMode()
{
    post(SyncColorModeTag, [this]() -> Publish {
        int mode = 0;
        int subMode = 0;
        if (!getColorMode(mode, subMode))
            return {};
        return [this, mode, subMode] { applyColorMode(mode, subMode); };
    });
}

void SrMonitorModel::applyColorMode(int mode, int subMode)
{
    // Several rows may carry the pair: the last in file order wins, unless an
    // earlier one already is the current mode.
    for (VCPNode *node : colorModeList()) {
        if (node->code() != mode || node->shCode() != subMode)
            continue;
        // With matching rows A, B and C and A already current, the loop stops at A. With none of
        // them current it makes A, then B, then C current, signalling each time, and ends on C.
        if (node == m_colorMode)
            break;
        makeCurrentColorMode(static_cast<SrVCPNode *>(node));
    }
    // Emitted after every applied read, even when the mode stayed the same or no row carries the
    // pair.
    Q_EMIT colorModeSynchronized();
}

void SrMonitorModel::setBlueLightLevel(int level)
{
    if (level == m_blueLightLevel)
        return;
    // Command mode sends the level itself and uses it as the description too; the range comes from
    // the schema.
    if (!isListMode()) {
        if (level < m_blueLightMinLevel || level > m_blueLightMaxLevel)
            return;
        post({}, [this, level]() -> Publish {
            setVCP(m_blueLightCommand, level);
            return [this, level] { storeBlueLightLevel(level, level); };
        });
        return;
    }
    if (level < 1 || level > m_lowBlueLightColorModeList.size())
        return;
    // Levels count from 1 and the list from 0: level 3 takes the node at index 2.
    SrVCPNode *node = m_lowBlueLightColorModeList.at(level - 1);
    setColorMode(node);
    // This exchange sends nothing. Queued behind the colour-mode write, it makes sure the level is
    // stored after that mode has become current.
    post({}, [this, level, node]() -> Publish {
        return [this, level, node] { storeBlueLightLevel(level, node->blueLightDesc()); };
    });
}

void SrMonitorModel::storeBlueLightLevel(int level, int desc)
{
    // Both members are set before either signal, so a handler of the first one already reads the
    // matching description.
    m_blueLightLevel = level;
    m_blueLightDesc = desc;
    Q_EMIT blueLightLevelChanged();
    Q_EMIT blueLightDescChanged();
}

void SrMonitorModel::syncBlueLightLevel()
{
    if (!isListMode()) {
        postRead(SyncBlueLightTag, m_blueLightCommand, [this](int value) {
            if (value != m_blueLightLevel)
                storeBlueLightLevel(value, value);
        });
        return;
    }
    // In list mode the level follows the current colour mode. Callers sync from any
    // thread, usually right after a colour-mode re-read: queued behind it, the level
    // is matched against the mode just read, on this object's thread.
    post(SyncBlueLightTag, [this]() -> Publish { return [this] { followColorModeLevel(); }; });
}

void SrMonitorModel::followColorModeLevel()
{
    if (!m_colorMode)
        return;
    // Matched by type.
    for (int level = 1; level <= m_lowBlueLightColorModeList.size(); ++level) {
        // If the current mode has the type of the second entry, the level becomes 2. If no entry
        // has its type, the old level stays.
        if (m_lowBlueLightColorModeList.at(level - 1)->type() != m_colorMode->type())
            continue;
        if (level == m_blueLightLevel)
            break;
        m_blueLightLevel = level;
        Q_EMIT blueLightLevelChanged();
    }
}

void SrMonitorModel::setDisplayLDOn(bool on)
{
    if (on == m_displayLDOn)
        return;
    post({}, [this, on]() -> Publish {
        // On is written as 255 and off as 0, while syncDisplayLDOn takes any value other than 0 as
        // on.
        setVCP(VcpLumidapt, on ? LumidaptOn : 0);
        return [this, on] {
            m_displayLDOn = on;
            Q_EMIT displayLDOnChanged();
        };
    });
}

void SrMonitorModel::syncDisplayLDOn()
{
    postRead(SyncLumidaptTag, VcpLumidapt,
             [this](int value) { store(m_displayLDOn, value != 0, &SrMonitorModel::displayLDOnChanged); });
}

void SrMonitorModel::setDisplayBrightness(int value)
{
    // Sent even when equal: the monitor may have changed it with its own buttons.
    post({}, [this, value]() -> Publish {
        // Published from inside the exchange, so the flag goes up when the write's turn comes
        // rather than when it is queued. The closure below clears it once the new value is stored.
        publish([this] { setDisplayBrightnessIsBusy(true); });
        setBrightness(value);
        return [this, value] {
            m_displayBrightness = value;
            Q_EMIT displayBrightnessChanged();
            setDisplayBrightnessIsBusy(false);
        };
    });
}

void SrMonitorModel::setDisplayBrightnessIsBusy(bool busy)
{
    store(m_displayBrightnessIsBusy, busy, &SrMonitorModel::displayBrightnessIsBusyChanged);
}

void SrMonitorModel::syncDisplayBrightness()
{
    postRead(SyncBrightnessTag, VcpBrightness,
             [this](int value) { store(m_displayBrightness, value, &SrMonitorModel::displayBrightnessChanged); });
}

void SrMonitorModel::syncAmbientLightSensorValue()
{
    postRead(SyncAmbientLightTag, VcpAmbientLight, [this](int value) {
        // Sent for every successful read, even with an unchanged value; the property signal from
        // store follows only on a change.
        Q_EMIT lightSensorValueChanged(value);
        store(m_ambientLightSensorValue, value, &SrMonitorModel::ambientLightSensorValueChanged);
    });
}

void SrMonitorModel::syncAmbientDistanceSensorValue()
{
    postRead(SyncDistanceTag, VcpDistance, [this](int value) {
        Q_EMIT distanceSensorValueChanged(value);
        store(m_ambientDistanceSensorValue, value, &SrMonitorModel::ambientDistanceSensorValueChanged);
    });
}

void SrMonitorModel::syncAdjustDuration()
{
    // Without the schema's flag the monitor is not asked at all and m_adjustDuration stays as it
    // is.
    if (!m_adjustDurationEnable)
        return;
    // Only the value 1 counts as on; 0, 2 or anything else is stored as false.
    postRead(SyncAdjustDurationTag, VcpAdjustDuration,
             [this](int value) { store(m_adjustDuration, value == 1, &SrMonitorModel::adjustDurationChanged); });
}

void SrMonitorModel::setColorWeaknessMode(int value)
{
    post({}, [this, value]() -> Publish {
        // No member mirrors this setting, so there is nothing to publish afterwards.
        setVCP(VcpColorWeakness, value);
        return {};
    });
}

void SrMonitorModel::setWindowExcludeFromPeek(unsigned, bool) {}

void SrMonitorModel::updateSerialNumber()
{
    // Collected in a local buffer: if one of the 13 steps fails, the method returns and
    // m_serialNumber keeps its earlier value. The exchanges are made directly, without post, so
    // they block the calling thread.
    QByteArray serial;
    for (int index = 0; index < SerialNumberLength; ++index) {
        // The register serves the character at the index written last.
        if (!setVCP(VcpSerialRegister, index)) {
            qWarning() << "getMonitorSerialNumber error set: " << index;
            return;
        }
        int character = 0;
        if (!getVCP(VcpSerialRegister, character)) {
            qWarning() << "getMonitorSerialNumber error get: " << index;
            return;
        }
        // Only the low byte is the character: a reply of 0x0141 gives 0x41, the letter A.
        serial.append(char(character & 0xFF));
    }
    // A shorter number ends at its first zero byte: "AB12" followed by zeros gives four
    // characters. Without a zero all 13 are used.
    const qsizetype end = serial.indexOf('\0');
    m_serialNumber = QString::fromUtf8(end < 0 ? serial : serial.left(end));
}
