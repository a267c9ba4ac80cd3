// The particle pool's bursts and updates. Emitters are searched from
// nextEmitter on, so consecutive bursts use consecutive emitters and the
// search wraps from 99 to 0, skipping busy ones. Directions: theta from the
// vertical axis uniform in angle (so they crowd towards the poles), phi
// around it, length uniform up to the burst's speed.
#include "game/objects/RYParticlePool.h"

#include <cmath> // Required for: std::sin, std::cos

#include "game/assets/RYAssets.h"
#include "game/level/RYRandom.h"

namespace {

constexpr float pi = 3.14159265358979f;

} // namespace

RYParticlePool::RYParticlePool(RYRandom& random) : ramp(&ParticleColourRamp), random(&random) {}

void RYParticlePool::spawnBurst(int32_t count, const QXVec4& position, float speed) {
    RYParticleEmitter* emitter = nullptr;
    int32_t a = nextEmitter;
    for (int32_t tries = 0; tries < emitterCount; ++tries, ++a) {
        const int32_t slot = ((a % emitterCount) + emitterCount) % emitterCount;
        if (!emitters[slot].active) {
            nextEmitter = slot + 1;
            emitter = &emitters[slot];
            break;
        }
    }
    if (!emitter) return; // every emitter busy: the burst is dropped
    if (count < 0) count = 0;
    if (count > RYParticleEmitter::capacity) count = RYParticleEmitter::capacity;
    emitter->active = true;
    emitter->count = count;
    for (int32_t n = 0; n < count; ++n) {
        // Drawn in this order: h, l, m, then the two small rotations.
        const float theta = random->fraction() * pi;
        const float phi = random->fraction() * 2.0f * pi;
        const float s = speed * random->fraction();
        const QXVec4 velocity(std::sin(theta) * std::cos(phi) * s, std::cos(theta) * s,
                              std::sin(theta) * std::sin(phi) * s, 1.0f);
        const QXQuat rotation = randomSmallRotation(*random);
        const QXQuat spin = randomSmallRotation(*random);
        emitter->particles[n].start(*ramp, position, velocity, rotation, spin);
    }
}

void RYParticlePool::update() {
    for (RYParticleEmitter& emitter : emitters) {
        if (!emitter.active) continue;
        emitter.active = false;
        for (int32_t n = 0; n < emitter.count; ++n) {
            RYParticle& particle = emitter.particles[n];
            particle.update();
            emitter.active = emitter.active || particle.alive;
        }
    }
}

int32_t RYParticlePool::activeEmitters() const {
    int32_t active = 0;
    for (const RYParticleEmitter& emitter : emitters)
        if (emitter.active) ++active;
    return active;
}
