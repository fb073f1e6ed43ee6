#include "XLottieJson.h"

#include "XLottieLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

qsizetype XLottieJson::tooDeepAt(const QByteArray &json, int maxNesting)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            if (++depth > maxNesting)
                return i;
            break;
        case '}':
        case ']':
            // Unbalanced closing brackets are the parser's to refuse.
            depth = std::max(depth - 1, 0);
            break;
        default:
            break;
        }
    }
    return -1;
}

namespace {

// Where each element of the top-level "assets" array lies in the text, in order.
QList<std::pair<qsizetype, qsizetype>> assetRanges(const QByteArray &json)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    int depth = 0;
    qsizetype stringStart = -1;
    QByteArrayView lastString;
    bool assetsNext = false;
    bool inAssets = false;
    qsizetype elementStart = -1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (stringStart >= 0) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                lastString = QByteArrayView(json).sliced(stringStart + 1, i - stringStart - 1);
                stringStart = -1;
            }
            continue;
        }
        switch (c) {
        case '"':
            stringStart = i;
            break;
        case ':':
            assetsNext = depth == 1 && lastString == "assets";
            break;
        case '[':
        case '{':
            if (depth == 1 && assetsNext && c == '[')
                inAssets = true;
            else if (depth == 2 && inAssets)
                elementStart = i;
            assetsNext = false;
            ++depth;
            break;
        case ']':
        case '}':
            --depth;
            if (depth == 2 && inAssets && elementStart >= 0) {
                ranges.append({elementStart, i + 1});
                elementStart = -1;
            } else if (depth == 1) {
                inAssets = false;
            }
            break;
        default:
            break;
        }
    }
    return ranges;
}

} // namespace

QByteArray XLottieJson::rewriteAssets(const QByteArray &json,
                                      const std::function<std::optional<QJsonObject>(const QJsonObject &asset)> &change)
{
    QByteArray rewritten = json;
    const auto ranges = assetRanges(json);
    // From the last, so the ranges before stay where they are.
    for (auto range = ranges.crbegin(); range != ranges.crend(); ++range) {
        const auto [start, end] = *range;
        const QJsonObject asset = QJsonDocument::fromJson(json.sliced(start, end - start)).object();
        if (const std::optional<QJsonObject> replacement = change(asset))
            rewritten.replace(start, end - start, QJsonDocument(*replacement).toJson(QJsonDocument::Compact));
    }
    return rewritten;
}

QByteArray XLottieJson::fragmentAt(const QByteArray &json, qsizetype offset)
{
    // Parse errors are found where the text stops making sense, often at its end: the
    // piece starts a little before.
    constexpr qsizetype Before = 16;
    constexpr qsizetype Length = 48;
    return json.mid(std::clamp<qsizetype>(offset - Before, 0, json.size()), Length);
}

QByteArray XLottieJson::header(const QJsonObject &animation)
{
    QJsonObject members;
    for (const char *key : {"v", "fr", "ip", "op", "w", "h"}) {
        const QString name = QLatin1String(key);
        if (animation.contains(name))
            members.insert(name, animation.value(name));
    }
    return QJsonDocument(members).toJson(QJsonDocument::Compact);
}

namespace {

bool hasExpression(const QJsonObject &layer)
{
    const QJsonObject transform = layer.value(QLatin1String("ks")).toObject();
    return std::any_of(transform.begin(), transform.end(), [](const QJsonValue &property) {
        return property.toObject().value(QLatin1String("x")).isString();
    });
}

bool hasMembers(const QJsonObject &layer, const char *key)
{
    return !layer.value(QLatin1String(key)).toArray().isEmpty();
}

struct SkippedContent
{
    const char *message;
    std::function<bool(const QJsonObject &layer)> foundIn;
};

} // namespace

