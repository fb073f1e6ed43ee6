#include "XLottieFrameTexture.h"

// The one place the plug-in reaches into the graphics layer below the scene graph:
// Qt 6.4 offers no public way to replace a texture's pixels in place.
#include <QtGui/private/qrhi_p.h>

std::unique_ptr<XLottieFrameTexture> XLottieFrameTexture::create(QRhi *rhi, const QSize &size)
{
    const bool takesArgb = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
    std::unique_ptr<QRhiTexture> texture(rhi->newTexture(takesArgb ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, size));
    if (!texture || !texture->create())
        return nullptr;
    return std::unique_ptr<XLottieFrameTexture>(new XLottieFrameTexture(texture.release(), takesArgb));
}

XLottieFrameTexture::XLottieFrameTexture(QRhiTexture *texture, bool takesArgb)
    : m_texture(texture)
    , m_takesArgb(takesArgb)
{
}

XLottieFrameTexture::~XLottieFrameTexture()
{
    // A frame in flight may still sample it: the back end frees it when that is done.
    m_texture->deleteLater();
}

void XLottieFrameTexture::setPixels(const QImage &pixels)
{
    m_pending = m_takesArgb ? pixels : pixels.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

qint64 XLottieFrameTexture::comparisonKey() const
{
    return qint64(reinterpret_cast<quintptr>(m_texture));
}

QRhiTexture *XLottieFrameTexture::rhiTexture() const
{
    return m_texture;
}

QSize XLottieFrameTexture::textureSize() const
{
    return m_texture->pixelSize();
}

bool XLottieFrameTexture::hasAlphaChannel() const
{
    return true;
}

bool XLottieFrameTexture::hasMipmaps() const
{
    return false;
}

void XLottieFrameTexture::commitTextureOperations(QRhi *, QRhiResourceUpdateBatch *resourceUpdates)
{
    if (m_pending.isNull())
        return;
    resourceUpdates->uploadTexture(m_texture, m_pending);
    // Dropping the reference lets the node draw the next frame into the same image
    // without copying it, once the upload has been carried out.
    m_pending = QImage();
}
