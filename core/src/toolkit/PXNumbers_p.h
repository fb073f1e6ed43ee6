#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Conversions from JSON and text numbers that stay defined for any input:
// values beyond the target's range saturate, NaN becomes 0.
namespace PXNumbers {

template <typename Integer>
Integer truncated(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = double(std::numeric_limits<Integer>::lowest());
    // The largest 64-bit integer is not a double; compare against 2^63 instead.
    constexpr double beyondMax = double(std::numeric_limits<Integer>::max()) + 1.0;
    if (value <= lowest)
        return std::numeric_limits<Integer>::lowest();
    if (value >= beyondMax)
        return std::numeric_limits<Integer>::max();
    return Integer(value);
}

inline qint64 saturatingAbs(qint64 value)
{
    if (value == std::numeric_limits<qint64>::lowest())
        return std::numeric_limits<qint64>::max();
    return value < 0 ? -value : value;
}

inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<qint64>::lowest() : std::numeric_limits<qint64>::max();
    return sum;
}

} // namespace PXNumbers
