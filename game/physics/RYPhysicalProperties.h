// The physical-properties block of a game object: its box, mobility, kind,
// number and flags. The game object owns the block (it is the object's base)
// and its physics object points at it, so the physics step always reads the
// values the game last wrote; nothing here is ever copied.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"

struct RYPhysicalProperties {
    QXVec4 boxMin{0.0f, 0.0f, 0.0f, 1.0f}; // lower box corner relative to the position
    QXVec4 boxMax{0.0f, 0.0f, 0.0f, 1.0f}; // upper box corner relative to the position
    float mobility = 0.0f;                 // inverse mass; 0 = immovable
    int32_t kind = 0;                      // an RYObjectKind value
    int32_t number = -1;                   // equal to the object's id in its world
    bool collidable = false;
    bool gravity = false;
};
