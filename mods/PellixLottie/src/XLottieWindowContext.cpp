/*
 * Supplies the textures for one window's nodes, choosing their kind by the graphics interface
 * found at construction. With a QRhi it makes frame textures that accept new pixels; otherwise the
 * window makes plain image textures. Release is final and stops both creation and updates.
 */
#include "XLottieWindowContext.h"

#include "XLottieFrameTexture.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

QRhi *windowRhi(QQuickWindow *window)
{
    QSGRendererInterface *renderer = window->rendererInterface();
    if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi()))
        return nullptr;
    return static_cast<QRhi *>(renderer->getResource(window, QSGRendererInterface::RhiResource));
}

} // namespace

XLottieWindowContext::XLottieWindowContext(QQuickWindow *window)
    : m_window(window)
    , m_rhi(windowRhi(window))
{
}

XLottieWindowContext::~XLottieWindowContext()
{
    release();
}

std::unique_ptr<QSGTexture> XLottieWindowContext::createTexture(const QImage &pixels) const
{
    if (m_released)
        return nullptr;
    if (m_rhi) {
        // When no frame texture can be made, control falls through to the window's image texture.
        if (auto texture = XLottieFrameTexture::create(m_rhi, pixels.size())) {
            texture->setPixels(pixels);
            return texture;
        }
    }
    return std::unique_ptr<QSGTexture>(m_window->createTextureFromImage(pixels, QQuickWindow::TextureHasAlphaChannel));
}

bool XLottieWindowContext::updateInPlace(QSGTexture *texture, const QImage &pixels) const
{
    // The cast gives null for a null texture or an image texture, which sends the caller to
    // createTexture.
    auto *frames = qobject_cast<XLottieFrameTexture *>(texture);
    if (!frames || m_released)
        return false;
    frames->setPixels(pixels);
    return true;
}

void XLottieWindowContext::watch(const QMetaObject::Connection &connection)
{
    m_watches.append(connection);
}

void XLottieWindowContext::release()
{
    m_released = true;
    for (const QMetaObject::Connection &connection : std::as_const(m_watches))
        QObject::disconnect(connection);
    // Cleared so that the destructor's second release finds nothing left to disconnect.
    m_watches.clear();
}
