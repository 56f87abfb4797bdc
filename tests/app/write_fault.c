// Test-only LD_PRELOAD library that aims a fault inside one kind of write of the game: at the Nth
// open/write/fsync/rename whose path contains a pattern, the process is killed with SIGKILL (or, with
// FAULT_ERRNO, that call and every later matching one fails with the error). The game carries no hook.
//   FAULT_CALL  open | write | fsync | rename     FAULT_PATH  substring of the path (either name of a rename)
//   FAULT_NTH   which matching call (default 1)   FAULT_WHEN  before | after the call (default before)
//   FAULT_ERRNO ENOSPC | EROFS | EIO: fail instead of killing
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_int seen;

static int Aimed(const char* call, const char* path, const char* other) {
    const char* want = getenv("FAULT_CALL");
    const char* pattern = getenv("FAULT_PATH");
    if (!want || strcmp(want, call) != 0 || !pattern) return 0;
    if (!(path && strstr(path, pattern)) && !(other && strstr(other, pattern))) return 0;
    const char* nth = getenv("FAULT_NTH");
    int n = atomic_fetch_add(&seen, 1) + 1;
    int aim = nth ? atoi(nth) : 1;
    return getenv("FAULT_ERRNO") ? n >= aim : n == aim;
}

static int FdAimed(const char* call, int fd) {
    const char* want = getenv("FAULT_CALL");
    if (!want || strcmp(want, call) != 0) return 0;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return Aimed(call, path, NULL);
}

static int After(void) {
    const char* when = getenv("FAULT_WHEN");
    return when && strcmp(when, "after") == 0;
}

// Before the call: fail it (returns 1, errno set) or kill. After it: kill.
static int Strike(int before) {
    const char* error = getenv("FAULT_ERRNO");
    if (error && before) {
        errno = strcmp(error, "EROFS") == 0 ? EROFS : strcmp(error, "EIO") == 0 ? EIO : ENOSPC;
        return 1;
    }
    if (!error && before != After()) kill(getpid(), SIGKILL);
    return 0;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int OpenCommon(int (*next)(const char*, int, ...), const char* path, int flags, mode_t mode) {
    int aimed = (flags & (O_WRONLY | O_RDWR)) && Aimed("open", path, NULL);
    if (aimed && Strike(1)) return -1;
    int fd = next(path, flags, mode);
    if (aimed) Strike(0);
    return fd;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    return OpenCommon(NEXT(open), path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    return OpenCommon(NEXT(open64), path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    int aimed = fd > 2 && FdAimed("write", fd);
    if (aimed && Strike(1)) return -1;
    ssize_t n = NEXT(write)(fd, data, size);
    if (aimed) Strike(0);
    return n;
}

int fsync(int fd) {
    int aimed = FdAimed("fsync", fd);
    if (aimed && Strike(1)) return -1;
    int result = NEXT(fsync)(fd);
    if (aimed) Strike(0);
    return result;
}

int rename(const char* from, const char* to) {
    int aimed = Aimed("rename", from, to);
    if (aimed && Strike(1)) return -1;
    int result = NEXT(rename)(from, to);
    if (aimed) Strike(0);
    return result;
}
