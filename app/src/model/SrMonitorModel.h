#pragma once

#include "MonitorModel.h"
#include "SrVCPNode.h"

#include <QDeadlineTimer>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class XDispatch;

// The program's model of one attached monitor. It sorts the schema rows into
// the lists the interface shows, reads the model's feature flags, and runs
// every DDC/CI exchange on the monitor's own "MonitorModel" queue, the start-up
// reads included, so that none blocks the GUI thread. Results are stored and
// signalled on the thread the model lives on. Until startUpReadsFinished() the
// model does not hold the monitor's values yet; until readyForList() it is not to
// be shown.
class SrMonitorModel : public MonitorModel
{
    Q_OBJECT
    Q_PROPERTY(SrVCPNode *colorMode READ colorMode WRITE setColorMode NOTIFY colorModeChanged)
    Q_PROPERTY(QList<SrVCPNode *> displayColorModeList READ displayColorModeList NOTIFY
                   displayColorModeListChanged)
    Q_PROPERTY(QList<SrVCPNode *> lowBlueLightColorModeList READ lowBlueLightColorModeList NOTIFY
                   lowBlueLightColorModeListChanged)
    Q_PROPERTY(QList<SrVCPNode *> colorWeaknessColorModeList READ colorWeaknessColorModeList NOTIFY
                   colorWeaknessColorModeListChanged)
    Q_PROPERTY(QList<SrVCPNode *> unsupportColorModeList READ unsupportColorModeList NOTIFY
                   unsupportColorModeListChanged)
    Q_PROPERTY(QStringList displayColorModeNameList READ displayColorModeNameList NOTIFY
                   displayColorModeNameListChanged)
    Q_PROPERTY(bool distanceEnable READ distanceEnable CONSTANT)
    Q_PROPERTY(bool lightEnable READ lightEnable CONSTANT)
    Q_PROPERTY(bool volumeEnable READ volumeEnable CONSTANT)
    Q_PROPERTY(bool ldOnBrightnessEnable READ ldOnBrightnessEnable CONSTANT)
    Q_PROPERTY(bool isBlueLightCommand READ isBlueLightCommand CONSTANT)
    Q_PROPERTY(int blueLightMaxLevel READ blueLightMaxLevel CONSTANT)
    Q_PROPERTY(int blueLightMinLevel READ blueLightMinLevel CONSTANT)
    Q_PROPERTY(int lightReminderThreshold READ lightReminderThreshold CONSTANT)
    Q_PROPERTY(QString ld READ ld CONSTANT)
    Q_PROPERTY(int blueLightLevel READ blueLightLevel WRITE setBlueLightLevel NOTIFY blueLightLevelChanged)
    Q_PROPERTY(int blueLightDesc READ blueLightDesc NOTIFY blueLightDescChanged)
    Q_PROPERTY(bool displayLDOn READ displayLDOn WRITE setDisplayLDOn NOTIFY displayLDOnChanged)
    Q_PROPERTY(int ambientLightSensorValue READ ambientLightSensorValue NOTIFY ambientLightSensorValueChanged)
    Q_PROPERTY(int ambientDistanceSensorValue READ ambientDistanceSensorValue NOTIFY
                   ambientDistanceSensorValueChanged)
    Q_PROPERTY(bool adjustDuration READ adjustDuration NOTIFY adjustDurationChanged)
    Q_PROPERTY(int displayBrightness READ displayBrightness WRITE setDisplayBrightness NOTIFY
                   displayBrightnessChanged)
    Q_PROPERTY(bool displayBrightnessIsBusy READ displayBrightnessIsBusy NOTIFY displayBrightnessIsBusyChanged)

public:
    SrMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);
    // Waits for the tasks already posted to the monitor's queue.
    ~SrMonitorModel() override;

    SrVCPNode *colorMode() const { return m_colorMode; }
    QList<SrVCPNode *> displayColorModeList() const { return m_displayColorModeList; }
    QList<SrVCPNode *> lowBlueLightColorModeList() const { return m_lowBlueLightColorModeList; }
    QList<SrVCPNode *> colorWeaknessColorModeList() const { return m_colorWeaknessColorModeList; }
    QList<SrVCPNode *> unsupportColorModeList() const { return m_unsupportColorModeList; }
    QStringList displayColorModeNameList() const { return m_displayColorModeNameList; }
    bool distanceEnable() const { return m_distanceEnable; }
    bool lightEnable() const { return m_lightEnable; }
    bool volumeEnable() const { return m_volumeEnable; }
    bool ldOnBrightnessEnable() const { return m_ldOnBrightnessEnable; }
    bool isBlueLightCommand() const { return m_isBlueLightCommand; }
    int blueLightMaxLevel() const { return m_blueLightMaxLevel; }
    int blueLightMinLevel() const { return m_blueLightMinLevel; }
    int lightReminderThreshold() const { return m_lightReminderThreshold; }
    QString ld() const { return m_ld; }
    int blueLightLevel() const { return m_blueLightLevel; }
    int blueLightDesc() const { return m_blueLightDesc; }
    bool displayLDOn() const { return m_displayLDOn; }
    int ambientLightSensorValue() const { return m_ambientLightSensorValue; }
    int ambientDistanceSensorValue() const { return m_ambientDistanceSensorValue; }
    bool adjustDuration() const { return m_adjustDuration; }
    int displayBrightness() const { return m_displayBrightness; }
    bool displayBrightnessIsBusy() const { return m_displayBrightnessIsBusy; }
    QString serialNumber() const { return m_serialNumber; }
    // The start-up reads are done: the EDID, the serial number, the colour mode and
    // the brightness are the monitor's.
    bool isStartedUp() const { return m_startedUp; }
    // The model may be listed: its start-up reads are done, or the monitor did not
    // answer the first of them and its values follow whenever it answers. A monitor
    // that never answers thus holds up the list for one read, not for the whole test.
    bool isReadyForList() const { return m_readyForList; }

    using MonitorModel::setColorMode;
    void setColorMode(SrVCPNode *node);
    void setBlueLightLevel(int level);
    void setDisplayLDOn(bool on);
    void setDisplayBrightness(int value);
    void setDisplayBrightnessIsBusy(bool busy);
    void setColorWeaknessMode(int value);

    // Re-read one feature from the monitor. A re-read still waiting on the
    // queue is replaced, so a monitor that stopped answering collects at most
    // one pending re-read per feature.
    void syncColorMode();
    void syncDisplayLDOn();
    void syncBlueLightLevel();
    void syncAdjustDuration();
    void syncDisplayBrightness();
    Q_INVOKABLE void syncAmbientLightSensorValue();
    Q_INVOKABLE void syncAmbientDistanceSensorValue();

    // Reads the serial number through the monitor's serial register, on the calling thread.
    void updateSerialNumber();
    // Windows cannot be kept out of a desktop overview here, so this does nothing.
    void setWindowExcludeFromPeek(unsigned displayId, bool exclude);

    // Returns once every task already posted to the monitor's queue has run.
    void readyToQuit();
    // Runs the tasks already posted before the deadline and drops what is left then; a
    // start-up test still waiting for the monitor to answer is given up.
    void drain(const QDeadlineTimer &deadline);

    // The first row of the category, without the condition check: its "Value"
    // as an integer (-1 when there is no such row) or as text (empty).
    using MonitorModel::loadVCPFunctionStringByCategory;
    using MonitorModel::loadVCPFunctionValueByCategory;
    int loadVCPFunctionValueByCategory(const QByteArray &document, const QString &category) const;
    QString loadVCPFunctionStringByCategory(const QByteArray &document, const QString &category) const;

