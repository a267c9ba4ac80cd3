// The world's fixed pool of particle emitters: explosions, lasers and help
// signs start bursts of small tumbling particles that fade from white to
// black in 90 updates. 100 emitters of 100 particles, allocated once with the
// world; bursts never allocate, and when every emitter is busy a burst is
// dropped. Bursts draw their directions and tumbles from a looks-only
// generator (the world's), never from the one that decides play.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"
#include "game/objects/RYInstanceBatch.h"
#include "game/objects/RYParticle.h"

struct RYRandom;
struct QXProgram;
struct QXTransformations;
struct RYParticleColourRamp;
struct RYRandom;

struct RYParticleEmitter {
    static constexpr int32_t capacity = 100;

    RYParticle particles[capacity];
    bool active = false; // a burst is running
    int32_t count = 0;   // particles of the current burst: the first count slots
};

struct RYParticlePool {
    static constexpr int32_t emitterCount = 100;

    RYParticleEmitter emitters[emitterCount];
    int32_t nextEmitter = 0; // where the search for a free emitter begins
    // The colour course of every particle; the program-wide slot unless a
    // caller hands in another.
    const RYParticleColourRamp* ramp;
    RYRandom* random;      // not owned: where the bursts draw from
    RYInstanceBatch batch; // this frame's particles, drawn together

    explicit RYParticlePool(RYRandom& random);
    RYParticlePool(const RYParticlePool&) = delete;
    RYParticlePool& operator=(const RYParticlePool&) = delete;

    // count particles (clamped to 0..100) at position flying apart in random
    // directions at up to speed units per update, on the next free emitter.
    void spawnBurst(int32_t count, const QXVec4& position, float speed);
    // Once per pass: every live particle steps; an emitter whose last
    // particle died is free again.
    void update();
    // Every particle of the active emitters, with its own material: one
    // draw per colour. Needs GL.
    void render(QXTransformations& transformations, QXProgram& program);

    int32_t activeEmitters() const;
};
