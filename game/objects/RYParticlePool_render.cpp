// Drawing the particles: every particle of an active emitter (all of an
// emitter's particles die on the same update, so these are all live) is the
// shared particle model in its own ramp colour, turned and scaled by its
// rotation, which is not unit length. All of them go through one batch, so a
// burst is one draw however many particles it has.
#include "game/objects/RYParticlePool.h"

#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/objects/RYInstanceBatch.h"

void RYParticlePool::render(QXTransformations& transformations, QXProgram& program) {
    if (!ParticleModel) return;
    batch.clear();
    for (const RYParticleEmitter& emitter : emitters) {
        if (!emitter.active) continue;
        for (int32_t n = 0; n < emitter.count; ++n) {
            const RYParticle& particle = emitter.particles[n];
            batch.add(particle.position, particle.rotation, particle.material);
        }
    }
    batch.draw(*ParticleModel, transformations, program);
}
