// A 64-bit FNV-1a hash of what play decides: the level index, the player's
// health and ammo, the play generator's state, and every object of the world
// in id order with its id, kind, position and velocity (the float bit
// patterns, so any change shows).
// Drawing and sound never enter it.
#pragma once

#include <cstdint>

struct RYLevelScene;

uint64_t gameStateHash(const RYLevelScene& scene);
