#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>

// The sound server behind the default audio output, as far as the monitor's
// volume control needs it: which device plays the sound, and when that may
// have changed.
class XAudioService
{
public:
    virtual ~XAudioService();

    // The default output's description, followed by the description of the
    // output port in use, which names the monitor a digital output feeds.
    virtual QString defaultOutputDescription() = 0;
    // Calls `changed` on the calling thread whenever the outputs may have
    // changed. Returns 0, or a non-zero status when changes cannot be followed.
    virtual int watch(std::function<void()> changed) = 0;
};

// A PulseAudio server, or PipeWire's PulseAudio service, through "pactl".
class XPactlAudioService final : public QObject, public XAudioService
{
    Q_OBJECT

public:
    explicit XPactlAudioService(QString program = QStringLiteral("pactl"));
    ~XPactlAudioService() override;

    QString defaultOutputDescription() override;
    int watch(std::function<void()> changed) override;

    // The description of the active port of the sink named `sinkName`, from
    // the JSON sink list of "pactl --format=json list sinks"; empty when unknown.
    static QString activePortDescription(const QByteArray &sinkList, const QByteArray &sinkName);

private:
    void readEvents();

    QString m_program;
    QProcess m_subscription;
    // One report for a burst of events: a volume change alone reports several.
    QTimer m_coalesce;
    std::function<void()> m_changed;
};
