// A listener for every key and quit event that reaches the scene's input
// handlers, in menus and in play alike, with the frame it arrived in (the
// number of scene updates completed before it). The replay recorder is one;
// the scene holds at most one and does not own it.
#pragma once

#include <cstdint>

struct RYLevelSceneInputObserver {
    virtual void keyDown(int32_t frame, int sym) = 0; // sym: SDL 1.2 key symbol
    virtual void keyUp(int32_t frame, int sym) = 0;
    virtual void quit(int32_t frame) = 0;
    virtual ~RYLevelSceneInputObserver() = default;
};
