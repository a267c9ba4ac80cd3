// The on-screen level pass: the shadow maps of the lights that are on, then
// the window cleared and the level content drawn lit through the pass's camera.
#include "game/render/RYLevelRender.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"

void RYLevelRender::renderShadowMaps() {
    if (scene == nullptr) return;
    // Each light checks for itself that it is on and has a shadow pass.
    for (QXSpotLight& light : scene->spotLights)
        light.renderShadowMap();
}

void RYLevelRender::begin() {
    // The shadow passes bind their own frame buffers and viewports; the base
    // begin then returns to the window with the camera's viewport.
    renderShadowMaps();
    QXOnScreenDefaultRender::begin();
}

void RYLevelRender::draw() {
    if (scene == nullptr || world == nullptr) return;
    // Only the lights that are on are compiled into the program drawn with:
    // the game keeps one of the four on, and each compiled-in light costs
    // every fragment its shading even when it is off.
    unsigned litEntries = 0;
    for (const QXSpotLight& light : scene->spotLights)
        if (light.sendsLight()) litEntries |= 1u << light.index;
    QXProgram* program = qxLibrary.defaultRenderProgramFor(litEntries);
    if (program == nullptr) return;
    prepare(*program, *scene);
    drawLevelContent(*world, transformations, *program);
}