void XLottieJson::reportSkippedContent(const QJsonObject &animation, const XLottieLogger &logger)
{
    // The layers of the animation and of every composition it nests.
    QList<QJsonObject> layers;
    const auto collect = [&layers](const QJsonValue &list) {
        for (const QJsonValue &layer : list.toArray())
            layers.append(layer.toObject());
    };
    collect(animation.value(QLatin1String("layers")));
    for (const QJsonValue &asset : animation.value(QLatin1String("assets")).toArray())
        collect(asset.toObject().value(QLatin1String("layers")));

    constexpr int TextLayer = 5;
    const SkippedContent kinds[] = {
        {"text layers are not drawn",
         [](const QJsonObject &layer) { return layer.value(QLatin1String("ty")).toInt(-1) == TextLayer; }},
        {"layer effects are not drawn", [](const QJsonObject &layer) { return hasMembers(layer, "ef"); }},
        {"layer styles are not drawn", [](const QJsonObject &layer) { return hasMembers(layer, "sy"); }},
        {"expressions are not evaluated", hasExpression},
    };
    for (const SkippedContent &kind : kinds) {
        const auto first = std::find_if(layers.cbegin(), layers.cend(), kind.foundIn);
        if (first == layers.cend())
            continue;
        const QJsonObject name{{QLatin1String("ind"), first->value(QLatin1String("ind"))},
                               {QLatin1String("nm"), first->value(QLatin1String("nm"))},
                               {QLatin1String("ty"), first->value(QLatin1String("ty"))}};
        logger.log(XLottieLogger::Level::Warning, QLatin1String(kind.message),
                   QJsonDocument(name).toJson(QJsonDocument::Compact));
    }
}

namespace {

// A member name as written, with its escapes decoded when it has any.
QByteArray decodedName(const QByteArray &json, qsizetype start, qsizetype end)
{
    const QByteArray raw = json.sliced(start, end - start);
    if (!raw.contains('\\'))
        return raw;
    return QJsonDocument::fromJson('[' + raw + ']').array().at(0).toString().toUtf8();
}

bool isNulEscape(const QByteArray &json, qsizetype backslash)
{
    return json.mid(backslash + 1, 5).compare("u0000", Qt::CaseInsensitive) == 0;
}

} // namespace

qsizetype XLottieJson::ambiguousAt(const QByteArray &json)
{
    // The member names met so far in each object that is open; null for arrays.
    QList<std::optional<QSet<QByteArray>>> open;
    bool nameNext = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '\0')
            return i;
        switch (c) {
        case '"': {
            const qsizetype start = i;
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\0' || (json.at(i) == '\\' && isNulEscape(json, i)))
                    return i;
                if (json.at(i) == '\\')
                    ++i;
            }
            if (nameNext && !open.isEmpty() && open.last()) {
                auto &names = *open.last();
                const QByteArray name = decodedName(json, start, std::min(i + 1, json.size()));
                if (names.contains(name))
                    return start;
                names.insert(name);
            }
            nameNext = false;
            break;
        }
        case '{':
            open.append(QSet<QByteArray>());
            nameNext = true;
            break;
        case '[':
            open.append(std::nullopt);
            nameNext = false;
            break;
        case '}':
        case ']':
            if (!open.isEmpty())
                open.removeLast();
            nameNext = false;
            break;
        case ',':
            nameNext = !open.isEmpty() && open.last().has_value();
            break;
        default:
            break;
        }
    }
    return -1;
}

