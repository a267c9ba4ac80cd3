// Sleep-based frame pacing; see QXFrameTimer.h.
#include "engine/runtime/QXFrameTimer.h"

#include <SDL.h>

void QXFrameTimer::waitForNextFrame() {
    // A signed difference so that the tick counter wrapping after 49 days
    // still gives a small elapsed time.
    int32_t elapsed = static_cast<int32_t>(SDL_GetTicks()) - lastTick;
    if (elapsed < periodMs)
        SDL_Delay(static_cast<Uint32>(periodMs - elapsed));
    lastTick = static_cast<int32_t>(SDL_GetTicks());
}
