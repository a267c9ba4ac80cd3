// Building the particle colour ramp segment by segment.
#include "game/assets/RYParticleColourRamp.h"

void RYParticleColourRamp::reset(const QXVec4& colour) {
    increments.clear();
    stepCounts.clear();
    startColour = colour;
    currentColour = colour;
    index = 0;
}

void RYParticleColourRamp::addSegment(const QXVec4& target) {
    const float steps = static_cast<float>(stepsPerSegment);
    // w is left alone: particles keep an opaque alpha all the way to black.
    increments.emplace_back((target.x - currentColour.x) / steps,
                            (target.y - currentColour.y) / steps,
                            (target.z - currentColour.z) / steps, 0.0f);
    stepCounts.push_back(stepsPerSegment);
    currentColour = target;
}
