// Base scene behaviour; see QXScene.h.
#include "engine/runtime/QXScene.h"

#include <SDL.h>

bool QXScene::load() { return true; }
int QXScene::update() { return 0; }
void QXScene::render() { SDL_GL_SwapBuffers(); }
void QXScene::unload() {}
