#pragma once

#include <QString>
#include <QUrl>

// Where the images of one animation come from. The renderer reads image assets that
// are not embedded from a folder on disk, so the provider names the folder of the
// animation's file; resource and remote animations offer no folder and play with
// their embedded images only.
class XUrlResourceProvider
{
public:
    explicit XUrlResourceProvider(const QUrl &url);

    QUrl url() const { return m_url; }
    // The folder (with a trailing separator) image references are relative to; empty
    // when the animation does not come from a local file.
    QString resourcePath() const { return m_resourcePath; }

private:
    QUrl m_url;
    QString m_resourcePath;
};
