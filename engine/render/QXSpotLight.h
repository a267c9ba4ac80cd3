// A spot light with variance shadow mapping: its camera, a two-channel float
// shadow map (depth and depth squared) drawn by its shadow pass and
// smoothed by its blur, and the colours it sends to a lit program. A light
// without a shadow pass, or switched off, is dark: it sends is_on 0 only.
#pragma once

#include "engine/math/QXTransformations.h"
#include "engine/math/QXVec4.h"
#include "engine/render/QXGaussianBlurRender.h"
#include "engine/render/QXTexture2D.h"

struct QXProgram;
struct QXSpotShadowRender;

struct QXSpotLight {
    // Each light's shadow map has a texture unit of its own (firstShadowMapUnit
    // + index), above the material units 0 to 2, so that several lights on
    // in one pass each read their own map.
    static constexpr int firstShadowMapUnit = 4;

    int index = -1; // entry of the programs' qx_spot_light array this light feeds
    bool isOn = false;
    QXTexture2D shadowMap;
    QXSpotShadowRender* shadowRender = nullptr; // kept for the light's lifetime, never freed
    QXGaussianBlurRender blur;
    QXTransformations transformations;       // the light's camera; viewport = shadow map size
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f}; // world position
    QXVec4 diffuseColor{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 specularColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Once per scene. With a null shadow pass only index is stored. An index
    // outside 0..3 is kept but the light never binds.
    void setUp(int index, QXSpotShadowRender* shadowRender, float sigma, int width, int height);
    void setView(float positionX, float positionY, float positionZ, float targetX, float targetY,
                 float targetZ, float upX, float upY, float upZ);
    void setPerspective(float fovy, float near, float far); // radians, shadow map aspect
    // True when bind sends this light on (is_on 1) to entry index.
    bool sendsLight() const { return shadowRender != nullptr && isOn && index >= 0 && index < 4; }
    // Uploads the light to program's entry index, seen from the camera of cameraTransformations.
    void bind(QXProgram& program, const QXTransformations& cameraTransformations);
    // When the light is on and has a shadow pass: runs the pass (begin, draw,
    // end), then the blur. Call it before the passes that read the map.
    void renderShadowMap();
};
