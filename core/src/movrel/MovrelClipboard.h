#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class QMimeData;

// The system clipboard as the context offers it to QML: text, image files and pasted
// pictures. Everything written here carries a new marker entry, so that each write is
// announced once even when the platform reports it more than once; content of other
// applications is announced at every change. GUI thread only.
class MOVREL_EXPORT MovrelClipboard : public QObject
{
    Q_OBJECT

public:
    static const QString MarkerMimeType;

    // The folder for pictures when the caller names none.
    using TempDir = std::function<QDir()>;

    explicit MovrelClipboard(TempDir tempDir, QObject *parent = nullptr);
    ~MovrelClipboard() override;

    QString text() const;
    // Empty text clears the clipboard.
    void setText(const QString &text);
    // The pictures on the clipboard saved as PNG files, then the image files it names.
    QList<QUrl> images(const QUrl &tempFolder) const;
    // An empty list clears the clipboard.
    void setImages(const QList<QUrl> &imageUrls);
    // A local file URL, or a picture that is cropped to its visible pixels and saved first.
    bool setImage(const QVariant &imageOrUrl, const QUrl &tempFolder);
    void clear();

    bool hasText() const;
    bool hasImages() const;
    bool hasContent() const;

    // Finds pictures and image files; with an output list it saves the pictures and
    // collects every URL, without one it stops at the first find.
    bool processImages(const QUrl &tempFolder, QList<QUrl> *out) const;

Q_SIGNALS:
    void changed();

private:
    void onDataChanged();
    void write(QMimeData *data);
    QString picturePath(const QUrl &tempFolder) const;

    TempDir m_tempDir;
    QByteArray m_marker;
};
