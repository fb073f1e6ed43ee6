#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QJsonObject;
class XLottieLogger;

// Checks on an animation's JSON that the renderer does not make itself. It builds its
// model by recursion, so a document nested deep enough exhausts the stack of the thread
// that loads it: the depth is measured in one pass over the text, without recursion,
// before anything parses it. It also follows every reference from a layer to a
// precomposition by recursion, once for each path that reaches it, so the references
// are walked without recursion before it sees them. And it skips what it cannot draw
// without a word, so the parsed document is searched for those parts to name them in
// the log.
namespace XLottieJson {

// Far deeper than any exported animation nests its layers and groups, far shallower
// than what the renderer's recursion survives on a thread's stack.
constexpr int MaxNesting = 256;
// Likewise for precompositions inside precompositions, each of which costs the
// renderer several calls deep.
constexpr int MaxPrecompositionDepth = 64;
// The layers the renderer makes once every precomposition is expanded where it is
// used: a few precompositions that each use the next twice would make it millions.
constexpr int MaxExpandedLayers = 20000;

// The offset of the first opening bracket that goes deeper than maxNesting objects and
// arrays, or -1 when the text stays within it. Brackets inside strings do not count.
qsizetype tooDeepAt(const QByteArray &json, int maxNesting = MaxNesting);

// The offset of the first member name that repeats an earlier one of its object, or of
// the first string holding a NUL character, or -1 when there is none. A parsed document
// keeps one of repeated members and whole strings, while the renderer reads every
// repeat and ends names at a NUL: the checks on the parsed document hold for what the
// renderer builds only when the text has neither.
qsizetype ambiguousAt(const QByteArray &json);

// What makes the precompositions of a document unsafe to build, with the fragment of
// the document it is about.
struct Problem
{
    QString message;
    QByteArray json;
};

// A precomposition that contains itself, directly or through others; precompositions
// nested deeper than MaxPrecompositionDepth; or more than MaxExpandedLayers layers once
// they are expanded. None when the document has none of these. Runs in time and memory
// linear in the document.
std::optional<Problem> precompositionProblem(const QJsonObject &animation);

// The text with each element of its top-level "assets" array for which change gives a
// replacement rewritten, and all else left as written: the renderer depends on the
// order of an object's members, which a parsed document does not keep.
QByteArray rewriteAssets(const QByteArray &json,
                         const std::function<std::optional<QJsonObject>(const QJsonObject &asset)> &change);

// A short piece of the text around offset, for a log line.
QByteArray fragmentAt(const QByteArray &json, qsizetype offset);

// The members that say what the document is (version, rate, frames, canvas), for a log
// line about the document as a whole.
QByteArray header(const QJsonObject &animation);

// Logs one warning for each kind of content the renderer leaves out (text layers,
// effects, layer styles, expressions), naming the first layer that has it.
void reportSkippedContent(const QJsonObject &animation, const XLottieLogger &logger);

} // namespace XLottieJson
