// Display modes through xrandr: the modes are read from `xrandr --query` and a switch
// is one xrandr command for the monitor's output.
#include "SrPlatform.h"

#include "MonitorInfo.h"
#include "SrDisplayModeTool.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

// The output's modes as xrandr lists them now.
struct OutputModes
{
    std::shared_ptr<SrDisplayModeTool> tool;
    QString output;
    QString queryText;
    SrDisplayModes::XrandrOutputModes modes;

    std::optional<SrDisplayMode> currentMode() const
    {
        if (modes.current < 0)
            return std::nullopt;
        return modes.modes.at(modes.current);
    }
};

// The output name comes from the system and becomes an argument of a command, so it
// must be a plain name that xrandr cannot take for an option.
bool isPlainOutputName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9._-]*$)"));
    return plain.match(name).hasMatch();
}

// The xrandr output of the monitor's display; nothing without a record or a plain name.
std::optional<QString> outputOf(SrDisplayModeTool &tool, const QSharedPointer<MonitorInfo> &info)
{
    if (!info)
        return std::nullopt;
    const QString output = tool.outputName(info->displayID);
    if (!isPlainOutputName(output)) {
        qWarning() << "[SrPlatform] refusing display output name" << output;
        return std::nullopt;
    }
    return output;
}

std::optional<OutputModes> readOutputModes(const QSharedPointer<MonitorInfo> &info)
{
    OutputModes result;
    result.tool = SrDisplayModeTool::current();
    std::optional<QString> output = outputOf(*result.tool, info);
    if (!output)
        return std::nullopt;
    result.output = std::move(*output);
    std::optional<QString> text = result.tool->run({QStringLiteral("--query")});
    if (!text)
        return std::nullopt;
    result.queryText = std::move(*text);
    result.modes = SrDisplayModes::parseXrandrModes(result.queryText, result.output);
    return result;
}

std::optional<SrDisplayMode> currentMode(const QSharedPointer<MonitorInfo> &info)
{
    const std::optional<OutputModes> read = readOutputModes(info);
    return read ? read->currentMode() : std::nullopt;
}

} // namespace

int SrPlatform::getMonitorPivot(const QSharedPointer<MonitorInfo> &info)
{
    const std::optional<OutputModes> read = readOutputModes(info);
    return read ? SrDisplayModes::parseXrandrRotation(read->queryText, read->output) : 0;
}

void SrPlatform::setMonitorPivot(const QSharedPointer<MonitorInfo> &info, int degrees)
{
    const QString rotation = SrDisplayModes::xrandrRotationName(degrees);
    if (rotation.isEmpty())
        return;
    const std::shared_ptr<SrDisplayModeTool> tool = SrDisplayModeTool::current();
    if (const std::optional<QString> output = outputOf(*tool, info))
        tool->run({QStringLiteral("--output"), *output, QStringLiteral("--rotate"), rotation});
}

QSize SrPlatform::getMonitorResolution(const QSharedPointer<MonitorInfo> &info)
{
    const std::optional<SrDisplayMode> mode = currentMode(info);
    return mode ? mode->size() : QSize(-1, -1);
}

QList<QSize> SrPlatform::availableMonitorResolutions(const QSharedPointer<MonitorInfo> &info, int maxRefreshRate)
{
    const std::optional<OutputModes> read = readOutputModes(info);
    return read ? SrDisplayModes::availableResolutions(read->modes.modes, maxRefreshRate) : QList<QSize>();
}

bool SrPlatform::setResolution(const QSharedPointer<MonitorInfo> &info, const QSize &size, int maxRefreshRate,
                               bool hidpi, HidpiMatchMode matchMode)
{
    const std::optional<OutputModes> read = readOutputModes(info);
    if (!read)
        return false;
    const std::optional<int> number =
        SrDisplayModes::selectMode(read->modes.modes, size, maxRefreshRate, hidpi, matchMode);
    // Without a fitting mode nothing changes, and that is no success.
    if (!number)
        return false;
    const SrDisplayMode &mode = read->modes.modes.at(*number);
    return read->tool
        ->run({QStringLiteral("--output"), read->output, QStringLiteral("--mode"),
               QStringLiteral("%1x%2").arg(mode.width).arg(mode.height), QStringLiteral("--rate"),
               QString::number(mode.refreshRate)})
        .has_value();
}

bool SrPlatform::getMonitorHiDPI(const QSharedPointer<MonitorInfo> &info)
{
    const std::optional<SrDisplayMode> mode = currentMode(info);
    return mode && mode->isHiDpi();
}

bool SrPlatform::setMonitorHiDPI(const QSharedPointer<MonitorInfo> &info, bool hidpi)
{
    const std::optional<SrDisplayMode> mode = currentMode(info);
    if (!mode)
        return false;
    return setResolution(info, mode->size(), int(mode->refreshRate), hidpi, SrDisplayModes::HidpiMatchRequired);
}

int SrPlatform::getMonitorFrequency(const QSharedPointer<MonitorInfo> &info)
{
    const std::optional<SrDisplayMode> mode = currentMode(info);
    return mode ? int(mode->refreshRate) : 0;
}

bool SrPlatform::setMonitorFrequency(const QSharedPointer<MonitorInfo> &info, int refreshRate)
{
    const std::optional<SrDisplayMode> mode = currentMode(info);
    if (!mode)
        return false;
    return setResolution(info, mode->size(), refreshRate, mode->isHiDpi(), SrDisplayModes::HidpiMatchPreferred);
}
