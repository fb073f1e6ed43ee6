#pragma once

#include <QByteArray>

// Checks on an animation's JSON text that must hold before the renderer sees it. The
// renderer builds its model by recursion, so a document nested deep enough exhausts the
// stack of the thread that loads it; the depth is therefore measured in one pass over
// the text, without recursion, before anything parses it.
namespace XLottieJson {

// Far deeper than any exported animation nests its layers and groups, far shallower
// than what the renderer's recursion survives on a thread's stack.
constexpr int MaxNesting = 256;

// The offset of the first opening bracket that goes deeper than maxNesting objects and
// arrays, or -1 when the text stays within it. Brackets inside strings do not count.
qsizetype tooDeepAt(const QByteArray &json, int maxNesting = MaxNesting);

} // namespace XLottieJson
