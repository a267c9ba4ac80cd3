// The physics of a level: every box-shaped object, stepped once per frame
// with gravity, a floor at boundsMin.y, damping, a uniform grid as broad phase
// and pairwise box penetration as narrow phase. Overlaps are pushed apart
// along the axis of least penetration, exchange velocity along it with a
// restitution of one half and leave a collision record. One step is one
// 16 ms frame; all velocities are world units per step, y is up.
// The world owns its physics records: unregisterObject frees the one it unlinks.
#pragma once

#include <list>

#include "engine/collision/QXPenetration3D.h"
#include "engine/math/QXVec4.h"
#include "game/physics/QXCircularArray.h"
#include "game/physics/RYPhysicsCollision.h"
#include "game/physics/RYPhysicsGrid.h"
#include "game/physics/RYPhysicsObject.h"

struct RYPhysicalProperties;

struct RYPhysicsWorld {
    static constexpr float cellSize = 30.0f; // world units, one level grid cell

    std::list<RYPhysicsObject*> objects;      // in registration order; owned
    RYPhysicsGrid grid;                       // rebuilt every step
    QXVec4 boundsMin{0.0f, 0.0f, 0.0f, 1.0f}; // boundsMin.y is the floor height
    QXVec4 boundsMax{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 gravity{0.0f, 0.0f, 0.0f, 1.0f};               // added to velocity every step
    QXCircularArray<1000, RYPhysicsCollision> collisions; // contacts of the current step

    RYPhysicsWorld() = default;
    RYPhysicsWorld(const RYPhysicsWorld&) = delete;
    RYPhysicsWorld& operator=(const RYPhysicsWorld&) = delete;
    ~RYPhysicsWorld(); // frees the records still registered

    void configure(const QXVec4& gravity, const QXVec4& boundsMin, const QXVec4& boundsMax);
    // A new record at position with velocity zero, appended to objects.
    RYPhysicsObject* registerObject(const QXVec4& position, RYPhysicalProperties* properties);
    // Unlinks the record in constant time and frees it; null is ignored.
    void unregisterObject(RYPhysicsObject* object);
    void step();

private:
    void integrateAndBin(); // first sweep
    void collideAndDamp();  // second sweep
    void collideWithNeighbours(RYPhysicsObject& p);
    void resolve(RYPhysicsObject& p, RYPhysicsObject& q, const QXPenetration3D& result);
};
