// Drawing the particles: every particle of an active emitter (all of an
// emitter's particles die on the same update, so these are all live) is the
// shared particle model in its own ramp colour, turned and scaled by its
// rotation, which is not unit length.
#include "game/objects/RYParticlePool.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"

void RYParticlePool::render(QXTransformations& transformations, QXProgram& program) {
    if (!ParticleModel) return;
    QXMat4Stack& stack = transformations.matrixStack;
    for (const RYParticleEmitter& emitter : emitters) {
        if (!emitter.active) continue;
        for (int32_t n = 0; n < emitter.count; ++n) {
            const RYParticle& particle = emitter.particles[n];
            stack.push();
            stack.translate(particle.position);
            stack.rotate(particle.rotation);
            transformations.uploadModelView();
            transformations.uploadModelViewProjection();
            ParticleModel->drawWithMaterial(program, particle.material);
            stack.pop();
        }
    }
}
