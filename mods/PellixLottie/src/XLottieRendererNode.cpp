/*
 * Draws one Lottie element through a textured scene graph node. synchronize copies the element's
 * state, makes a new buffer and texture when the size or pixel ratio changed, and marks the frame
 * dirty. preprocess later takes that mark, has the frame rendered into the buffer and passes the
 * pixels to the texture. frameRect decides where the frame lies; renderFrame draws straight into
 * the buffer when the two coincide, and otherwise renders the frame alone and places it.
 */
#include "XLottieRendererNode.h"

#include "XLottieAnimation.h"
#include "XLottieContext.h"
#include "XLottieWindowContext.h"

#include <QPainter>
#include <QQuickWindow>

#include <rlottie.h>

#include <cmath>

namespace {

constexpr int FallbackSide = 16;

bool fuzzyEqual(const QSizeF &a, const QSizeF &b)
{
    return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

} // namespace

XLottieRendererNode::XLottieRendererNode()
{
    // Without this flag the scene graph would not call preprocess, and no frame would be drawn.
    setFlag(UsePreprocess);
    // m_texture owns the texture; if the node owned it too, it would be deleted twice.
    setOwnsTexture(false);
    setFiltering(QSGTexture::Linear);
    material()->setFlag(QSGMaterial::NoBatching);
    opaqueMaterial()->setFlag(QSGMaterial::NoBatching);
}

XLottieRendererNode::~XLottieRendererNode() = default;

void XLottieRendererNode::synchronize(XLottieAnimation *item, const std::shared_ptr<rlottie::Animation> &animation)
{
    // Compared before m_animation is overwritten, or a changed animation would look like the same
    // one.
    const bool sameAnimation = animation == m_animation;
    m_animation = animation;
    if (!animation)
        return;

    QQuickWindow *window = item->window();
    if (!window)
        return;
    if (!m_windowContext || m_windowContext->window() != window)
        m_windowContext = XLottieContext::instance()->contextForWindow(window);
    const size_t frame = frameAt(*animation, item->position());
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QSizeF itemSize(item->width(), item->height());
    size_t width = 0;
    size_t height = 0;
    animation->size(width, height);
    const QSizeF animationSize(static_cast<qreal>(width), static_cast<qreal>(height));

    // The initial size of -1 by -1 differs from an ordinary element's size, so the first pass that
    // gets here counts as resized and creates the texture.
    const bool resized = !fuzzyEqual(itemSize, m_itemSize) || !qFuzzyCompare(ratio, m_ratio);
    if (!resized && sameAnimation && item->fillMode() == m_fillMode && animationSize == m_animationSize
        && frame == m_frameNumber)
        return;

    m_dirty = true;
    m_frameNumber = frame;
    m_fillMode = item->fillMode();
    m_animationSize = animationSize;
    if (resized) {
        m_itemSize = itemSize;
        m_ratio = ratio;
        remakeTexture();
    }
    m_frameRect = frameRect(m_fillMode, itemSize * ratio, animationSize);
}

void XLottieRendererNode::remakeTexture()
{
    const QSize pixels(static_cast<int>(std::max<qreal>(m_itemSize.width(), 1) * m_ratio),
                       static_cast<int>(std::max<qreal>(m_itemSize.height(), 1) * m_ratio));
    // A size the memory cannot hold leaves a null buffer: the element then shows nothing.
    m_buffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    QImage shown = m_buffer.isNull() ? QImage(FallbackSide, FallbackSide, QImage::Format_ARGB32_Premultiplied) : m_buffer;
    shown.fill(Qt::transparent);
    showTexture(m_windowContext->createTexture(shown));
}

void XLottieRendererNode::showTexture(std::unique_ptr<QSGTexture> texture)
{
    if (!texture)
        return;
    setTexture(texture.get());
    // The old texture goes only after the node no longer points at it.
    m_texture = std::move(texture);
}

void XLottieRendererNode::preprocess()
{
    // The exchange stands last so that the dirty mark is cleared only when the frame is about to
    // be drawn; a condition before it that ends the call leaves the mark set.
    if (!m_windowContext || m_windowContext->isReleased() || m_buffer.isNull() || !m_dirty.exchange(false))
        return;
    if (m_animation)
        renderFrame();
    else
        m_buffer.fill(Qt::transparent);
    if (!m_windowContext->updateInPlace(m_texture.get(), m_buffer))
        showTexture(m_windowContext->createTexture(m_buffer));
    // An update in place does not go through setTexture, so the scene graph must be told here that
    // the pixels changed.
    markDirty(DirtyMaterial);
}

void XLottieRendererNode::renderFrame()
{
    const QRect target = m_frameRect.toRect();
    if (target == m_buffer.rect()) {
        renderInto(m_buffer);
        return;
    }
    m_buffer.fill(Qt::transparent);
    if (target.isEmpty())
        return;
    // The renderer is only ever given a whole buffer of its own: handed a region inside
    // a larger one, it writes past the region's rows when the region does not start at
    // the buffer's left edge. So the frame is rendered alone and placed afterwards. A
    // cropped frame, larger than the element, is rendered at no more than a few times
    // the element's pixels and scaled into place.
    const double area = static_cast<double>(target.width()) * target.height();
    // A 100 by 100 buffer gives a limit of 40000 pixels. A 400 by 400 target has 160000, so shrink
    // is 0.5 and the frame is rendered at 200 by 200.
    const double limit = 4.0 * m_buffer.width() * m_buffer.height();
    const double shrink = area > limit ? std::sqrt(limit / area) : 1.0;
    const QSize frameSize(std::max(1, static_cast<int>(target.width() * shrink)),
                          std::max(1, static_cast<int>(target.height() * shrink)));
    if (m_frame.size() != frameSize)
        m_frame = QImage(frameSize, QImage::Format_ARGB32_Premultiplied);
    if (m_frame.isNull())
        return;
    renderInto(m_frame);
    QPainter painter(&m_buffer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shrink < 1.0 ? m_frameRect : QRectF(target), m_frame);
}

void XLottieRendererNode::renderInto(QImage &image)
{
    image.fill(Qt::transparent);
    // The final false turns off rlottie's own aspect ratio handling: frameRect has already chosen
    // the proportions, so the frame must fill the image.
    m_animation->renderSync(m_frameNumber,
                            rlottie::Surface(reinterpret_cast<uint32_t *>(image.bits()),
                                             static_cast<size_t>(image.width()), static_cast<size_t>(image.height()),
                                             static_cast<size_t>(image.bytesPerLine())),
                            false);
}

size_t XLottieRendererNode::frameAt(rlottie::Animation &animation, qint64 position)
{
    // At 30 frames a second and 60 frames in all, 1500 ms gives 45, while 2500 ms gives 75 and is
    // held at 59. Negative positions count as 0.
    const double elapsedFrames = std::floor(std::max(static_cast<double>(position) / 1000, 0.0) * animation.frameRate());
    const double lastFrame = static_cast<double>(animation.totalFrame() - 1);
    return animation.frameAtPos(0) + static_cast<size_t>(std::min(elapsedFrames, lastFrame));
}

QRectF XLottieRendererNode::frameRect(int fillMode, const QSizeF &pixelArea, const QSizeF &animationSize)
{
    if (animationSize.isEmpty())
        return {};
    const qreal sx = pixelArea.width() / animationSize.width();
    const qreal sy = pixelArea.height() / animationSize.height();
    if (fillMode == XLottieAnimation::Stretch)
        return QRectF(QPointF(0, 0), pixelArea);
    // An animation of 100 by 100 in an area of 200 by 100 has the factors 2 and 1. Fitting takes 1
    // and lands at (50, 0); cropping takes 2 and lands at (0, -50), its overhang cut off by the
    // buffer.
    const qreal s = fillMode == XLottieAnimation::PreserveAspectCrop ? std::max(sx, sy) : std::min(sx, sy);
    const QSizeF scaled = animationSize * s;
    return QRectF(QPointF((pixelArea.width() - scaled.width()) / 2, (pixelArea.height() - scaled.height()) / 2),
                  scaled);
}
