// The browser's pass clock fed with the presentation times of screens and
// slow drawing: one pass a frame at 60, the game's own speed at 30, 20, 45,
// 120 and 144 frames a second, the bound at 10, and no debt after a gap, a
// clock going back or a restart.
#include "game/web/RYWebPassClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double period = RYWebPassClock::periodMs;

// The passes of frames presented every intervalMs (plus a jitter that
// alternates by jitterMs), after the first frame.
std::vector<int> run(RYWebPassClock& clock, int frames, double intervalMs, double jitterMs = 0.0) {
    double now = 1000.0;
    clock.passesFor(now);
    std::vector<int> passes;
    for (int i = 0; i < frames; ++i) {
        now += intervalMs + (i % 2 == 0 ? jitterMs : -jitterMs);
        passes.push_back(clock.passesFor(now));
    }
    return passes;
}

int sum(const std::vector<int>& values) {
    int total = 0;
    for (int v : values)
        total += v;
    return total;
}

TEST(RYWebPassClock, TheGameKeepsItsSpeedWhateverTheScreenPresents) {
    struct Case {
        double framesPerSecond, jitterMs;
        int fewestPasses, mostPasses; // per frame
        double passesPerSecond;       // the game's speed that results
    };
    const Case cases[] = {
        {60.0, 0.0, 1, 1, 60.0},  {60.0, 3.0, 1, 1, 60.0}, // exactly one a frame, even jittery
        {30.0, 0.0, 2, 2, 60.0},  {20.0, 0.0, 3, 3, 60.0},  {45.0, 0.0, 1, 2, 60.0},
        {120.0, 0.0, 0, 1, 60.0}, {144.0, 0.0, 0, 1, 60.0}, {59.94, 0.0, 1, 2, 59.94},
        {10.0, 0.0, 4, 4, 40.0}, // past the bound the game slows down
    };
    for (const Case& c : cases) {
        RYWebPassClock clock;
        const int frames = static_cast<int>(c.framesPerSecond * 20.0);
        const std::vector<int> passes = run(clock, frames, 1000.0 / c.framesPerSecond, c.jitterMs);
        int fewest = 99, most = -1;
        for (int p : passes) {
            fewest = std::min(fewest, p);
            most = std::max(most, p);
        }
        SCOPED_TRACE(c.framesPerSecond);
        EXPECT_EQ(fewest, c.fewestPasses);
        EXPECT_EQ(most, c.mostPasses);
        EXPECT_NEAR(sum(passes) / 20.0, c.passesPerSecond, 0.2);
    }
}

TEST(RYWebPassClock, AGapOrAClockGoingBackLeavesNoDebt) {
    RYWebPassClock clock;
    EXPECT_EQ(clock.passesFor(500.0), 1); // the first frame
    EXPECT_EQ(clock.passesFor(500.0 + period), 1);
    // Five seconds away (a hidden tab): the bound, then one a frame again.
    double now = 5500.0;
    EXPECT_EQ(clock.passesFor(now), RYWebPassClock::maximumPasses);
    int after = 0;
    for (int i = 0; i < 10; ++i)
        after += clock.passesFor(now += period);
    EXPECT_LE(after, 11);
    // Back in time: nothing owed, and the next frame counts from there.
    EXPECT_EQ(clock.passesFor(now - 1000.0), 0);
    EXPECT_EQ(clock.passesFor(now - 1000.0 + period), 1);
    EXPECT_EQ(clock.passesFor(std::numeric_limits<double>::quiet_NaN()), 1);
    clock.restart();
    EXPECT_EQ(clock.passesFor(1e9), 1);
    EXPECT_EQ(clock.passesFor(1e9 + period), 1);
}

} // namespace
