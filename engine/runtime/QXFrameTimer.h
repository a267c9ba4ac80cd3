// Frame pacing for the scene loop. Game logic is stepped once per frame and
// assumes a 16 ms period; speeds and timers everywhere count in these frames.
#pragma once

#include <cstdint>

struct QXFrameTimer {
    int32_t lastTick = 0;  // SDL_GetTicks() at the end of the last wait, in ms
    int32_t periodMs = 16; // never changed: the game's rules are tuned to it

    // Sleeps until periodMs have passed since the end of the previous wait.
    // A frame that ran long is followed at once by the next: no catch-up.
    void waitForNextFrame();
};
