#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace SereluxTest {

// The test's X server as a user works it, through xdotool, and what its screen shows.
// Windows of other processes are named by their X window id as xdotool prints it.

// Runs xdotool with the arguments, e.g. {"mousemove", "10", "20", "click", "1"}; its
// output, or nothing when it did not run or failed.
std::optional<QByteArray> xdotool(const QStringList &arguments);

// The mapped windows of a process: those a user can see, in the order of the window tree
// (level by level, each level in stacking order). Needs the application object of a GUI test.
QStringList visibleWindows(qint64 processId);
// The window's place on the screen and its size; empty when it is gone.
QRect windowGeometry(const QString &window);
// Moves the pointer to the point on the screen and clicks the first button there.
bool clickAt(QPoint point);

// What the screen shows in the area, as the X server's shared memory extension hands it
// over; a null image where it cannot. Needs the application object of a GUI test.
QImage grabScreen(const QRect &area);
// One colour throughout, as a window is before anything is drawn in it.
bool isBlank(const QImage &image);

} // namespace SereluxTest
