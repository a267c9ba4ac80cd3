// How many game passes a presented frame of the page owes. The browser calls
// the page once per presented picture (requestAnimationFrame), as often as
// it can show one: 60 a second on most screens, fewer when drawing is slow,
// more on a fast screen. The game counts time in passes of one 60th of a
// second, so a slow frame carries the passes its time owes, up to a bound
// past which the game slows down instead of spiralling (each pass costs
// time too). A quarter period of slack takes the jitter of the browser's
// timestamps, so a steady 60 gives exactly one pass a frame. Pure logic.
#pragma once

#include <cstdint>

struct RYWebPassClock {
    static constexpr double periodMs = 1000.0 / 60.0; // one pass of the game in the browser
    static constexpr int32_t maximumPasses = 4;       // per presented frame
    static constexpr double slackMs = periodMs / 4.0;

    // The passes the frame presented at nowMs (a monotonic clock in ms)
    // owes, 0 to maximumPasses. The first frame owes one. A clock that goes
    // back or jumps (a hidden tab, a debugger) owes at most the bound and
    // leaves no debt behind it.
    int32_t passesFor(double nowMs);
    // Forgets the time since the last frame: the next frame owes one pass
    // (after a pause the page was not drawing, such as an ended game).
    void restart();

private:
    bool started = false;
    double lastMs = 0.0;
    double owedMs = 0.0; // time owed beyond the passes already run; may dip below 0 by the slack
};
