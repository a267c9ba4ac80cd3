// Engine start-up and the scene loop; see QXGameEngine.h.
#include "engine/runtime/QXGameEngine.h"

#include "engine/runtime/QXInput.h"
#include "engine/runtime/QXScene.h"
#include "engine/runtime/QXStartupStamps.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib> // Required for: setenv
#include <iostream>

namespace {

// The failure line and, under it, SDL's own reason, so that "no display"
// and "no such driver" can be told apart.
bool reportSDLFailure() {
    std::cout << "FAILED TO INIT SDL" << std::endl;
    std::cout << SDL_GetError() << std::endl;
    return false;
}

} // namespace

bool QXGameEngine::initialize(int, char**) {
    // Left to choose, SDL 1.2 falls back from X11 to its text-mode drivers,
    // which take over the terminal and cannot show a GL window. A driver the
    // player names in SDL_VIDEODRIVER is still used.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) return reportSDLFailure();
    SDL_WM_SetCaption("Cellbreaker", "Cellbreaker");
    if (SDL_SetVideoMode(800, 600, 32, SDL_OPENGL | SDL_DOUBLEBUF) == nullptr)
        return reportSDLFailure();
    const GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        std::cout << "FAILED TO INIT GLEW: " << glewGetErrorString(glew) << std::endl;
        return false;
    }
    startupStamp("window");
    return true;
}

void QXGameEngine::shutdown() {
    SDL_Quit();
}

bool QXGameEngine::run(int argc, char** argv) {
    const bool started = start(argc, argv);
    if (started) {
        do
            frameTimer.waitForNextFrame();
        while (runFrame());
    }
    shutdown();
    return started;
}

bool QXGameEngine::start(int argc, char** argv) {
    return initialize(argc, argv) && currentScene != nullptr && currentScene->load();
}

bool QXGameEngine::runFrame() {
    drawFrame();
    return runPass();
}

void QXGameEngine::drawFrame() {
    currentScene->render();
    if (framesRendered++ == 0) startupStamp("first-frame");
}

bool QXGameEngine::runPass() {
    currentScene->input->pollEvents();
    const int result = currentScene->update();
    if (result <= 0) return result == 0;
    currentScene->unload();
    auto successor = currentScene->successorScenes.find(result);
    // A result naming no successor has nowhere to go: end the loop as a
    // failed load would, rather than drive a scene that does not exist.
    if (successor == currentScene->successorScenes.end() || successor->second == nullptr)
        return false;
    currentScene = successor->second;
    if (!currentScene->load()) return false;
    std::cout << "NEW SCENE LOADED" << std::endl;
    return true;
}
