#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// Where the images of one animation come from: references are resolved against the
// animation's URL, so images beside a file in the resources or on disk are found. The
// renderer reads images only from disk or from the file itself, so the bytes found are
// embedded into the animation before it is built. Each image is read once per provider.
// Used on the GUI thread only.
class XUrlResourceProvider
{
public:
    explicit XUrlResourceProvider(const QUrl &url);

    QUrl url() const { return m_url; }

    // The bytes of the image "name" in the folder "path" of the animation; empty, with
    // a warning, when it is not a local or resource file or cannot be read.
    QByteArray load(const QString &path, const QString &name);
    // The asset with the image it refers to outside the animation embedded (or left out
    // when it cannot be had), so that the renderer reads no file; none when the asset is
    // no image or is embedded already.
    std::optional<QJsonObject> embeddedImage(const QJsonObject &asset);

private:
    QUrl m_url;
    QHash<QString, QByteArray> m_loaded;
};
