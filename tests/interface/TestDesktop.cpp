/*
 * Works on the real X desktop for the window tests: it sends input, runs a window manager and a
 * compositing manager, and measures what the screen shows. The managers live as long as the
 * pointers held here, so dropping the pointer ends the compositor. An inspection grabs the primary
 * screen, keeps the picture and counts its pixels in one pass; saveScreen writes that kept
 * picture, so it has to follow an inspection.
 */
#include "TestDesktop.h"

#include "CompositingManager.h"
#include "WindowManager.h"
#include "XCompositing.h"
#include "XDesktop.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QWindow>

namespace {

// Darker than any colour the interface draws: what a transparent pixel shows without
// compositing.
constexpr int BlackLevel = 8;

} // namespace

TestDesktop::TestDesktop() = default;

TestDesktop::~TestDesktop() = default;

bool TestDesktop::xdotool(const QStringList &arguments)
{
    return SereluxTest::xdotool(arguments).has_value();
}

bool TestDesktop::startWindowManager()
{
    // Made once and kept, so a later call only asks whether the existing one is running.
    if (!m_windowManager)
        m_windowManager = std::make_unique<SereluxTest::WindowManager>();
    return m_windowManager->isRunning();
}

bool TestDesktop::startCompositor()
{
    m_compositor = std::make_unique<SereluxTest::CompositingManager>();
    return m_compositor->isStarted();
}

void TestDesktop::stopCompositor()
{
    m_compositor.reset();
}

bool TestDesktop::isCompositing()
{
    // Made with the first question, once the application object is there.
    if (!m_watching) {
        // The flag keeps this to one connection; a second would emit compositingChanged twice for
        // each change.
        m_watching = true;
        connect(XCompositing::instance(), &XCompositing::activeChanged, this, &TestDesktop::compositingChanged);
    }
    return XCompositing::instance()->isActive();
}

bool TestDesktop::hasMask(QWindow *window) const
{
    return window && !window->mask().isEmpty();
}

void TestDesktop::saveScreen(const QString &file) const
{
    m_lastScreen.save(file);
}

QVariantMap TestDesktop::inspectScreen(const QRect &content, const QColor &desktop, const QVariantList &points)
{
    m_lastScreen = SereluxTest::grabScreen(QGuiApplication::primaryScreen()->geometry())
                       .convertToFormat(QImage::Format_RGB32);
    const QImage &screen = m_lastScreen;
    const QRgb desktopColour = desktop.rgb();
    int black = 0;
    int outside = 0;
    int inside = 0;
    QHash<QRgb, int> outsideColours;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // The top byte is unused in this format, but QColor::rgb() always has it full. Filling
            // it here lets the two compare equal.
            const QRgb pixel = line[x] | 0xff000000;
            if (pixel == desktopColour)
                continue;
            if (content.contains(x, y)) {
                ++inside;
                continue;
            }
            ++outside;
            ++outsideColours[pixel];
            // Black pixels are counted among the outside ones as well, so "black" is never more
            // than "outside".
            if (qRed(pixel) <= BlackLevel && qGreen(pixel) <= BlackLevel && qBlue(pixel) <= BlackLevel)
                ++black;
        }
    }
    QRgb common = desktopColour;
    // The count to beat is that of desktop-coloured pixels outside the box, which the loop
    // skipped. On a 100 x 100 screen with a 20 x 10 box and 300 differing pixels outside it is
    // 10000 - 200 - 300 = 9500. The box is clipped to the screen first, as parts beyond the edge
    // hold no pixels.
    int mostSeen = screen.width() * screen.height() - content.intersected(screen.rect()).width()
            * content.intersected(screen.rect()).height() - outside;
    for (auto it = outsideColours.cbegin(); it != outsideColours.cend(); ++it) {
        // Strictly more is needed, so the desktop's colour wins a tie.
        if (it.value() > mostSeen) {
            mostSeen = it.value();
            common = it.key();
        }
    }
    // The points count from the picture's top-left corner and must lie within it.
    QStringList samples;
    for (const QVariant &point : points)
        samples << QColor(screen.pixel(point.toPoint())).name();
    return {{QStringLiteral("black"), black},
            {QStringLiteral("samples"), samples},
            {QStringLiteral("outside"), outside},
            {QStringLiteral("inside"), inside},
            {QStringLiteral("outsideColour"), QColor(common).name()}};
}
