// A spot light's shadow pass over the running level: the same level content
// as the on-screen pass, drawn with the spot-light shadow program into the
// light's camera. The light's begin has already made that program current
// and its shadow map the target.
#pragma once

#include "engine/render/QXSpotShadowRender.h"

struct RYWorld;

struct RYLevelShadow : QXSpotShadowRender {
    RYWorld* world = nullptr; // what casts the shadows; not owned

    explicit RYLevelShadow(RYWorld* world = nullptr) : world(world) {}

    void draw() override;
};
