#pragma once

#include "XPlatformBackends.h"

// The default sink of a PulseAudio server (or PipeWire's PulseAudio service),
// through the "pactl" tool.
class MOVREL_EXPORT XPactlAudioOutput final : public XAudioOutput
{
public:
    explicit XPactlAudioOutput(QString program = QStringLiteral("pactl"));

    XBackendAnswer<QString> defaultDevice() override;
    XBackendAnswer<bool> isMuted(const QString &device) override;
    XBackendAnswer<bool> setMuted(const QString &device, bool muted) override;

private:
    QString m_program;
};

// The default sink of a PipeWire session manager, through the "wpctl" tool.
class MOVREL_EXPORT XWpctlAudioOutput final : public XAudioOutput
{
public:
    explicit XWpctlAudioOutput(QString program = QStringLiteral("wpctl"));

    XBackendAnswer<QString> defaultDevice() override;
    XBackendAnswer<bool> isMuted(const QString &device) override;
    XBackendAnswer<bool> setMuted(const QString &device, bool muted) override;

private:
    QString m_program;
};

// Asks the first service and, when it has no default device, the second. The
// service that found the device answers the questions about it that follow.
class MOVREL_EXPORT XFallbackAudioOutput final : public XAudioOutput
{
public:
    XFallbackAudioOutput(std::unique_ptr<XAudioOutput> first, std::unique_ptr<XAudioOutput> second);

    XBackendAnswer<QString> defaultDevice() override;
    XBackendAnswer<bool> isMuted(const QString &device) override;
    XBackendAnswer<bool> setMuted(const QString &device, bool muted) override;

private:
    std::unique_ptr<XAudioOutput> m_first;
    std::unique_ptr<XAudioOutput> m_second;
    XAudioOutput *m_current;
};
