#pragma once

#include "MonitorGlobal.h"
#include "VCPNode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <array>
#include <chrono>
#include <atomic>
#include <functional>
#include <optional>

class MonitorInfo;
class QScreen;
class QXmlStreamAttributes;

Q_MOC_INCLUDE(<QScreen>)

// One attached monitor: its schema (the colour modes and optional features of
// its model), its screen, mirroring and HDR state, its EDID, and typed access
// to the VCP features the program uses. Every DDC/CI call blocks its caller
// for the whole exchange; the owner decides the thread. The constructor makes
// the start-up reads on the constructing thread, unless told to leave them to
// readStartUp().
class MONITOR_EXPORT MonitorModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(bool isModelSupported READ isModelSupported NOTIFY isModelSupportedChanged)
    Q_PROPERTY(QScreen *screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(QList<VCPNode *> colorModeList READ colorModeList NOTIFY colorModeListChanged)
    Q_PROPERTY(bool isHDR READ isHDR WRITE setHDR NOTIFY isHDRChanged)
    Q_PROPERTY(bool isHDREnable READ isHDREnable NOTIFY isHDREnableChanged)

public:
    // The values of VCP feature 0xCA.
    enum OsdStatus { OsdLocked = 1, Unlocked = 2, ErpLot5Locked = 3, CelLocked = 4 };
    Q_ENUM(OsdStatus)

    static constexpr int EdidSize = 128;
    using EdidBlock = std::array<quint8, EdidSize>;

    enum class StartUpReads { InConstructor, Deferred };

    // A null factory makes plain VCPNodes.
    MonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info, VCPNodeFactory factory = nullptr,
                 StartUpReads startUpReads = StartUpReads::InConstructor);
    ~MonitorModel() override;

    QString modelName() const { return m_modelName; }
    bool isModelSupported() const { return m_isModelSupported; }
    QScreen *screen() const;
    bool isMirrored() const { return m_isMirrored; }
    QList<VCPNode *> colorModeList() const { return m_colorModeList; }
    bool isHDR() const { return m_isHDR; }
    bool isHDREnable() const { return m_isHDREnable; }
    QSharedPointer<MonitorInfo> info() const { return m_info; }

    void setModelName(const QString &name);
    void setModelSupported(bool supported);
    void setScreen(QScreen *screen);
    void setColorModeList(const QList<VCPNode *> &list);
    void setHDR(bool on);
    // An interrupted model gives up its start-up reads at the next read or during a
    // pause: its owner is letting it go. Any thread.
    void setInterrupt(bool interrupt) { m_interrupt = interrupt; }
    bool isInterrupted() const { return m_interrupt; }

    void updateScreen();
    // readHDR and storeHDR on the calling thread.
    void updateHDR();
    // The display's HDR state and support, read without touching the model's properties,
    // so that a worker thread may ask while the owner's thread reads isHDR().
    void readHDR(bool &on, bool &supported) const;
    // Stores what readHDR found, signalling each change; on the model's own thread.
    void storeHDR(bool on, bool supported);

    bool handleUpdateable() const;
    bool updateHandler(unsigned handler);

    // The start-up reads: the VCP test of a supported model, then the EDID. They take
    // from a tenth of a second to many seconds (a monitor that stopped answering), so an
    // owner may run them on another thread, before it shares the model. noAnswer: see
    // vcpTest.
    void readStartUp(const std::function<void()> &noAnswer = {});
    // Reads the monitor's VCP version until it answers (11 tries); only logs. noAnswer
    // runs once, on the calling thread, when the first read found no answer: the monitor
    // may be waking up, or may never answer, and the test goes on for seconds.
    void vcpTest(const std::function<void()> &noAnswer = {});

    // Get and Set VCP Feature. Outputs stay untouched when a read fails.
    bool getVCP(int code, int &current, int &maximum);
    bool getVCP(int code, int &current);
    bool setVCP(int code, int value);

    bool getBrightness(int &value);
    bool setBrightness(int value);
    bool getVolume(int &current, int &maximum);
    bool setVolume(int value);
    bool getColorMode(int &mode, int &subMode);
    bool setColorMode(int mode, int subMode);
    bool getMute(bool &muted);
    bool setMute(bool muted);
    bool getPictureBlank(bool &blank);
    bool setPictureBlank(bool blank);
    bool getFirmwareVersion(int &major, int &minor);
    bool getOsdStatus(OsdStatus &status);
    bool setOsdStatus(OsdStatus status);

    // Reads the EDID base block; the stored block changes only when a valid one arrives.
    bool getEDID();
    const EdidBlock &edid() const { return m_edid; }
    QString getSerialNumber() const;
    double getRefreshRate();
    QString getManufacturerID() const;
    QString getCapabilityString();

    // The schema files of the model (see VCPSchema for where they live).
    void readSchema();
    QList<VCPNode *> loadVCPValues(const QByteArray &document);
    // Calls `consume` once with the extension file, or with an empty array
    // when the model has none.
    void readSchemaExt(const std::function<void(const QByteArray &document)> &consume) const;

    // Lookups over a schema document: a row counts when its "Category" equals
    // the name and attributeConditionCheck accepts it.
    bool loadVCPFunctionOnOffByCategory(const QByteArray &document, const QString &category) const;
    void loadVCPFunctionsOnOffByCategory(const QByteArray &document, const QString &category,
                                         QHash<QString, bool> &result) const;
    void loadVCPFunctionsOnOffByCategory(const QByteArray &document, const QString &category,
                                         QMap<QString, bool> &result) const;
    bool loadVCPFunctionValueByCategory(const QByteArray &document, const QString &category, int &value) const;
    bool loadVCPFunctionStringByCategory(const QByteArray &document, const QString &category,
                                         QString &value) const;

    // Whether a schema row that matched a category lookup counts.
    virtual bool attributeConditionCheck(const QXmlStreamAttributes &attributes) const;

Q_SIGNALS:
    void modelNameChanged();
    void isModelSupportedChanged();
    void screenChanged();
    void isMirroredChanged();
    void colorModeListChanged();
    void isHDRChanged();
    void isHDREnableChanged();

private:
    // Sleeps for the pause, or until the model is interrupted.
    void pauseUnlessInterrupted(std::chrono::milliseconds pause) const;

    // The "Value" of the first row of the category that the check accepts.
    std::optional<QString> firstValueByCategory(const QByteArray &document, const QString &category) const;
    // Whether the feature's current value is 1.
    bool getVCPIsOne(int code, bool &isOne);
    template<typename Map>
    void collectOnOffByCategory(const QByteArray &document, const QString &category, Map &result) const;

    std::atomic_bool m_interrupt = false;
    VCPNodeFactory m_factory = nullptr;
    QSharedPointer<MonitorInfo> m_info;
    QString m_modelName;
    bool m_isModelSupported = false;
    QPointer<QScreen> m_screen;
    bool m_isMirrored = false;
    bool m_isHDR = false;
    bool m_isHDREnable = false;
    EdidBlock m_edid{};
    double m_refreshRate = 0;
    QList<VCPNode *> m_colorModeList;
};
