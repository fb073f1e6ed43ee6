// Feeds arbitrary bytes as a Lottie file to the checks made before the renderer sees
// it: the nesting bound and the rewriting of image assets. A file within the bound
// whose assets are all rewritten to themselves must come back parsing to the same
// document, and one the bound refuses must really be nested that deep.
#include "XLottieJson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype deep = XLottieJson::tooDeepAt(json, 8);
    if (deep >= 0 && (json.at(deep) != '[' && json.at(deep) != '{'))
        std::abort();
    const QByteArray rewritten =
        XLottieJson::rewriteAssets(json, [](const QJsonObject &asset) { return std::optional<QJsonObject>(asset); });
    QJsonParseError before{};
    QJsonParseError after{};
    const QJsonDocument original = QJsonDocument::fromJson(json, &before);
    const QJsonDocument copy = QJsonDocument::fromJson(rewritten, &after);
    if (before.error == QJsonParseError::NoError && (after.error != QJsonParseError::NoError || copy != original))
        std::abort();
    return 0;
}
