// The XDispatch functions that run work without a queue: on a context's thread, or once
// on Qt's global thread pool.
#include "XDispatch.h"

#include "XDispatchRunnable.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// Delays from this length on may be slightly late in exchange for fewer wake-ups.
constexpr int CoarseTimerFromMs = 2000;

void startInBackground(XDispatch::Function &&function)
{
    QThreadPool::globalInstance()->start(new XDispatchRunnable(std::move(function)), 0);
}

} // namespace

bool XDispatch::isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void XDispatch::runInContext(QObject *context, const Function &function)
{
    runInContext(context, Function(function));
}

void XDispatch::runInContext(QObject *context, Function &&function)
{
    if (!function)
        return;
    if (!context) {
        qWarning("[FAIL] no context specified in runInContext");
        return;
    }
    if (context->thread() == QThread::currentThread()) {
        function();
        return;
    }
    QTimer::singleShot(0, Qt::PreciseTimer, context, std::move(function));
}

void XDispatch::runInContextLater(QObject *context, qint64 delayMs, const Function &function)
{
    runInContextLater(context, delayMs, Function(function));
}

void XDispatch::runInContextLater(QObject *context, qint64 delayMs, Function &&function)
{
    if (!function)
        return;
    if (!context) {
        qWarning("[FAIL] no context specified in runInContextLater");
        return;
    }
    const int delay = int(std::clamp<qint64>(delayMs, 0, INT_MAX));
    const Qt::TimerType type = delay >= CoarseTimerFromMs ? Qt::CoarseTimer : Qt::PreciseTimer;
    QTimer::singleShot(delay, type, context, std::move(function));
}

void XDispatch::runInBackground(const Function &function)
{
    runInBackground(Function(function));
}

void XDispatch::runInBackground(Function &&function)
{
    if (function)
        startInBackground(std::move(function));
}

void XDispatch::runInBackground(QObject *context, const Function &function)
{
    runInBackground(context, Function(function));
}

void XDispatch::runInBackground(QObject *context, Function &&function)
{
    if (!function)
        return;
    startInBackground([guard = QPointer<QObject>(context), function = std::move(function)] {
        // Tested once, as the run begins; the context is not kept alive during the run.
        if (!guard) {
            qWarning("[FAIL] runInBackground aborted: context lost");
            return;
        }
        function();
    });
}
