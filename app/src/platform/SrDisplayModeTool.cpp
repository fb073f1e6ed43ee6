#include "SrDisplayModeTool.h"

#include "DisplayPlatform.h"
#include "XPlatformProcess_p.h"

#include <QDebug>

namespace {

class XrandrTool final : public SrDisplayModeTool
{
public:
    QString outputName(quint32 displayId) override { return DisplayPlatform::current()->connectorName(displayId); }

    std::optional<QString> run(const QStringList &arguments) override
    {
        const XBackendAnswer<QByteArray> answer = runSystemTool(QStringLiteral("xrandr"), arguments);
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
    return tool;
}

void SrDisplayModeTool::setCurrent(std::shared_ptr<SrDisplayModeTool> tool)
{
    installedTool() = std::move(tool);
}
