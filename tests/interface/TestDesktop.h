#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVariantMap>

#include <memory>

class QWindow;

namespace SereluxTest {
class CompositingManager;
class WindowManager;
} // namespace SereluxTest

// The desktop as the windows' tests arrange it, the singleton "TestDesktop" of the module
// "SereluxTest" 1.0: real input through the X server, which reaches whichever window the
// server finds at that point or has the keyboard, as a user's would. The program's main
// window is handed over with TestProgram.useAsMainWindow.
class TestDesktop : public QObject
{
    Q_OBJECT
    // Whether the program sees a compositing manager at work.
    Q_PROPERTY(bool compositing READ isCompositing NOTIFY compositingChanged)

public:
    TestDesktop();
    ~TestDesktop() override;

    // Runs xdotool with the arguments, e.g. ["mousemove", 10, 20, "click", 1] or
    // ["type", "42"]; false when it did not run or failed.
    Q_INVOKABLE bool xdotool(const QStringList &arguments);

    // A plain window manager for the rest of the run; false when it did not take charge.
    Q_INVOKABLE bool startWindowManager();
    // A compositing manager until stopCompositor; false when it did not start.
    Q_INVOKABLE bool startCompositor();
    Q_INVOKABLE void stopCompositor();
    bool isCompositing();

    // Whether the window is cut to a shape.
    Q_INVOKABLE bool hasMask(QWindow *window) const;

    // What the whole screen shows, against a desktop of one colour with the content in a
    // box: "black" counts black pixels outside the box, "outside" and "inside" the pixels outside
    // and inside the box that differ from the desktop's colour, and "outsideColour" is the
    // colour most often seen outside the box; "samples" holds the colours at the points.
    Q_INVOKABLE QVariantMap inspectScreen(const QRect &content, const QColor &desktop, const QVariantList &points);
    // Saves the picture the last inspection looked at. Kept apart from the inspection: a
    // test looks again and again until the screen shows what it waits for, and writing
    // each whole-screen picture would take longer than the look itself.
    Q_INVOKABLE void saveScreen(const QString &file) const;

Q_SIGNALS:
    void compositingChanged();

private:
    std::unique_ptr<SereluxTest::WindowManager> m_windowManager;
    std::unique_ptr<SereluxTest::CompositingManager> m_compositor;
    bool m_watching = false;
    QImage m_lastScreen;
};
