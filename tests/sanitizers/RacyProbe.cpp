// A deliberate race for ThreadSanitizer builds: two threads write one field, one of them
// from work handed over the way named on the command line, with nothing ordering the two
// writes (the semaphores that wait for the work order nothing the sanitizer sees). Its
// tests pass only when the sanitizer reports the race, so a suppression or a hand-over
// annotation that swallowed the races of our own code would show.
#include "XDispatch.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

struct RacyProbe
{
    Q_NEVER_INLINE void touch(int value) { field = value; }
    int field = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = app.arguments().value(1);
    RacyProbe probe;
    if (path == QLatin1String("queue")) {
        auto queue = QSharedPointer<XDispatch>::create(QStringLiteral("RacyProbe"));
        QSemaphore done;
        queue->post(nullptr, {}, [&probe, &done] {
            probe.touch(1);
            done.release();
        });
        probe.touch(2);
        done.acquire();
    } else if (path == QLatin1String("context")) {
        QThread thread;
        QObject context;
        context.moveToThread(&thread);
        thread.start();
        QSemaphore done;
        XDispatch::runInContext(&context, [&probe, &done] {
            probe.touch(1);
            done.release();
        });
        probe.touch(2);
        done.acquire();
        thread.quit();
        thread.wait();
    } else if (path == QLatin1String("background")) {
        XDispatch::runInBackground([&probe] { probe.touch(1); });
        probe.touch(2);
        QThreadPool::globalInstance()->waitForDone();
    } else {
        std::fprintf(stderr, "usage: %s queue|context|background\n", argv[0]);
        return 2;
    }
    std::printf("field %d\n", probe.field);
    return 0;
}
