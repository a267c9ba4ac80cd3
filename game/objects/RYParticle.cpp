// One particle's course. A particle lives exactly as many updates as the
// ramp has steps (90: three segments of 30); a ramp with no segments left
// ends the particle instead of reading past the ramp's lists.
#include "game/objects/RYParticle.h"

#include <cstdlib> // Required for: rand

#include "game/assets/RYParticleColourRamp.h"

namespace {

constexpr float randomRange = 32767.0f; // rand() of the game's platforms runs 0..32767
constexpr float smallAngle = 0.1f;      // radians, the largest angle of a small rotation

float randomAngle() {
    return static_cast<float>(std::rand() % 32768) / randomRange * smallAngle;
}

} // namespace

QXQuat randomSmallRotation() {
    const float a = randomAngle();
    const float b = randomAngle();
    const float c = randomAngle();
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
