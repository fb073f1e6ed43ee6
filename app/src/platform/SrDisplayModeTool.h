#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Where the display modes are read and switched: the X server's xrandr tool. Tests
// install their own tool to feed canned answers and to see the commands issued.
class SrDisplayModeTool
{
public:
    virtual ~SrDisplayModeTool();

    // The name under which xrandr knows the display, as the display layer reports it.
    virtual QString outputName(quint32 displayId) = 0;
    // What xrandr printed for these arguments; nothing when it is missing or failed.
    virtual std::optional<QString> run(const QStringList &arguments) = 0;

    // The tool in use: the one installed with setCurrent, else the system's xrandr.
    static std::shared_ptr<SrDisplayModeTool> current();
    static void setCurrent(std::shared_ptr<SrDisplayModeTool> tool);
};
