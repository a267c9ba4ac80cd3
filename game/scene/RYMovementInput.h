// The state of the movement keys and what it asks of the player this frame.
// The axes follow which keys are held (press and release of one key cancel,
// opposite keys held together cancel); a shift or control key held turns the
// player without moving it. direction is in the player's frame before the
// camera's turn: forward is +z, right is -x, length 0.5 units per frame.
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"

struct RYMovementInput {
    enum Arrow { Up, Down, Right, Left, ArrowCount };
    static constexpr int32_t turnKeyCount = 4; // right and left shift, right and left control

    int32_t sideAxis = 0;                     // -1 left, 0, +1 right
    int32_t forwardAxis = 0;                  // -1 down, 0, +1 up
    bool moving = true;                       // false while a turn key is held
    QXVec4 direction{0.0f, 0.0f, 0.0f, 1.0f}; // movement of the current axes (w = 1)
    QXQuat facing{0.0f, 0.0f, 0.0f, 1.0f};    // rotation about y of the current axes

    // Which keys are down. A release only counts for a key that is down, so
    // a key pressed in a menu and released in play (or the other way round)
    // never leaves an axis pushed with no key held.
    bool arrowHeld[ArrowCount] = {};
    bool turnKeyHeld[turnKeyCount] = {};

    void setArrow(Arrow arrow, bool held);   // the axes follow
    void setTurnKey(int32_t key, bool held); // key 0..3; moving follows
    // The scene's updateMovement: facing and direction from the axes and the
    // direction tables (game/assets/RYAssets.h). With both axes 0 direction
    // is zero and facing is kept.
    void update();
};
