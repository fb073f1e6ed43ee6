#include "XUrlResourceProvider.h"

#include "PX.h"

#include <QFile>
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
    } else if (QFile device(file); !device.open(QIODevice::ReadOnly)) {
        qWarning() << "[FAIL] can't open file:" << url;
    } else {
        bytes = device.readAll();
        if (device.error() != QFileDevice::NoError) {
            qWarning() << "[FAIL] can't read file:" << url << "error:" << device.errorString();
            bytes.clear();
        }
    }
    m_loaded.insert(reference, bytes);
    return bytes;
}

std::optional<QJsonObject> XUrlResourceProvider::embeddedImage(const QJsonObject &asset)
{
    const QString name = asset.value(QLatin1String("p")).toString();
    if (name.isEmpty() || asset.value(QLatin1String("e")).toInt() == 1 || name.startsWith(QLatin1String("data:")))
        return std::nullopt;
    const QByteArray bytes = load(asset.value(QLatin1String("u")).toString(), name);
    // An image that could not be had is left out, so the renderer does not look for the
    // reference itself (relative to the working folder).
    QJsonObject embedded = asset;
    embedded.insert(QLatin1String("u"), QString());
    embedded.insert(QLatin1String("p"), bytes.isEmpty() ? QString() : QString::fromLatin1("data:image;base64," + bytes.toBase64()));
    embedded.insert(QLatin1String("e"), 1);
    return embedded;
}
