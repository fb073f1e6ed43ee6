#pragma once

#if defined(__SANITIZE_THREAD__)
#define XTHREAD_HANDOVER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define XTHREAD_HANDOVER_TSAN 1
#endif
#endif
#ifdef XTHREAD_HANDOVER_TSAN
#include <sanitizer/tsan_interface.h>
#endif

#include <utility>

// Work that one thread hands to another through QtCore (its event queue, its thread pool,
// QSemaphore) is ordered by locks inside QtCore, which comes uninstrumented: the thread
// sanitizer cannot see them and would take what the receiving side reads for a race. The
// handing side calls handOver(token) once it has written everything the work reads; the
// receiving side calls takeOver(token) before it reads. The token is any address both
// sides know, best one per hand-over, so that unrelated hand-overs order nothing. Both
// calls vanish outside sanitizer builds, as Qt's own QMutex annotations do.
namespace XThreadHandOver {

inline void handOver([[maybe_unused]] const void *token)
{
#ifdef XTHREAD_HANDOVER_TSAN
    __tsan_release(const_cast<void *>(token));
#endif
}

inline void takeOver([[maybe_unused]] const void *token)
{
#ifdef XTHREAD_HANDOVER_TSAN
    __tsan_acquire(const_cast<void *>(token));
#endif
}

// A callable that Qt carries to another thread (a single-shot call, a connection that fires
// there). Qt keeps the last move of it, made in its inline templates once everything else
// of the carrier is built; each move hands the new copy over, and the copy is taken over
// before it runs and as it is destroyed (a call dropped with its context is destroyed on
// whichever thread drops it). So neither the callable's captures nor Qt's copy of it are
// taken for races, while everything the callable itself does is still checked.
template <typename Function>
class Carried
{
public:
    explicit Carried(Function function)
        : m_function(std::move(function))
    {
    }
    Carried(Carried &&other) noexcept
        : m_function(std::move(other.m_function))
    {
        handOver(this);
    }
    ~Carried() { takeOver(this); }

    void operator()()
    {
        takeOver(this);
        m_function();
    }

private:
    Function m_function;
};

} // namespace XThreadHandOver
