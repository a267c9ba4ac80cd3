// The colour course every particle runs: from a start colour through a chain
// of segments, each a fixed number of steps with one per-step increment.
// Colours are RGBA in 0..1; increments change x, y and z only (w stays 0).
// The program-wide ramp is the ParticleColourRamp slot of RYAssets.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"

struct RYParticleColourRamp {
    static constexpr int32_t stepsPerSegment = 30; // particle updates per segment

    std::vector<QXVec4> increments;  // per-step colour change of each segment
    std::vector<int32_t> stepCounts; // updates in each segment, one per increment
    QXVec4 startColour;
    QXVec4 currentColour; // the colour reached at the end of the last segment
    int32_t index = 0;

    // Empties the lists and starts over from colour (current colour too).
    void reset(const QXVec4& colour);
    // Appends a segment of stepsPerSegment steps from the current colour to target.
    void addSegment(const QXVec4& target);
    int32_t segmentCount() const { return static_cast<int32_t>(increments.size()); }
};
