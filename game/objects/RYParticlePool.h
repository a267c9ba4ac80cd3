// The world's fixed pool of particle emitters: explosions, lasers and help
// signs start bursts of small tumbling particles that fade from white to
// black. Allocated once with the world; bursts never allocate, and when
// every emitter is busy a burst is dropped.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"

struct RYParticlePool {
    int32_t nextEmitter = 0; // where the search for a free emitter begins

    void spawnBurst(int32_t count, const QXVec4& position, float speed);
    void update(); // once per pass
};
