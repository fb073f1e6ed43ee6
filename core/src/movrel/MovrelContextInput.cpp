// The context's input tracking: keyboard modifiers, mouse position, user activity and the
// idle cursor, and the Responder that suspends them during long work.

#include "MovrelContext.h"

#include "XDispatch.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace {

const QString KeysTag = QStringLiteral("events.keys");
const QString MouseTag = QStringLiteral("events.mouse");
const QString AwakeTag = QStringLiteral("events.awake");
// The three tags above start with this prefix, which lets Responder drop the pending input tasks
// in one call. A new input task needs a tag that starts with it too.
const QString InputTagPrefix = QStringLiteral("events.");

constexpr qint64 KeysDelayMs = 5;
constexpr qint64 MouseDelayMs = 15;
constexpr qint64 AwakeDelayMs = 30;
// Input closer than this to the last activity report is not reported again.
constexpr qint64 ActivityQuietMs = 500;
constexpr qint64 KeepResponsiveEveryMs = 1000;

constexpr Qt::KeyboardModifiers TrackedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Process-wide, used on the GUI thread only.
bool s_responsive = true;
// Milliseconds since the epoch. Starting at zero makes the first check due at once.
qint64 s_lastResponsiveCall = 0;

bool isActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

// Does nothing until more than a second has passed since the last call: after one at 10000, a
// check at 11000 is skipped and one at 11001 goes through. There is no timer behind it, so long
// work has to keep asking.
void keepResponsiveWhenDue()
{
    if (!s_responsive)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - s_lastResponsiveCall <= KeepResponsiveEveryMs)
        return;
    // Stamped before the call, so that a check made from within keepResponsive() finds nothing due
    // and does not nest.
    s_lastResponsiveCall = now;
    XPlatform::keepResponsive();
}

} // namespace

bool MovrelContext::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Tested before the tracking flag, so these two events are swallowed even while a Responder is
    // active.
    if (type == QEvent::TabletPress || type == QEvent::TabletRelease)
        return true;
    const bool consumed = QObject::eventFilter(watched, event);
    if (!m_trackingEnabled || consumed)
        return consumed;

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Both press and release of Back are offered to onBackKeyEvent(). If it takes the event,
        // neither modifiers nor activity are updated.
        if (keyEvent->key() == Qt::Key_Back && onBackKeyEvent(keyEvent))
            return true;
        setKeyboardModifiers(keyEvent->modifiers());
    } else if (type == QEvent::MouseMove) {
        setMousePosition(static_cast<QMouseEvent *>(event)->globalPosition());
    } else if (type == QEvent::ApplicationStateChange) {
        // Modifiers held while another application had the focus are forgotten.
        setKeyboardModifiers(Qt::NoModifier);
    }

    // The armed flag allows one report at a time: it is cleared here and set again by
    // reportActivity(). With the last report at 0 ms, input at 500 is ignored and input at 501
    // posts the next one.
    if (isActivity(type) && m_activityArmed && m_activityClock.elapsed() > ActivityQuietMs) {
        m_activityArmed = false;
        m_dispatch->postUniqueLater(nullptr, AwakeTag, AwakeDelayMs, [this] { reportActivity(); });
    }
    return false;
}

bool MovrelContext::onBackKeyEvent(QKeyEvent *)
{
    return false;
}

void MovrelContext::setKeyboardModifiers(Qt::KeyboardModifiers modifiers)
{
    // Other flags, such as the keypad one, are masked out first, so a keypad digit alone signals
    // no change.
    modifiers &= TrackedModifiers;
    if (modifiers == m_keyboardModifiers)
        return;
    // The value is stored at once and the signal follows later, so listeners read the newest
    // state, which may have changed again since the signal was posted.
    m_keyboardModifiers = modifiers;
    m_dispatch->postUniqueLater(nullptr, KeysTag, KeysDelayMs, [this] { Q_EMIT keyboardModifiersChanged(); });
}

void MovrelContext::setMousePosition(const QPointF &position)
{
    if (position == m_mousePosition)
        return;
    m_mousePosition = position;
    m_dispatch->postUniqueLater(nullptr, MouseTag, MouseDelayMs, [this] { Q_EMIT mousePositionChanged(); });
}

void MovrelContext::reportActivity()
{
    Q_EMIT userInteration();
    m_activityClock.restart();
    m_activityArmed = true;
    if (m_autoHideCursor.load()) {
        // Activity starts the idle countdown afresh and brings a hidden cursor back.
        m_cursorTimer.start();
        showCursor();
    }
}

void MovrelContext::setAutoHideCursorEnabled(bool enabled)
{
    // The atomic exchange makes a repeated call with the same value do nothing.
    if (m_autoHideCursor.exchange(enabled) == enabled)
        return;
    // The timer and the override cursor belong to the GUI thread.
    if (enabled) {
        m_dispatch->post(nullptr, {}, [this] {
            // The flag is read again because hiding may have been switched off between posting and
            // running.
            if (m_autoHideCursor.load())
                m_cursorTimer.start();
        });
        return;
    }
    XDispatch::runInContext(this, [this] {
        m_cursorTimer.stop();
        showCursor();
    });
}

void MovrelContext::showCursor()
{
    if (!m_cursorHidden)
        return;
    // Qt keeps override cursors on a stack. The flag pairs each restore with one set in
    // hideCursor(), so a cursor pushed by other code is not popped by a second call.
    m_cursorHidden = false;
    QGuiApplication::restoreOverrideCursor();
}

void MovrelContext::hideCursor()
{
    if (m_cursorHidden || !m_window || !m_window->isVisible())
        return;
    m_cursorHidden = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

// Suspends input tracking for the object's lifetime. The previous states are saved first, so
// Responders may nest if they are destroyed in reverse order: an inner one saves "off" and
// restores "off", and only the outermost turns tracking back on.
MovrelContext::Responder::Responder(bool enable)
    : m_savedResponsive(s_responsive)
{
    MovrelContext *context = MovrelContext::instance();
    m_savedTracking = context->m_trackingEnabled;
    context->m_trackingEnabled = false;
    context->m_activityArmed = false;
    context->m_dispatch->remove(nullptr, InputTagPrefix, true);

    // An inner Responder can switch responsiveness off but not on again: false && true stays
    // false.
    s_responsive = s_responsive && enable;
    keepResponsiveWhenDue();
}

MovrelContext::Responder::~Responder()
{
    MovrelContext *context = MovrelContext::instance();
    context->m_trackingEnabled = m_savedTracking;
    // The constructor may have removed a pending reportActivity(), which would have set this flag.
    // Without arming it here, activity would not be reported again.
    context->m_activityArmed = true;
    s_responsive = m_savedResponsive;
}

void MovrelContext::Responder::process()
{
    keepResponsiveWhenDue();
}
