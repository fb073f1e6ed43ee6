// Linked into every program of a ThreadSanitizer build (see SereluxSanitizers.cmake).
//
// QProcess starts a child with clone(CLONE_VM | CLONE_VFORK): the child borrows the
// parent's memory, and the calling thread's thread-local state, until it execs, while
// the parent waits. The sanitizer's clone hook treats every clone as a fork and, in the
// child, marks its bookkeeping as "after a multi-threaded fork"; sharing the memory, the
// parent gets that mark too. From then on the parent dies at its next thread start, and
// with die_after_fork=0 it lives on but no longer sees the launching thread's reads and
// writes, so races on that thread go unreported. Such a child runs only Qt's exec path
// (uninstrumented, async-signal-safe) and never starts a thread, so it goes to the C
// library's clone directly; a clone with memory of its own still reaches the sanitizer.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void *), void *, int, void *, ...);

CloneFunction sanitizerClone()
{
    static const auto next = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return next;
}

CloneFunction libraryClone()
{
    static const auto own = [] {
        void *library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return reinterpret_cast<CloneFunction>(library ? dlsym(library, "clone") : nullptr);
    }();
    return own;
}

} // namespace

extern "C" int clone(int (*function)(void *), void *stack, int flags, void *argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto *parentTid = va_arg(rest, pid_t *);
    void *tls = va_arg(rest, void *);
    auto *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    const CloneFunction direct = libraryClone();
    const CloneFunction call = (flags & CLONE_VM) && direct ? direct : sanitizerClone();
    return call(function, stack, flags, argument, parentTid, tls, childTid);
}
