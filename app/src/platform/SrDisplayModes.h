#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// One mode a display can be switched to.
struct SrDisplayMode
{
    // How the display layer names the mode when switching to it.
    int number = -1;
    // A mode is usable when one of its lowest three flag bits is set.
    static constexpr quint32 UsableFlags = 0x7;
    quint32 flags = 0;
    int width = 0;
    int height = 0;
    quint32 refreshRate = 0;
    // 2.0 for a HiDPI mode.
    float density = 1.0f;

    bool isUsable() const { return (flags & UsableFlags) != 0; }
    bool isHiDpi() const { return density == 2.0f; }
    bool hasSize() const { return width > 0 && height > 0; }
    QSize size() const { return {width, height}; }
};

using SrDisplayModeList = QList<SrDisplayMode>;

// Choosing among a display's modes; pure functions, so the choice is the same whatever
// system call finally applies it.
namespace SrDisplayModes {

// How a HiDPI wish that no mode of the size and rate fulfils is treated; any other value
// takes no mode.
enum HidpiMatchMode : int {
    // Only a mode with the wished HiDPI state is taken.
    HidpiMatchRequired = 0,
    // A mode of the other HiDPI state is taken when no mode has the wished one.
    HidpiMatchPreferred = 1,
};

// The distinct sizes of the usable modes, leaving out those faster than maxRefreshRate when
// it is positive; ascending by width, then by height.
QList<QSize> availableResolutions(const SrDisplayModeList &modes, int maxRefreshRate);

// The number of the best usable mode of that size, not faster than maxRefreshRate when it is
// positive: the fastest with the wished HiDPI state, among equal rates the first in the list.
// Nothing when no mode fits: switching to a mode that does not exist changes nothing.
std::optional<int> selectMode(const SrDisplayModeList &modes, const QSize &size, int maxRefreshRate,
                              bool hidpi, HidpiMatchMode matchMode);

// The modes of one output in the text of `xrandr --query`, numbered in their order, and
// the number of the current one (marked "*"), or -1 when the output is missing, not
// connected or has no current mode. X11 modes are never HiDPI.
struct XrandrOutputModes
{
    SrDisplayModeList modes;
    int current = -1;
};
XrandrOutputModes parseXrandrModes(const QString &queryText, const QString &outputName);

// The clockwise rotation in degrees of a connected output in the text of `xrandr --query`;
// 0 when it is missing, off or not rotated.
int parseXrandrRotation(const QString &queryText, const QString &outputName);

// The connected output whose EDID, as `xrandr --prop` prints it, is this one; empty when
// none is. The kernel and the X drivers name one connector differently ("HDMI-A-1" and
// "HDMI-1" or "HDMI1"), while the monitor's EDID is the same on both sides.
QString xrandrOutputWithEdid(const QString &propText, const QByteArray &edid);

// The xrandr name of a clockwise rotation by 0, 90, 180 or 270 degrees; empty for any other angle.
QString xrandrRotationName(int degrees);

} // namespace SrDisplayModes
