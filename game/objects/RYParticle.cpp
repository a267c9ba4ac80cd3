// One particle's course. A particle lives exactly as many updates as the
// ramp has steps (90: three segments of 30); a ramp with no segments left
// ends the particle instead of reading past the ramp's lists.
#include "game/objects/RYParticle.h"

#include "game/assets/RYParticleColourRamp.h"
#include "game/level/RYRandom.h"

namespace {

constexpr float smallAngle = 0.1f; // radians, the largest angle of a small rotation

} // namespace

QXQuat randomSmallRotation(RYRandom& random) {
    const float a = random.fraction() * smallAngle;
    const float b = random.fraction() * smallAngle;
    const float c = random.fraction() * smallAngle;
    // Rx(a) (x) Ry(b) (x) Rz(c); the product constructor (r, q) gives q (x) r.
    const QXQuat xy(QXQuat(b, 0.0f, 1.0f, 0.0f), QXQuat(a, 1.0f, 0.0f, 0.0f));
    QXQuat q(QXQuat(c, 0.0f, 0.0f, 1.0f), xy);
    q.normalize();
    return q;
}

void RYParticle::start(const RYParticleColourRamp& ramp, const QXVec4& position,
                       const QXVec4& velocity, const QXQuat& rotation, const QXQuat& spin) {
    segment = 0;
    stepInSegment = 0;
    this->ramp = &ramp;
    material.ambientColor = ramp.startColour;
    material.diffuseColor = ramp.startColour;
    material.specularColor = ramp.startColour;
    this->position.assignPoint(position);
    this->velocity.assignPoint(velocity);
    this->rotation = rotation;
    this->spin = spin;
    shrink = startShrink;
    scale = 1.0f;
    damping = startDamping;
    alive = true;
}

void RYParticle::update() {
    if (!alive) return;
    if (!ramp || segment < 0 || segment >= ramp->segmentCount() ||
        segment >= static_cast<int32_t>(ramp->stepCounts.size())) {
        alive = false;
        return;
    }
    const QXVec4& increment = ramp->increments[static_cast<size_t>(segment)];
    material.diffuseColor.x += increment.x;
    material.diffuseColor.y += increment.y;
    material.diffuseColor.z += increment.z;
    material.ambientColor.assignPoint(material.diffuseColor); // opaque: w 1
    material.specularColor.assignPoint(material.diffuseColor);

    // The tumble stays a pure rotation times the size, which the drawing's
    // quaternion-to-matrix step turns into a rotation scaled by scale squared.
    rotation = QXQuat(spin, rotation);
    rotation.normalize();
    rotation *= scale;
    scale *= shrink;

    position += velocity;
    velocity *= damping;

    stepInSegment += 1;
    if (stepInSegment >= ramp->stepCounts[static_cast<size_t>(segment)]) {
        segment += 1;
        stepInSegment = 0;
        if (segment >= ramp->segmentCount()) alive = false;
    }
}
