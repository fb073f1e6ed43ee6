/*
 * Listens to the application's screen signals and passes them on as SrPlatform calls. Screens
 * present at construction are only watched; later ones are watched and then announced. Additions,
 * removals and geometry changes send a begin notice, a notice with the flags and a parameter
 * notice, while density and refresh-rate changes send the parameter notice alone.
 */
#include "MonitorHandler.h"

#include "SrPlatform.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A stable, non-zero number for the screen while the process runs.
quint32 displayIdOf(const QScreen *screen)
{
    // Setting the lowest bit turns a hash of 0 into 1 and leaves odd hashes as they are.
    return qHash(screen->name()) | 1u;
}

} // namespace

MonitorHandler::MonitorHandler(QObject *parent)
    : QObject(parent)
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        reconfigure(screen, SrPlatform::Added);
        SrPlatform::screenParametersChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [](QScreen *screen) {
        reconfigure(screen, SrPlatform::Removed);
        SrPlatform::screenParametersChanged();
    });
}

void MonitorHandler::watch(QScreen *screen)
{
    // The screen is also the sender, so the connection ends with it and the captured pointer is
    // not used afterwards.
    connect(screen, &QScreen::geometryChanged, this, [screen] {
        reconfigure(screen, SrPlatform::DesktopShapeChanged);
        SrPlatform::screenParametersChanged();
    });
    const auto parametersChanged = [] { SrPlatform::screenParametersChanged(); };
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, parametersChanged);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, parametersChanged);
    connect(screen, &QScreen::refreshRateChanged, this, parametersChanged);
}

void MonitorHandler::reconfigure(QScreen *screen, quint32 flags)
{
    const quint32 id = displayIdOf(screen);
    SrPlatform::displayReconfigured(id, SrPlatform::BeginConfiguration);
    SrPlatform::displayReconfigured(id, flags);
}
