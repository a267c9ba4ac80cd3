// The browser's pass clock; see RYWebPassClock.h.
#include "game/web/RYWebPassClock.h"

#include <algorithm> // Required for: std::min, std::max
#include <cmath>     // Required for: std::floor, std::isfinite

int32_t RYWebPassClock::passesFor(double nowMs) {
    if (!std::isfinite(nowMs)) return 1;
    if (!started) {
        started = true;
        lastMs = nowMs;
        owedMs = 0.0;
        return 1;
    }
    const double interval = nowMs - lastMs;
    lastMs = nowMs;
    // A clock going back owes nothing; a huge gap owes no more than the bound.
    owedMs += std::clamp(interval, 0.0, (maximumPasses + 1) * periodMs);
    const double owed = std::floor((owedMs + slackMs) / periodMs);
    const int32_t passes = static_cast<int32_t>(std::clamp(owed, 0.0, double(maximumPasses)));
    owedMs -= passes * periodMs;
    // Beyond the bound the time is dropped: the game slows down rather than
    // owing ever more passes it cannot run.
    owedMs = std::min(owedMs, periodMs - slackMs);
    return passes;
}

void RYWebPassClock::restart() {
    started = false;
}
