// The on-screen level pass: the shadow maps of the lights that are on, then
// the window cleared and the level content drawn lit through the pass's camera.
#include "game/render/RYLevelRender.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/level/RYMood.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlastEffects.h"
#include "game/render/RYLevelSight.h"

namespace {

const QXVec4 blastLight(0.55f, 0.45f, 0.3f, 0.0f); // added to the ambient light at a blast's height

} // namespace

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
    const RYMood& mood = moodAt(world->mood);
    drawSky(mood, transformations);
    // The mood colours the light while it is bound; the scene keeps its own
    // values, which are the ones it was set up with.
    const QXVec4 ambient = scene->lightAmbientColor;
    const QXVec4 diffuse = scene->spotLights[0].diffuseColor;
    const QXVec4 specular = scene->spotLights[0].specularColor;
    // A blast brightens the arena for a few passes: the whole screen flashes
    // with it, and every ring of a chain flashes anew.
    const float pulse = world->blasts ? world->blasts->pulse : 0.0f;
    QXVec4 flash = blastLight;
    flash *= pulse;
    scene->lightAmbientColor = mood.ambient + flash;
    scene->spotLights[0].diffuseColor = mood.light;
    scene->spotLights[0].specularColor = mood.light;
    prepare(*program, *scene);
    scene->lightAmbientColor = ambient;
    scene->spotLights[0].diffuseColor = diffuse;
    scene->spotLights[0].specularColor = specular;
    drawLevelContent(*world, transformations, *program);
}
