// Frame pacing against SDL's real clock: a short frame is padded to 16 ms,
// a long one is followed at once by the next.
#include "engine/runtime/QXFrameTimer.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(QXFrameTimer, SleepsOnlyForWhatIsLeftOfThePeriod) {
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    QXFrameTimer timer;
    EXPECT_EQ(timer.lastTick, 0);
    EXPECT_EQ(timer.periodMs, 16);
    timer.waitForNextFrame();

    Uint32 start = SDL_GetTicks();
    SDL_Delay(5);
    timer.waitForNextFrame(); // a 5 ms frame: sleeps about 11 ms
    Uint32 shortFrame = SDL_GetTicks() - start;
    EXPECT_GE(shortFrame, 15u);

    SDL_Delay(40);
    Uint32 before = SDL_GetTicks();
    timer.waitForNextFrame(); // a 40 ms frame: no sleep
    EXPECT_LT(SDL_GetTicks() - before, 5u);
    SDL_Quit();
}
