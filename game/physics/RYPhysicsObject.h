// The physics record of one game object, created and owned by the physics
// world. position is the centre of the box (w = 1); velocity is in world
// units per step (one step per 16 ms frame), x, y and z used.
#pragma once

#include <list>

#include "engine/math/QXVec4.h"

struct RYPhysicalProperties;

struct RYPhysicsObject {
    RYPhysicalProperties* properties = nullptr; // the owner's block; not owned
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 velocity{0.0f, 0.0f, 0.0f, 1.0f};
    std::list<RYPhysicsObject*>::iterator node; // this record's entry in the world's list
};
