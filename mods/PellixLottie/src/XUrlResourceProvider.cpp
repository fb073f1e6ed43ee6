#include "XUrlResourceProvider.h"

#include "PX.h"
#include "XLottieFileReader.h"

#include <QJsonObject>

XUrlResourceProvider::XUrlResourceProvider(const QUrl &url)
    : m_url(url)
{
}

QByteArray XUrlResourceProvider::load(const QString &path, const QString &name)
{
    // An empty folder means "beside the animation", not the root.
    const QString separator = path.isEmpty() || path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    const QString reference = path + separator + name;
    const auto cached = m_loaded.constFind(reference);
    if (cached != m_loaded.constEnd())
        return cached.value();

    const QUrl url = PX::resolveUrl(reference, m_url);
    const QString file = PX::resolveLocalFile(url);
    QByteArray bytes;
    if (file.isEmpty()) {
        qWarning() << "[FAIL] can't load non-local resource:" << url;
    } else {
        XLottieFileReader reader;
        switch (reader.read(file, bytes)) {
        case XLottieFileReader::Result::Read:
            break;
        case XLottieFileReader::Result::CannotOpen:
            qWarning() << "[FAIL] can't open file:" << url;
            break;
        case XLottieFileReader::Result::CannotRead:
            qWarning() << "[FAIL] can't read file:" << url << "error:" << reader.errorString();
            break;
        }
    }
    m_loaded.insert(reference, bytes);
    return bytes;
}

std::optional<QJsonObject> XUrlResourceProvider::embeddedImage(const QJsonObject &asset)
{
    // The renderer reads a file for every image asset ("p") not marked as embedded
    // ("e" not 0), by joining its folder and name, even when the name is empty or holds
    // the image itself.
    const QJsonValue reference = asset.value(QLatin1String("p"));
    if (reference.isUndefined() || asset.value(QLatin1String("e")).toDouble() != 0)
        return std::nullopt;
    const QString name = reference.toString();
    QJsonObject embedded = asset;
    embedded.insert(QLatin1String("u"), QString());
    embedded.insert(QLatin1String("e"), 1);
    if (name.startsWith(QLatin1String("data:")))
        return embedded;
    // An image that could not be had is left out, so the renderer does not look for the
    // reference itself (relative to the working folder).
    const QByteArray bytes = name.isEmpty() ? QByteArray() : load(asset.value(QLatin1String("u")).toString(), name);
    embedded.insert(QLatin1String("p"), bytes.isEmpty() ? QString() : QString::fromLatin1("data:image;base64," + bytes.toBase64()));
    return embedded;
}
