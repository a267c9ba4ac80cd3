// Base scene behaviour; see QXScene.h.
#include "engine/runtime/QXScene.h"

#include <SDL.h>

#include "engine/render/QXProgram.h"

// Defaults for a plain scene: it loads successfully, stays current because update returns 0, and
// just swaps buffers, while bindLights sends the ambient colour before the spot lights.
bool QXScene::load() { return true; }
int QXScene::update() { return 0; }
void QXScene::render() { SDL_GL_SwapBuffers(); }
void QXScene::unload() {}

void QXScene::bindLights(QXProgram& program, const QXTransformations& cameraTransformations) {
    lightAmbientColor.uploadUniform(program.lightAmbientColorLocation);
    for (QXSpotLight& light : spotLights)
        light.bind(program, cameraTransformations);
}
