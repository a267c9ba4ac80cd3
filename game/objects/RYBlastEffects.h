// What a blast shows beside its sparks: a flash of light at the block (a
// glowing ball that swells and fades in a few passes, and a pulse that
// brightens the whole arena for a moment) and chips of the block's colour
// thrown out, falling and bouncing on the floor. Only looks: the chips touch
// nothing, their throws draw from the world's looks generator, and the
// fixed rings of flashes and chips never allocate after construction (a new
// one takes the oldest slot when all are in use).
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"
#include "game/objects/RYInstanceBatch.h"

struct QXProgram;
struct QXTransformations;
struct RYPhysicsWorld;
struct RYRandom;

struct RYBlastFlash {
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    int32_t age = -1; // passes since the blast; -1: the slot is free
};

struct RYDebrisChip {
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 velocity{0.0f, 0.0f, 0.0f, 1.0f}; // world units per pass
    QXQuat rotation{0.0f, 0.0f, 1.0f, 0.0f};
    QXQuat spin{0.0f, 0.0f, 1.0f, 0.0f};   // turned into rotation every pass
    QXVec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // the block's, the same for all of a blast's chips
    float shade = 1.0f;                    // 0.8..1.2: this chip lighter or darker than its block
    int32_t life = 0;                      // passes left; 0: the slot is free
};

struct RYBlastEffects {
    static constexpr int32_t flashCapacity = 64;
    static constexpr int32_t chipCapacity = 480; // 40 blasts' chips at once
    static constexpr int32_t flashPasses = 9;    // a flash's whole life
    static constexpr int32_t chipsPerBlast = 12;
    static constexpr int32_t chipPasses = 75;

    RYBlastFlash flashes[flashCapacity];
    RYDebrisChip chips[chipCapacity];
    int32_t nextFlash = 0, nextChip = 0; // the slots the next blast takes
    float pulse = 0.0f;                  // 0..1: how much the arena's light is raised this pass
    RYRandom* random;                    // not owned: the world's looks generator
    RYInstanceBatch chipBatch;           // this frame's chips, drawn together

    explicit RYBlastEffects(RYRandom& random) : random(&random) {}

    // A blast at position of a block of kind (RYObjectKind; the chips take
    // its colour, white-hot for anything but a red or blue block).
    void spawn(const QXVec4& position, int32_t kind);
    // Once per pass, with the particles; chips land on the blocks of ground's
    // grid (on the floor without one).
    void update(const RYPhysicsWorld* ground = nullptr);
    void clear(); // a new level: nothing of the last one's blasts is left
    // The chips (one draw per colour), then the flashes (blended, last, not
    // writing depth). Needs GL.
    void render(QXTransformations& transformations, QXProgram& program);
};
