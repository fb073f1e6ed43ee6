#pragma once

#include <QImage>
#include <QList>
#include <QMetaObject>

#include <atomic>
#include <memory>

class QQuickWindow;
class QRhi;
class QSGTexture;

// The render state of one window: the graphics back end its scene graph draws with, and
// through it the textures of the window's Lottie nodes. Made on the window's render
// thread and used only there, so windows on different screens and render threads never
// share it; it is released when the window's scene graph is invalidated, after which it
// makes nothing more.
class XLottieWindowContext
{
public:
    explicit XLottieWindowContext(QQuickWindow *window);
    ~XLottieWindowContext();

    XLottieWindowContext(const XLottieWindowContext &) = delete;
    XLottieWindowContext &operator=(const XLottieWindowContext &) = delete;

    QQuickWindow *window() const { return m_window; }
    bool isReleased() const { return m_released; }

    // A texture showing the premultiplied ARGB32 pixels; none once released. On the
    // hardware back ends it takes later frames in place (updateInPlace); the software
    // renderer draws images, so there each frame needs a new image texture.
    std::unique_ptr<QSGTexture> createTexture(const QImage &pixels) const;
    // Gives a texture made here new pixels of its size; false when it cannot take them
    // in place and a new texture must show them.
    bool updateInPlace(QSGTexture *texture, const QImage &pixels) const;

    // Keeps the connection that releases this context, to cut it on release.
    void watch(const QMetaObject::Connection &connection);
    void release();

private:
    QQuickWindow *const m_window;
    QRhi *const m_rhi;
    QList<QMetaObject::Connection> m_watches;
    std::atomic_bool m_released{false};
};
