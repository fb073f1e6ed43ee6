#pragma once

#include <QImage>
#include <QSGTexture>
#include <QSize>

#include <memory>

class QRhi;

// A texture of the graphics back end that shows one node's frames: made once for a
// size, its pixels replaced for each new frame, so playing costs one upload per frame
// and no texture is made or freed while the size stays.
class XLottieFrameTexture : public QSGTexture
{
    Q_OBJECT

public:
    // None when the back end cannot make the texture.
    static std::unique_ptr<XLottieFrameTexture> create(QRhi *rhi, const QSize &size);
    ~XLottieFrameTexture() override;

    // Premultiplied ARGB32 pixels of the texture's size, uploaded when the scene graph
    // next uses the texture. The image is shared, not copied.
    void setPixels(const QImage &pixels);

    qint64 comparisonKey() const override;
    QRhiTexture *rhiTexture() const override;
    QSize textureSize() const override;
    bool hasAlphaChannel() const override;
    bool hasMipmaps() const override;
    void commitTextureOperations(QRhi *rhi, QRhiResourceUpdateBatch *resourceUpdates) override;

private:
    XLottieFrameTexture(QRhiTexture *texture, bool takesArgb);

    QRhiTexture *m_texture;
    // Whether the texture's pixel layout is that of the images (BGRA in memory), so
    // they are uploaded without converting them.
    bool m_takesArgb;
    QImage m_pending;
};
