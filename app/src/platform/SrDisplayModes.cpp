/*
 * Turns the text xrandr prints into modes, rotations and output names, and picks sizes and modes
 * from the resulting lists. The parsers go line by line: an unindented line opens a section, and
 * the indented lines after it belong to that section. Mode numbers given out while parsing are
 * what selectMode() later returns. Nothing here keeps state between calls apart from the compiled
 * patterns.
 */
#include "SrDisplayModes.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool withinRate(const SrDisplayMode &mode, int maxRefreshRate)
{
    // Without the first test, a limit of 0 would reject every mode with a non-zero rate instead of
    // meaning no limit.
    return maxRefreshRate <= 0 || mode.refreshRate <= quint32(maxRefreshRate);
}

bool isSelectable(const SrDisplayMode &mode, int maxRefreshRate)
{
    return mode.hasSize() && mode.isUsable() && withinRate(mode, maxRefreshRate);
}

struct XrandrRotation
{
    int degrees;
    const char *name;
};

// xrandr turns "left" counter-clockwise; the degrees here count clockwise.
constexpr XrandrRotation XrandrRotations[] = {{0, "normal"}, {90, "right"}, {180, "inverted"}, {270, "left"}};

bool widthThenHeight(const QSize &a, const QSize &b)
{
    return a.width() != b.width() ? a.width() < b.width() : a.height() < b.height();
}

} // namespace

namespace SrDisplayModes {

QList<QSize> availableResolutions(const SrDisplayModeList &modes, int maxRefreshRate)
{
    QList<QSize> sizes;
    for (const SrDisplayMode &mode : modes) {
        if (isSelectable(mode, maxRefreshRate))
            sizes.append(mode.size());
    }
    // Sorting puts equal sizes side by side, which std::unique needs: 1920x1080 listed at 60 and
    // at 50 Hz leaves one entry.
    std::sort(sizes.begin(), sizes.end(), widthThenHeight);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

std::optional<int> selectMode(const SrDisplayModeList &modes, const QSize &size, int maxRefreshRate, bool hidpi,
                              HidpiMatchMode matchMode)
{
    std::optional<int> taken;
    bool matchTaken = false;
    quint32 bestRate = 0;
    // From the last mode to the first, taking ties: among equal rates the first one wins.
    for (auto it = modes.crbegin(); it != modes.crend(); ++it) {
        const SrDisplayMode &mode = *it;
        if (!isSelectable(mode, maxRefreshRate) || mode.size() != size)
            continue;
        const bool matches = mode.isHiDpi() == hidpi;
        // With rates 60, 50, 60 numbered 0, 1, 2, the walk takes 2, passes over 1 and ends on 0.
        const bool fastEnough = mode.refreshRate >= bestRate;
        bool take = false;
        switch (matchMode) {
        case HidpiMatchRequired:
            take = matches && fastEnough;
            break;
        // Wishing for HiDPI, the walk may first take a plain mode at 60; a HiDPI mode at 30 then
        // replaces it and lowers bestRate to 30, and a plain mode at 75 met after that is refused
        // because matchTaken is set.
        case HidpiMatchPreferred:
            // The first mode with the wished state wins over any of the other state.
            take = matches ? (!matchTaken || fastEnough) : (!matchTaken && fastEnough);
            break;
        }
        if (take) {
            taken = mode.number;
            bestRate = mode.refreshRate;
            matchTaken = matchTaken || matches;
        }
    }
    return taken;
}

XrandrOutputModes parseXrandrModes(const QString &queryText, const QString &outputName)
{
    // A mode line: "   1920x1080i    60.00*+  50.00    59.94  ", the size (an "i" marks
    // interlacing), then its rates, the current one marked "*", the preferred one "+".
    static const QRegularExpression modeName(QStringLiteral(R"(^(\d+)x(\d+))"));
    static const QRegularExpression rate(QStringLiteral(R"(^(\d+(?:\.\d+)?)([*+]*)$)"));

    XrandrOutputModes result;
    bool inOutput = false;
    const QStringList lines = queryText.split(u'\n');
    for (const QString &line : lines) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // Each unindented line decides anew, so the next output's line, or the "Screen 0:" line,
        // ends the section of the wanted one.
        if (!line.front().isSpace()) {
            // An output's own line: "<name> connected ..." or "<name> disconnected ...".
            inOutput = words.size() >= 2 && words.at(0) == outputName && words.at(1) == QLatin1String("connected");
            continue;
        }
        // The pattern is anchored only at the start, so "1920x1080i" still gives 1920 by 1080;
        // property lines that do not begin with a size are skipped.
        const QRegularExpressionMatch size = modeName.match(words.first());
        if (!inOutput || !size.hasMatch())
            continue;
        for (const QString &word : words.mid(1)) {
            const QRegularExpressionMatch found = rate.match(word);
            if (!found.hasMatch())
                continue; // a lone preferred mark
            SrDisplayMode mode;
            // The number is the mode's index in the list, counted per rate and not per line: the
            // sample line above gives modes 0, 1 and 2.
            mode.number = int(result.modes.size());
            // One of the usable bits must be set, or isSelectable() would turn down every parsed
            // mode.
            mode.flags = 1;
            mode.width = size.captured(1).toInt();
            mode.height = size.captured(2).toInt();
            // Rates become whole numbers, so 59.94 and 60.00 both count as 60 and selectMode()
            // settles the tie by list order.
            mode.refreshRate = quint32(std::lround(found.captured(1).toDouble()));
            if (found.captured(2).contains(u'*'))
                result.current = mode.number;
            result.modes.append(mode);
        }
    }
    return result;
}

int parseXrandrRotation(const QString &queryText, const QString &outputName)
{
    // "<name> connected [primary] 1920x1080+0+0 [left] (normal left inverted right ...) ...":
    // the rotation follows the geometry, which only an output that is on has.
    static const QRegularExpression geometry(QStringLiteral(R"(^\d+x\d+\+\d+\+\d+$)"));
    const QStringList lines = queryText.split(u'\n');
    for (const QString &line : lines) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (line.isEmpty() || line.front().isSpace() || words.size() < 3 || words.at(0) != outputName
            || words.at(1) != QLatin1String("connected"))
            continue;
        // Starts after the name and "connected"; "primary" fails the pattern and is passed over.
        // The bound keeps i + 1 valid, since the word after the geometry is read.
        for (qsizetype i = 2; i + 1 < words.size(); ++i) {
            if (!geometry.match(words.at(i)).hasMatch())
                continue;
            for (const XrandrRotation &rotation : XrandrRotations) {
                if (words.at(i + 1) == QLatin1String(rotation.name))
                    return rotation.degrees;
            }
            // Unrotated outputs end here: the next word is then "(normal", whose parenthesis keeps
            // it from equalling a table name.
            return 0;
        }
    }
    return 0;
}

