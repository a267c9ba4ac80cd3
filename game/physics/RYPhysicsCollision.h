// One contact written by the physics step: A is the object whose turn it was
// in the second sweep, B the one it was pushed away from; axis 0 = x,
// 1 = y (a vertical contact), 2 = z.
#pragma once

#include <cstdint>

struct RYPhysicsCollision {
    int32_t kindA = 0;
    int32_t numberA = 0;
    int32_t kindB = 0;
    int32_t numberB = 0;
    int32_t axis = 0;

    bool operator==(const RYPhysicsCollision& other) const {
        return kindA == other.kindA && numberA == other.numberA && kindB == other.kindB &&
               numberB == other.numberB && axis == other.axis;
    }
};
