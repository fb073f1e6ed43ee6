// Posting tasks from one thread to a queue running on another: XDispatch against Qt's own
// queued call (QMetaObject::invokeMethod with Qt::QueuedConnection) doing the same work in
// the same run. Prints both rates, their ratio, and the delay from posting one task to its
// start on an idle queue.
#include "RatioReport.h"
#include "XDispatch.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kBatch = 10000;

// The work of every task: small, so the cost measured is the hand-over.
std::atomic<qint64> counter = 0;

void work()
{
    counter.fetch_add(1, std::memory_order_relaxed);
}

// A thread with an event loop and an object living on it, the receiver of Qt's queued calls.
class QtReceiver
{
public:
    QtReceiver()
    {
        m_thread.setObjectName(QStringLiteral("bench.qt"));
        m_thread.start();
        m_object.moveToThread(&m_thread);
    }
    ~QtReceiver()
    {
        m_thread.quit();
        m_thread.wait();
    }
    template<typename Function>
    void post(Function function)
    {
        QMetaObject::invokeMethod(&m_object, std::move(function), Qt::QueuedConnection);
    }
    // Returns once every call queued before it has run.
    void drain()
    {
        QMetaObject::invokeMethod(&m_object, [] {}, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_object;
};

QSharedPointer<XDispatch> dispatchQueue()
{
    return QSharedPointer<XDispatch>::create(QStringLiteral("bench.dispatch"));
}

void reportRate(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void postXDispatch(benchmark::State &state)
{
    const auto queue = dispatchQueue();
    SereluxBench::timed(state, "rate xdispatch", [&] {
        for (int i = 0; i < kBatch; ++i)
            queue->post(nullptr, {}, work);
        queue->sync(nullptr, {});
    });
    reportRate(state);
}

void postQtQueued(benchmark::State &state)
{
    QtReceiver receiver;
    SereluxBench::timed(state, "rate qt queued", [&] {
        for (int i = 0; i < kBatch; ++i)
            receiver.post(work);
        receiver.drain();
    });
    reportRate(state);
}

using Clock = std::chrono::steady_clock;

// Posts one task at a time through post and measures until it starts; the next one is
// posted only after the previous has finished, so the receiving thread is idle each time.
template<typename Post>
void measureLatency(benchmark::State &state, const std::string &name, Post post)
{
    QSemaphore started;
    Clock::duration total{};
    for (auto _ : state) {
        Clock::time_point startedAt;
        const Clock::time_point postedAt = Clock::now();
        post([&] {
            startedAt = Clock::now();
            started.release();
        });
        started.acquire();
        const std::chrono::duration<double> latency = startedAt - postedAt;
        state.SetIterationTime(latency.count());
        total += startedAt - postedAt;
    }
    SereluxBench::timings()[name] = std::chrono::duration<double>(total).count() / double(state.iterations());
}

void latencyXDispatch(benchmark::State &state)
{
    const auto queue = dispatchQueue();
    measureLatency(state, "latency xdispatch", [&](XDispatch::Function &&task) {
        queue->post(nullptr, {}, std::move(task));
    });
}

void latencyQtQueued(benchmark::State &state)
{
    QtReceiver receiver;
    measureLatency(state, "latency qt queued", [&](XDispatch::Function &&task) {
        receiver.post(std::move(task));
    });
}

} // namespace

BENCHMARK(postXDispatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(postQtQueued)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(latencyXDispatch)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(latencyQtQueued)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char **argv)
{
    // Named queues move their threads to the application thread, as in the program.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &timings = SereluxBench::timings();
    for (const char *name : {"rate xdispatch", "rate qt queued"}) {
        if (const auto found = timings.find(name); found != timings.end())
            std::printf("%-40s %8.0f tasks/s\n", name, kBatch / found->second);
    }
    for (const char *name : {"latency xdispatch", "latency qt queued"}) {
        if (const auto found = timings.find(name); found != timings.end())
            std::printf("%-40s %8.1f us\n", name, found->second * 1e6);
    }
    // Above 1.0 XDispatch is the faster: Qt's time divided by XDispatch's.
    SereluxBench::printRatio("ratio rate xdispatch/qt queued", "rate qt queued", "rate xdispatch");
    SereluxBench::printRatio("ratio latency qt queued/xdispatch", "latency qt queued", "latency xdispatch");
    return 0;
}