QString xrandrOutputWithEdid(const QString &propText, const QByteArray &edid)
{
    // "<name> connected ...", then indented properties; the EDID is "EDID:" followed by
    // lines of hexadecimal digits, 32 to a line.
    static const QRegularExpression hexLine(QStringLiteral(R"(^[0-9a-fA-F]+$)"));
    if (edid.isEmpty())
        return {};

    QString output;
    QByteArray hex;
    bool inEdid = false;
    // Compares decoded bytes, so the case of the hexadecimal digits does not matter. An empty
    // name, left by an output that is not connected, never matches.
    const auto matches = [&] { return !output.isEmpty() && QByteArray::fromHex(hex) == edid; };
    const QStringList lines = propText.split(u'\n');
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (inEdid && hexLine.match(text).hasMatch()) {
            hex += text.toLatin1();
            continue;
        }
        // The first line that is not hexadecimal closes the block. The comparison has to come
        // before the code below, because this same line may name the next output and overwrite the
        // current name.
        if (inEdid && matches())
            return output;
        inEdid = false;
        if (!line.isEmpty() && !line.front().isSpace()) {
            const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
            output = words.size() >= 2 && words.at(1) == QLatin1String("connected") ? words.at(0) : QString();
        } else if (text == QLatin1String("EDID:")) {
            inEdid = true;
            hex.clear();
        }
    }
    // The text may end inside an EDID block, with no further line to trigger the comparison in the
    // loop.
    return inEdid && matches() ? output : QString();
}

// Reads the same table as parseXrandrRotation() in the other direction, so 90 gives "right" and
// "right" is parsed back as 90; angles are not normalised, so 360 or -90 gives an empty name.
QString xrandrRotationName(int degrees)
{
    for (const XrandrRotation &rotation : XrandrRotations) {
        if (rotation.degrees == degrees)
            return QString::fromLatin1(rotation.name);
    }
    return {};
}

} // namespace SrDisplayModes
