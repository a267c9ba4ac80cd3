// Game bootstrap. Until the level scene exists the game shows a plain scene
// that clears the window every frame and quits when the window is closed.
#include "game/RYGameEngine.h"

#include "engine/runtime/QXInput.h"
#include "engine/runtime/QXScene.h"

#include <GL/glew.h>
#include <SDL.h>

namespace {

struct RYQuitInput : QXInput {
    bool quitRequested = false;
    void quit() override { quitRequested = true; }
};

struct RYClearScene : QXScene {
    RYQuitInput quitInput;

    bool load() override {
        input = &quitInput;
        return true;
    }
    int update() override { return quitInput.quitRequested ? -1 : 0; }
    void render() override {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }
};

} // namespace

bool RYGameEngine::initialize(int argc, char** argv) {
    if (!QXGameEngine::initialize(argc, argv))
        return false;
    currentScene = new RYClearScene();
    return true;
}