Q_SIGNALS:
    void startUpReadsFinished();
    void readyForList();
    void displayColorModeListChanged();
    void lowBlueLightColorModeListChanged();
    void colorWeaknessColorModeListChanged();
    void unsupportColorModeListChanged();
    void displayColorModeNameListChanged();
    void colorModeChanged();
    void colorModeSynchronized();
    void blueLightCommandLevelChanged();
    void displayLDOnChanged();
    void ambientLightSensorValueChanged();
    void ambientDistanceSensorValueChanged();
    void lightSensorValueChanged(int value);
    void distanceSensorValueChanged(int value);
    void adjustDurationChanged();
    void displayBrightnessChanged();
    void displayBrightnessIsBusyChanged();
    void blueLightLevelChanged();
    void blueLightDescChanged();

private:
    using Publish = std::function<void()>;
    // A DDC/CI exchange for the monitor's queue; what it returns is then run
    // on this object's thread to store the result and signal it.
    using Exchange = std::function<Publish()>;

    void sortColorModes();
    void readExtensionFlags();
    void postStartUpReads();
    // From the serial number of an EDID read now, while the monitor is not answering yet.
    Publish listWithoutAnswer();
    void markReadyForList();
    bool isListMode() const { return !m_isBlueLightCommand; }

    // Posts the exchange; a non-empty tag replaces a pending exchange of that tag.
    void post(const QString &tag, Exchange exchange);
    // Stores and signals `publish` on this object's thread.
    void publish(Publish result);
    // A read of one VCP feature whose value, when it arrives, goes to `apply`.
    void postRead(const QString &tag, int code, std::function<void(int value)> apply);

    void makeCurrentColorMode(SrVCPNode *node);
    void applyColorMode(int mode, int subMode);
    void storeBlueLightLevel(int level, int desc);
    // List mode: the level of the low-blue-light mode of the current colour mode's type.
    void followColorModeLevel();

    template<typename T>
    void store(T &member, const T &value, void (SrMonitorModel::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    QSharedPointer<XDispatch> m_queue;
    QList<SrVCPNode *> m_displayColorModeList;
    QList<SrVCPNode *> m_lowBlueLightColorModeList;
    QList<SrVCPNode *> m_colorWeaknessColorModeList;
    QList<SrVCPNode *> m_unsupportColorModeList;
    QStringList m_displayColorModeNameList;
    QString m_serialNumber;
    SrVCPNode *m_colorMode = nullptr;
    bool m_displayLDOn = false;
    bool m_distanceEnable = false;
    bool m_lightEnable = false;
    bool m_volumeEnable = false;
    bool m_ldOnBrightnessEnable = false;
    bool m_adjustDurationEnable = false;
    int m_blueLightCommand = -1;
    bool m_isBlueLightCommand = false;
    int m_lightReminderThreshold = 0;
    QString m_ld;
    int m_ambientLightSensorValue = 0;
    int m_ambientDistanceSensorValue = 0;
    bool m_adjustDuration = false;
    int m_displayBrightness = 0;
    bool m_displayBrightnessIsBusy = false;
    int m_blueLightLevel = 0;
    int m_blueLightMaxLevel = -1;
    int m_blueLightMinLevel = -1;
    int m_blueLightDesc = 0;
    bool m_startedUp = false;
    bool m_readyForList = false;
};
