// A spot light's shadow pass over the running level: the same level content
// as the on-screen pass, drawn with the spot-light shadow program into the
// light's camera. The light's begin has already made that program current
// and its shadow map the target.
#pragma once

#include "engine/render/QXSpotShadowRender.h"

struct QXTransformations;
struct RYWorld;

struct RYLevelShadow : QXSpotShadowRender {
    RYWorld* world = nullptr;                  // what casts the shadows; not owned
    const QXTransformations* camera = nullptr; // the on-screen camera lit for; not owned

    // Model draw calls and triangles of every shadow pass drawn since start-up,
    // which the replay runner reports per frame beside the whole frame's.
    static inline long long drawCount = 0;
    static inline long long triangleCount = 0;

    explicit RYLevelShadow(RYWorld* world = nullptr) : world(world) {}

    void draw() override;
};
