// One help sign of the level: the first time the player's centre comes
// closer than radius (world units) to position, the world's pass shows the
// texture on the HUD and the trigger goes inactive for good.
#pragma once

#include "engine/math/QXVec4.h"

struct QXTexture2D;

struct RYHelpTrigger {
    bool active = true;
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f}; // world units
    QXTexture2D* texture = nullptr;          // a HelpTextures entry; null for an unknown name
    float radius = 0.0f;                     // world units
};
