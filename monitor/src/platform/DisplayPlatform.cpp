/*
 * Chooses the process's display platform and hands out numeric display ids. The platform is
 * created on the first current() call unless setCurrent installed one, and callers share ownership
 * of it. The platform pointer and the id tables each have their own mutex. The EDID and screen
 * queries here build on the virtual methods of the concrete platform.
 */
#include "DisplayPlatform.h"

#include "LinuxDisplayPlatform.h"
#include "ScreenMatcher.h"
#include "SimulatedDisplayPlatform.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QtDebug>

namespace {

constexpr char SimulatedMonitorsVariable[] = "SERELUX_SIMULATED_MONITORS";

QMutex platformMutex;
std::shared_ptr<DisplayPlatform> installedPlatform;

std::shared_ptr<DisplayPlatform> platformFromEnvironment()
{
    const QString profiles = qEnvironmentVariable(SimulatedMonitorsVariable).trimmed();
    if (profiles.isEmpty())
        return std::make_shared<LinuxDisplayPlatform>();
    qInfo().noquote() << "[monitor] using simulated monitors:" << profiles;
    return SimulatedDisplayPlatform::fromProfiles(profiles.split(u',', Qt::SkipEmptyParts));
}

struct IdTable
{
    QMutex mutex;
    QHash<QString, quint32> ids;
    QHash<quint32, QString> keys;
};

IdTable &idTable()
{
    static IdTable table;
    return table;
}

} // namespace

I2CBus::~I2CBus() = default;
HdrControl::~HdrControl() = default;
DisplayPlatform::~DisplayPlatform() = default;

EdidInfo DisplayPlatform::edidInfo(quint32 displayId)
{
    return Edid::parse(edid(displayId)).value_or(EdidInfo{});
}

QScreen *DisplayPlatform::screenOf(quint32 displayId)
{
    // The cast also gives null when no application object exists, so console programs get no
    // screen.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    const EdidInfo info = edidInfo(displayId);
    return ScreenMatcher::find({connectorName(displayId), info.serial, info.productName, info.vendorLetters()},
                               QGuiApplication::screens());
}

std::shared_ptr<DisplayPlatform> DisplayPlatform::current()
{
    QMutexLocker lock(&platformMutex);
    if (!installedPlatform)
        installedPlatform = platformFromEnvironment();
    return installedPlatform;
}

void DisplayPlatform::setCurrent(std::shared_ptr<DisplayPlatform> platform)
{
    QMutexLocker lock(&platformMutex);
    // Installing null makes the next current() choose from the environment again.
    installedPlatform = std::move(platform);
}

namespace DisplayIds {

quint32 idFor(const QString &connectorKey)
{
    IdTable &table = idTable();
    QMutexLocker lock(&table.mutex);
    auto it = table.ids.constFind(connectorKey);
    if (it != table.ids.constEnd())
        return *it;
    // Entries are never removed, so size plus one is unused: after ids 1 and 2 comes 3. Starting
    // at 1 leaves 0 free to mean no display.
    const quint32 id = quint32(table.ids.size()) + 1;
    table.ids.insert(connectorKey, id);
    table.keys.insert(id, connectorKey);
    return id;
}

QString keyOf(quint32 displayId)
{
    IdTable &table = idTable();
    QMutexLocker lock(&table.mutex);
    return table.keys.value(displayId);
}

} // namespace DisplayIds
