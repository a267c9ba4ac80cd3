// One particle of a burst: a small tumbling model that flies apart, slows,
// shrinks and runs the colour ramp (white, yellow, red, black) one step per
// update, dying when the ramp runs out. Not a game object: it never collides.
// Positions in world units, velocities in units per update; rotation is a
// unit rotation scaled by scale, so the drawing shrinks with it.
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"
#include "engine/model/QXOBJMaterialProperty.h"

struct RYParticleColourRamp;
struct RYRandom;

struct RYParticle {
    static constexpr float startShrink = 0.985f;
    static constexpr float startDamping = 0.95f;

    int32_t segment = 0;                        // ramp segment being run
    int32_t stepInSegment = 0;                  // updates done in that segment
    QXOBJMaterialProperty material;             // ambient, diffuse and specular follow the ramp
    const RYParticleColourRamp* ramp = nullptr; // not owned
    QXVec4 position;
    QXVec4 velocity;
    QXQuat rotation;            // drawn orientation, scaled by scale
    QXQuat spin;                // turned into rotation every update
    float shrink = startShrink; // scale factor per update
    float scale = 1.0f;
    float damping = startDamping; // velocity factor per update
    bool alive = false;

    // A fresh particle of a burst at position: white (the ramp's start
    // colour), the given velocity and tumble, full size.
    void start(const RYParticleColourRamp& ramp, const QXVec4& position, const QXVec4& velocity,
               const QXQuat& rotation, const QXQuat& spin);
    // Colour step, tumble, motion, ramp step. Nothing when not alive.
    void update();
};

// The random small rotation of a burst: three angles of 0 to 0.1 radian
// drawn from random, about x, y and z, multiplied and made unit length.
QXQuat randomSmallRotation(RYRandom& random);