namespace {

// A composition as the renderer links it: how many layers it holds and which of them
// show which precomposition, by index into the graph.
struct PrecompositionNode
{
    QString id;
    qint64 layers = 0;
    QList<QString> references;
    QList<qsizetype> children;
};

// An asset's id as the renderer reads it: a string, or a whole number written out.
QString precompositionId(const QJsonValue &id)
{
    if (id.isString())
        return id.toString();
    const double number = id.toDouble(std::nan(""));
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return {};
}

PrecompositionNode precompositionNode(const QString &id, const QJsonArray &layers)
{
    PrecompositionNode node{id, layers.size(), {}, {}};
    constexpr int PrecompositionLayer = 0;
    for (const QJsonValue &value : layers) {
        const QJsonObject layer = value.toObject();
        const QJsonValue type = layer.value(QLatin1String("ty"));
        const QJsonValue reference = layer.value(QLatin1String("refId"));
        if (type.isDouble() && type.toDouble() == PrecompositionLayer && reference.isString())
            node.references.append(reference.toString());
    }
    return node;
}

// Node 0 is the animation's own layers; the others its assets, a later asset of an id
// taking the place of an earlier one as it does for the renderer.
QList<PrecompositionNode> precompositionGraph(const QJsonObject &animation)
{
    QList<PrecompositionNode> nodes{precompositionNode(QString(), animation.value(QLatin1String("layers")).toArray())};
    QHash<QString, qsizetype> byId;
    for (const QJsonValue &value : animation.value(QLatin1String("assets")).toArray()) {
        const QJsonObject asset = value.toObject();
        const QString id = precompositionId(asset.value(QLatin1String("id")));
        byId.insert(id, nodes.size());
        nodes.append(precompositionNode(id, asset.value(QLatin1String("layers")).toArray()));
    }
    for (PrecompositionNode &node : nodes) {
        for (const QString &reference : std::as_const(node.references)) {
            const auto found = byId.constFind(reference);
            if (found != byId.constEnd())
                node.children.append(found.value());
        }
    }
    return nodes;
}

XLottieJson::Problem precompositionAt(const QString &message, const QString &id)
{
    return {message, QJsonDocument(QJsonObject{{QLatin1String("id"), id}}).toJson(QJsonDocument::Compact)};
}

} // namespace

std::optional<XLottieJson::Problem> XLottieJson::precompositionProblem(const QJsonObject &animation)
{
    const QList<PrecompositionNode> nodes = precompositionGraph(animation);
    enum class Visit { Unseen, Open, Done };
    QList<Visit> visits(nodes.size(), Visit::Unseen);
    // Layers of each finished composition with its precompositions expanded, no higher
    // than one past the bound so the sums cannot overflow.
    QList<qint64> expanded(nodes.size(), 0);
    // Levels of each finished composition and the precompositions inside it.
    QList<int> levels(nodes.size(), 1);
    const auto capped = [](qint64 layers) { return std::min<qint64>(layers, MaxExpandedLayers + 1); };

    // Depth first from the animation's layers, with the path so far on a list of its own
    // rather than on the stack: each entry is a composition and the next child to visit.
    QList<std::pair<qsizetype, qsizetype>> path{{0, 0}};
    visits[0] = Visit::Open;
    while (!path.isEmpty()) {
        auto &[node, next] = path.last();
        if (next == nodes.at(node).children.size()) {
            qint64 layers = nodes.at(node).layers;
            for (qsizetype child : nodes.at(node).children) {
                layers = capped(layers + expanded.at(child));
                levels[node] = std::max(levels.at(node), levels.at(child) + 1);
            }
            if (layers > MaxExpandedLayers)
                return precompositionAt(QStringLiteral("more than %1 layers with precompositions expanded")
                                            .arg(MaxExpandedLayers),
                                        nodes.at(node).id);
            expanded[node] = layers;
            visits[node] = Visit::Done;
            path.removeLast();
            continue;
        }
        const qsizetype child = nodes.at(node).children.at(next++);
        if (visits.at(child) == Visit::Open)
            return precompositionAt(QStringLiteral("precomposition contains itself"), nodes.at(child).id);
        // The animation's own layers are not a level of nesting; a composition met before
        // on another path may lie deeper on this one.
        const qsizetype deepest = path.size() + (visits.at(child) == Visit::Done ? levels.at(child) - 1 : 0);
        if (deepest > MaxPrecompositionDepth)
            return precompositionAt(QStringLiteral("precompositions nested deeper than %1 levels")
                                        .arg(MaxPrecompositionDepth),
                                    nodes.at(child).id);
        if (visits.at(child) == Visit::Done)
            continue;
        visits[child] = Visit::Open;
        path.append({child, 0});
    }
    return std::nullopt;
}
