// The base of everything that lives in a level: a box around position (world
// units, y up, the box's centre) with an orientation, the physical-properties
// block the physics world reads in place (this object's base), a kind for the
// contact rules and the id under which its RYWorld holds it. The world owns
// every object in its table (the player excepted) and deletes it on removal.
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"
#include "game/physics/RYPhysicalProperties.h"

struct QXProgram;
struct QXTransformations;
struct RYPhysicsObject;
struct RYPhysicsWorld;
struct RYWorld;

// The properties block is a base rather than a member so that its fields
// read as the object's own (block->kind, player->mobility), which is how the
// game talks about them.
struct RYGameObject : RYPhysicalProperties {
    // Arena walls: objects that keep themselves in the arena stay this far
    // from its sides (half a cell plus one unit), whatever the level's size.
    static constexpr float arenaLow = 16.0f;
    static constexpr float arenaHigh = 584.0f;

    RYWorld* world = nullptr;                 // not owned
    RYPhysicsWorld* physicsWorld = nullptr;   // not owned
    RYPhysicsObject* physicsObject = nullptr; // owned by the physics world; made by init
    int32_t id = -1;                          // given by RYWorld::addObject
    bool supported = false;                   // rests on the floor or on another object
    bool touched = false; // took part in a contact during the last interaction pass
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    QXQuat orientation{0.0f, 0.0f, 0.0f, 1.0f};

    RYGameObject() = default;
    RYGameObject(const RYGameObject&) = delete;
    RYGameObject& operator=(const RYGameObject&) = delete;

    // Virtual operations, in slot order.
    // Takes number (equal to id, see the .cpp) and registers a physics object
    // at position. Box, mobility, kind and flags are set before it is called.
    virtual void init(RYPhysicsWorld* physicsWorld, RYWorld* world);
    // Once per pass after the physics step: supported from the old position,
    // touched cleared, position := the physics position.
    virtual void update();
    virtual void keepInArena(); // clamps the physics position to the arena (no floor clamp)
    virtual void render(QXTransformations& transformations, QXProgram& program); // base: nothing
    // The character's figure alone, without its ground shadow: what the level
    // pass draws again as a silhouette where blocks hide it. Base: nothing.
    virtual void renderFigure(QXTransformations& transformations, QXProgram& program);
    // What a light's shadow pass draws of the object: the figures their
    // shadow stand-ins (RYShadowStandIn.h) and no ground disc, which only
    // receives. Whatever render steps per drawing (a spin, a turning disc)
    // steps here too, so the look keeps its pace. Base: render.
    virtual void renderShadowCaster(QXTransformations& transformations, QXProgram& program);
    virtual void applyImpulse(const QXVec4& impulse); // velocity += impulse * mobility
    // What the contact rules and explosions do to the characters they reach
    // (chosen by kind, never by class). The enemy classes override them; for
    // every other object they do nothing.
    virtual void hurt(int32_t amount);  // Zealot, Anubis, Colossus: lose amount hits
    virtual void takeHit();             // creeper (the player has its own, with invulnerability)
    virtual void attack();              // creeper: its lunge, on touching the player
    virtual int32_t healthLeft() const; // hits left of a character; 1 for other objects
    virtual ~RYGameObject() = default;

protected:
    // The four shared set-up steps of init, for set-ups with their own signature.
    void registerWith(RYPhysicsWorld* physicsWorld, RYWorld* world);
};
