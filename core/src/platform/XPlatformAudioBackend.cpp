/*
 * Finds the default audio sink and reads or sets its mute state by running a command-line tool and
 * parsing what it prints. A caller first asks for the default device, then hands the returned text
 * back unchanged to the mute calls: a sink name for pactl, a numeric id for wpctl. Because one
 * tool's text means nothing to the other, the fallback class remembers in m_current which back end
 * last found a device and sends the mute calls there. Failures travel as error text inside the
 * answer.
 */
#include "XPlatformAudioBackend.h"

#include "XPlatformProcess_p.h"

#include <QRegularExpression>

namespace {

// Both setMuted methods pass this as the last argument, so the state is set outright and repeating
// a call does not toggle it.
QString switchArgument(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

XBackendAnswer<bool> unexpectedAnswer(const QString &program, const QByteArray &output)
{
    return XBackendAnswer<bool>::failure(program + QStringLiteral(" answered: ") + QString::fromUtf8(output.trimmed()));
}

// A tool that succeeded has set what it was asked to set.
XBackendAnswer<bool> setAnswer(const XBackendAnswer<QByteArray> &run, bool muted)
{
    return run.succeeded() ? XBackendAnswer<bool>::of(muted) : XBackendAnswer<bool>::failure(run.error);
}

} // namespace

XPactlAudioOutput::XPactlAudioOutput(QString program)
    : m_program(std::move(program))
{
}

XBackendAnswer<QString> XPactlAudioOutput::defaultDevice()
{
    const auto run = runSystemTool(m_program, {QStringLiteral("get-default-sink")});
    if (!run.succeeded())
        return XBackendAnswer<QString>::failure(run.error);
    // Trimming drops the line end, which would otherwise become part of the device argument of
    // later calls.
    const QString sink = QString::fromUtf8(run.value->trimmed());
    if (sink.isEmpty())
        return XBackendAnswer<QString>::failure(m_program + QStringLiteral(" knows no default sink"));
    return XBackendAnswer<QString>::of(sink);
}

XBackendAnswer<bool> XPactlAudioOutput::isMuted(const QString &device)
{
    const auto run = runSystemTool(m_program, {QStringLiteral("get-sink-mute"), device});
    if (!run.succeeded())
        return XBackendAnswer<bool>::failure(run.error);
    const QByteArray answer = run.value->trimmed();
    // Only these two exact texts count. Other output ends as a failure that quotes it, instead of
    // passing for unmuted.
    if (answer == "Mute: yes")
        return XBackendAnswer<bool>::of(true);
    if (answer == "Mute: no")
        return XBackendAnswer<bool>::of(false);
    return unexpectedAnswer(m_program, answer);
}

XBackendAnswer<bool> XPactlAudioOutput::setMuted(const QString &device, bool muted)
{
    return setAnswer(runSystemTool(m_program, {QStringLiteral("set-sink-mute"), device, switchArgument(muted)}), muted);
}

XWpctlAudioOutput::XWpctlAudioOutput(QString program)
    : m_program(std::move(program))
{
}

XBackendAnswer<QString> XWpctlAudioOutput::defaultDevice()
{
    // The first line of "inspect" is "id 45, type PipeWire:Interface:Node".
    const auto run = runSystemTool(m_program, {QStringLiteral("inspect"), QStringLiteral("@DEFAULT_AUDIO_SINK@")});
    if (!run.succeeded())
        return XBackendAnswer<QString>::failure(run.error);
    // Without the multiline option, ^ matches only at the very start of the output, so a later
    // line cannot supply the id. The example line above yields "45".
    static const QRegularExpression idLine(QStringLiteral("^id (\\d+),"));
    const QRegularExpressionMatch match = idLine.match(QString::fromUtf8(*run.value));
    if (!match.hasMatch())
        return XBackendAnswer<QString>::failure(m_program + QStringLiteral(" knows no default sink"));
    return XBackendAnswer<QString>::of(match.captured(1));
}

XBackendAnswer<bool> XWpctlAudioOutput::isMuted(const QString &device)
{
    // "Volume: 0.40", followed by " [MUTED]" while muted.
    const auto run = runSystemTool(m_program, {QStringLiteral("get-volume"), device});
    if (!run.succeeded())
        return XBackendAnswer<bool>::failure(run.error);
    const QByteArray answer = run.value->trimmed();
    if (!answer.startsWith("Volume: "))
        return unexpectedAnswer(m_program, answer);
    // "Volume: 0.40 [MUTED]" gives true and "Volume: 0.40" gives false; a line end left untrimmed
    // would make both false.
    return XBackendAnswer<bool>::of(answer.endsWith(" [MUTED]"));
}

XBackendAnswer<bool> XWpctlAudioOutput::setMuted(const QString &device, bool muted)
{
    return setAnswer(runSystemTool(m_program, {QStringLiteral("set-mute"), device, switchArgument(muted)}), muted);
}

// m_current must read the member m_first, since the parameter has been moved from by then; this
// relies on m_first being declared before m_current.
XFallbackAudioOutput::XFallbackAudioOutput(std::unique_ptr<XAudioOutput> first, std::unique_ptr<XAudioOutput> second)
    : m_first(std::move(first))
    , m_second(std::move(second))
    , m_current(m_first.get())
{
}

XBackendAnswer<QString> XFallbackAudioOutput::defaultDevice()
{
    // Each call starts with the first service again, so it takes over from the second as soon as
    // it finds a device.
    const auto first = m_first->defaultDevice();
    if (first.succeeded()) {
        m_current = m_first.get();
        return first;
    }
    const auto second = m_second->defaultDevice();
    if (second.succeeded()) {
        m_current = m_second.get();
        return second;
    }
    // With both failing, m_current keeps its earlier value and the error joins both reasons.
    return XBackendAnswer<QString>::failure(first.error + QStringLiteral("; ") + second.error);
}

XBackendAnswer<bool> XFallbackAudioOutput::isMuted(const QString &device)
{
    // The device must come from the latest successful defaultDevice call, or the wrong tool may
    // receive it.
    return m_current->isMuted(device);
}

XBackendAnswer<bool> XFallbackAudioOutput::setMuted(const QString &device, bool muted)
{
    return m_current->setMuted(device, muted);
}
