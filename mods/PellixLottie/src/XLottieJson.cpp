#include "XLottieJson.h"

#include "XLottieLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <algorithm>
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
