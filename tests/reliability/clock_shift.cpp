// Preloaded into a game process by the determinism check: the wall clock it
// reads (time, gettimeofday, clock_gettime of CLOCK_REALTIME) runs a fixed
// 1,000,003 seconds ahead, so whatever the game seeds from the clock starts
// elsewhere. Monotonic clocks are left alone: frame timing is not what is
// being moved. Built without sanitizers; the functions are C symbols.
#include <dlfcn.h>    // Required for: dlsym, RTLD_NEXT
#include <sys/time.h> // Required for: gettimeofday
#include <time.h>     // Required for: time, clock_gettime

extern "C" {

constexpr long shiftSeconds = 1000003L;

int clock_gettime(clockid_t clock, struct timespec* now) {
    static int (*real)(clockid_t, struct timespec*) = nullptr;
    if (!real)
        real = reinterpret_cast<int (*)(clockid_t, struct timespec*)>(
            dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(clock, now);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        now->tv_sec += shiftSeconds;
    return result;
}

int gettimeofday(struct timeval* now, void* zone) {
    static int (*real)(struct timeval*, void*) = nullptr;
    if (!real)
        real = reinterpret_cast<int (*)(struct timeval*, void*)>(dlsym(RTLD_NEXT, "gettimeofday"));
    const int result = real(now, zone);
    if (result == 0) now->tv_sec += shiftSeconds;
    return result;
}

time_t time(time_t* out) {
    static time_t (*real)(time_t*) = nullptr;
    if (!real) real = reinterpret_cast<time_t (*)(time_t*)>(dlsym(RTLD_NEXT, "time"));
    const time_t now = real(nullptr) + shiftSeconds;
    if (out) *out = now;
    return now;
}

} // extern "C"
