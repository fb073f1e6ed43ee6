#pragma once

#include <QImage>
#include <QRectF>
#include <QSGSimpleTextureNode>
#include <QSizeF>

#include <atomic>
#include <memory>

namespace rlottie {
class Animation;
}

class XLottieAnimation;
class XLottieWindowContext;

// Shows one LottieAnimation element. The element's state is copied while the scene
// graph synchronises; the frame is rendered into a premultiplied ARGB32 buffer of the
// element's size in device pixels just before the window renders, and shown through a
// texture of the window's render context, made anew only when the size or the
// device-pixel ratio changes.
class XLottieRendererNode : public QSGSimpleTextureNode
{
public:
    XLottieRendererNode();
    ~XLottieRendererNode() override;

    // Render thread, while the GUI thread waits.
    void synchronize(XLottieAnimation *item, const std::shared_ptr<rlottie::Animation> &animation);
    void preprocess() override;

    // Where an animation of animationSize lands in a texture of pixelArea for the fill
    // mode: stretched, or scaled evenly to fit or to cover and centred.
    static QRectF frameRect(int fillMode, const QSizeF &pixelArea, const QSizeF &animationSize);
    // The frame of the animation shown at position ms: frame n over [n, n + 1) / frame
    // rate, up to the last one.
    static size_t frameAt(rlottie::Animation &animation, qint64 position);

private:
    void remakeTexture();
    void showTexture(std::unique_ptr<QSGTexture> texture);
    void renderFrame();
    void renderInto(QImage &image);

    std::shared_ptr<XLottieWindowContext> m_windowContext;
    QSizeF m_itemSize{-1, -1};
    QSizeF m_animationSize{0, 0};
    int m_fillMode = 0;
    qreal m_ratio = 1;
    QRectF m_frameRect;
    size_t m_frameNumber = 0;
    std::atomic_bool m_dirty{true};
    QImage m_buffer;
    // The frame alone, when it does not cover the buffer exactly.
    QImage m_frame;
    std::unique_ptr<QSGTexture> m_texture;
    std::shared_ptr<rlottie::Animation> m_animation;
};
