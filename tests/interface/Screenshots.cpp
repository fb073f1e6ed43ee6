/*
 * Turns a screenshot's name into a PNG path below one fixed folder, and schedules a redraw of an
 * item's window; an item that is null or in no window is ignored.
 */
#include "Screenshots.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

Screenshots::Screenshots(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

QString Screenshots::path(const QString &name) const
{
    // A name may hold folders ("languages/de/HomePage"), made as needed.
    const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    QFileInfo(file).dir().mkpath(QStringLiteral("."));
    return file;
}

void Screenshots::requestFrame(QQuickItem *item) const
{
    if (item && item->window())
        item->window()->update();
}
