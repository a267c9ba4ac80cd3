// A missile: a small box flying at a constant 10 units per pass along its
// facing (local +z) with no gravity. When it has been in a contact that no
// rule consumed, its next update ends it and, if allowed, leaves a block of
// its colour in the cell in front of what stopped it. The player, the
// shooter and the Anubis fire it: set colour, position, orientation, add it
// to the world, then init.
#pragma once

#include <cstdint>

#include "game/objects/RYGameObject.h"

struct RYBlockMissile : RYGameObject {
    static constexpr float halfSize = 6.0f;
    static constexpr float speed = 10.0f; // the mobility; the launch impulse is a unit vector
    // Only a missile stopped with its centre above this height leaves a block,
    // so shots from a player on the floor (centre 10) never build.
    static constexpr float lowestBuildHeight = 14.0f;
    static constexpr int32_t firstBuildStep = 3; // stopped in its first two passes: no block
    static constexpr int32_t firstDrawnStep = 3; // hidden while it leaves the shooter's body
    static constexpr float spinStep = 0.05f;     // radians per update
    static constexpr float outOfBounds = 1000.0f;

    float spin = 0.0f;  // drawing angle about local z, radians
    bool alive = false; // from init until the missile ends
    int32_t colour = 1; // block colour index, set by the creator before init
    QXVec4 previousPosition{0.0f, 0.0f, 0.0f, 1.0f}; // position at the end of the last update
    int32_t steps = 0;                               // updates since init

    // Box +-6, mobility 10, collidable, no gravity, kind from colour, the
    // shared set-up, then the launch impulse along orientation's +z.
    void init(RYPhysicsWorld* physicsWorld, RYWorld* world) override;
    // Spin, the arena limit, the block left after a contact, then the base update.
    void update() override;
    // Head and counter-turning tail, from the third pass on.
    void render(QXTransformations& transformations, QXProgram& program) override;

    // Stops colliding and queues the missile's removal; nothing else happens.
    void end();
};

// The kind of a missile of colour: 9 destroys, 0 and 10 are red, others build.
int32_t missileKindForColour(int32_t colour);
