// A spot light's shadow pass: renders into the light's two-channel float
// shadow map, with a depth render buffer of its own, through the light's
// camera and the library's spot-light shadow-mapping program. A derived pass
// draws the scene's content into *transformations.
#pragma once

#include "engine/render/QXRender.h"
#include "engine/render/QXRenderBuffer.h"

struct QXTexture2D;
struct QXTransformations;

struct QXSpotShadowRender : QXRender {
    QXRenderBuffer depthBuffer;
    QXTransformations* transformations = nullptr; // the light's camera; not owned

    // Clear, depth test, the shadow program current, the shadow map's viewport.
    void begin() override;
    virtual void init(QXTransformations& transformations, QXTexture2D& shadowMap);
};
