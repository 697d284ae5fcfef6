// Under the thread sanitizer, a child process starts as a fork. Qt starts
// its children (QProcess: every reader, peer and tool the tests run) with a
// vfork-like clone that shares the parent's memory until the child's exec;
// the sanitizer's clone interceptor takes any clone for a fork and resets
// its own bookkeeping in the child, which is then the parent's. From the
// first child on, the locks of the thread that started it go unseen, and
// every later run on threads reads as racing on mutexes "already destroyed".
// A child with memory of its own, which the kernel gives by the same call
// without CLONE_VM, leaves the parent's bookkeeping whole.
#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*body)(void*), void* stack, int flags, void* argument, ...) {
    va_list more;
    va_start(more, argument);
    pid_t* parentTid = va_arg(more, pid_t*);
    void* tls = va_arg(more, void*);
    pid_t* childTid = va_arg(more, pid_t*);
    va_end(more);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    // The sanitizer's own clone, which then sees a true fork.
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if (flags & CLONE_VFORK)
        flags &= ~CLONE_VM;
    return next(body, stack, flags, argument, parentTid, tls, childTid);
}
#endif
