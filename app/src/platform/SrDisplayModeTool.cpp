/*
 * Runs xrandr as a process and finds the name it uses for a display. The tool in use sits in one
 * shared slot, which current() fills on first use and setCurrent() replaces; after setCurrent()
 * with a null pointer, the next current() creates the xrandr tool again.
 */
#include "SrDisplayModeTool.h"

#include "DisplayPlatform.h"
#include "SrDisplayModes.h"
#include "XPlatformProcess_p.h"

#include <QDebug>

namespace {

class XrandrTool final : public SrDisplayModeTool
{
public:
    // The output showing the monitor's EDID; the connector name where xrandr lists no
    // EDID, which is right for drivers that keep the kernel's names.
    QString outputName(quint32 displayId) override
    {
        const std::shared_ptr<DisplayPlatform> platform = DisplayPlatform::current();
        const QByteArray edid = platform->edid(displayId);
        if (!edid.isEmpty()) {
            // A failed run and a listing without this EDID both fall through to the connector
            // name.
            if (const std::optional<QString> props = run({QStringLiteral("--prop")})) {
                const QString output = SrDisplayModes::xrandrOutputWithEdid(*props, edid);
                if (!output.isEmpty())
                    return output;
            }
        }
        return platform->connectorName(displayId);
    }

    std::optional<QString> run(const QStringList &arguments) override
    {
        const XBackendAnswer<QByteArray> answer = runSystemTool(QStringLiteral("xrandr"), arguments);
        // Failure gives no value, whereas a run that succeeds without printing gives an empty
        // string, so callers can tell the two apart.
        if (!answer.succeeded()) {
            qWarning().noquote() << "[SrPlatform] xrandr:" << answer.error;
            return std::nullopt;
        }
        return QString::fromLocal8Bit(*answer.value);
    }
};

std::shared_ptr<SrDisplayModeTool> &installedTool()
{
    static std::shared_ptr<SrDisplayModeTool> tool;
    return tool;
}

} // namespace

SrDisplayModeTool::~SrDisplayModeTool() = default;

std::shared_ptr<SrDisplayModeTool> SrDisplayModeTool::current()
{
    std::shared_ptr<SrDisplayModeTool> &tool = installedTool();
    if (!tool)
        tool = std::make_shared<XrandrTool>();
    // Returned as a shared pointer, so a caller's tool stays alive even if another is installed
    // meanwhile.
    return tool;
}

void SrDisplayModeTool::setCurrent(std::shared_ptr<SrDisplayModeTool> tool)
{
    installedTool() = std::move(tool);
}
