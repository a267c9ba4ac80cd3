// Engine start-up and the scene loop; see QXGameEngine.h.
#include "engine/runtime/QXGameEngine.h"

#include "engine/runtime/QXInput.h"
#include "engine/runtime/QXScene.h"

#include <GL/glew.h>
#include <SDL.h>

#include <iostream>

bool QXGameEngine::initialize(int, char**) {
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) {
        std::cout << "FAILED TO INIT SDL" << std::endl;
        return false;
    }
    SDL_WM_SetCaption("Cellbreaker", "Cellbreaker");
    if (SDL_SetVideoMode(800, 600, 32, SDL_OPENGL | SDL_DOUBLEBUF) == nullptr) {
        std::cout << "FAILED TO INIT SDL" << std::endl;
        return false;
    }
    return glewInit() == GLEW_OK;
}

void QXGameEngine::shutdown() { SDL_Quit(); }

void QXGameEngine::run(int argc, char** argv) {
    if (initialize(argc, argv) && currentScene != nullptr && currentScene->load()) {
        int result = 0;
        while (result >= 0) {
            frameTimer.waitForNextFrame();
            currentScene->render();
            currentScene->input->pollEvents();
            result = currentScene->update();
            if (result <= 0)
                continue;
            currentScene->unload();
            auto successor = currentScene->successorScenes.find(result);
            // A result naming no successor has nowhere to go: end the loop as
            // a failed load would, rather than drive a scene that does not exist.
            if (successor == currentScene->successorScenes.end() || successor->second == nullptr) {
                result = -1;
                continue;
            }
            currentScene = successor->second;
            if (currentScene->load())
                std::cout << "NEW SCENE LOADED" << std::endl;
            else
                result = -1;
        }
    }
    shutdown();
}
