// Start-up stamps; see QXStartupStamps.h.
#include "engine/runtime/QXStartupStamps.h"

#include <cstdio>  // Required for: std::printf, std::fflush
#include <cstdlib> // Required for: std::getenv
#include <ctime>   // Required for: clock_gettime

bool startupStampsWanted() {
    static const bool wanted = std::getenv("QX_STARTUP_STAMPS") != nullptr;
    return wanted;
}

void startupStamp(const char* phase) {
    if (!startupStampsWanted()) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Flushed at once: the script reads the line while the program runs on.
    std::printf("startup %s %lld.%09ld\n", phase, static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
}
