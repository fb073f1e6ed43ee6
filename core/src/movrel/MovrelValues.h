#pragma once

#include "MovrelGlobal.h"

#include <QColor>
#include <QVariant>

// Reads loosely written values: colours, points, sizes and rectangles given either as
// such or as text ("3,4", "640x480", "1,2,30x40"), and stored settings or environment
// texts in the type of the caller's default. Static functions only.
class MOVREL_EXPORT MovrelValues
{
public:
    MovrelValues() = delete;

    // Colour text always converts, so an unknown colour name gives an invalid QColor.
    static QVariant asColor(const QVariant &value);
    static QVariant asPoint(const QVariant &value);
    static QVariant asSize(const QVariant &value);
    static QVariant asRect(const QVariant &value);

    // The black of the colour in CMYK, weighed by its alpha: 0 to 1.
    static double colorBlackness(const QColor &color);

    // A value found in a store, given the caller's default: the default when nothing was
    // found; text converted to the default's type when that is bool, int, 64-bit integer
    // or double (a text that is no number gives 0); anything else as found.
    static QVariant stored(const QVariant &found, const QVariant &def);
};
