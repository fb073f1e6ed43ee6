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

} // namespace XThreadHandOver
