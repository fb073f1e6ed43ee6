#pragma once

#include <QtGlobal>

// Where one pass of playback through the played range stands once the clock has moved:
// the offset into the range to show, and whether the pass has ended. travelled is the
// offset from the range's start that the clock has reached, outside the range once the
// pass is over; range is positive; direction is 1 (forward) or -1 (reverse).
struct XLottiePass
{
    qint64 offset = 0;
    bool ended = false;

    static XLottiePass at(qint64 travelled, qint64 range, int direction)
    {
        XLottiePass pass;
        pass.ended = direction > 0 ? travelled >= range : travelled < 0;
        pass.offset = travelled % range;
        // Reverse playback begins at the range's end, a frame of its own, not the start
        // again; the start itself, reached exactly, is still the start.
        if (direction < 0 && travelled == range)
            pass.offset = range;
        if (pass.offset < 0)
            pass.offset += range;
        return pass;
    }
};
