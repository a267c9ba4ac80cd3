// The level scene driven as the engine loop drives it (render, the input
// handler's event dispatch, update), minus the 16 ms sleep and most of the
// drawing, with key events pushed into SDL's real queue. The bootstrap's data
// is loaded once per test process into the shared test window; the level list
// is written per test, naming fixture levels (tests/game/scene/fixtures/).
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/RYGameEngine.h"
#include "game/scene/RYLevelScene.h"
#include "game/physics/RYPhysicsObject.h"
#include "tests/support/TestWindow.h"

namespace cellbreaker::test {

inline std::string sceneFixture(const std::string& name) {
    return std::string(CELLBREAKER_SOURCE_DIR) + "/tests/game/scene/fixtures/" + name;
}

// A level list naming levels in order, in a file of its own that lives until
// the process ends.
inline std::string writeLevelList(const std::vector<std::string>& levels) {
    static int count = 0;
    const std::string path = "/tmp/cellbreaker-scene-" + std::to_string(getpid()) + "-" +
                             std::to_string(count++) + ".txt";
    std::ofstream list(path);
    for (const std::string& level : levels)
        list << level << "\n";
    return path;
}

inline void pushKey(Uint8 type, int sym) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(sym);
    SDL_PushEvent(&event);
}

struct SceneDriver {
    std::unique_ptr<RYLevelScene> scene;

    // False (and the test fails) without a window. A pack folder, when
    // given, is played instead of the levels (RYLevelPack.h).
    bool start(const std::vector<std::string>& levels, const std::string& packFolder = "") {
        if (!openTestWindow()) return false;
        static bool dataLoaded = false;
        if (!dataLoaded) {
            RYGameEngine::loadGameData();
            dataLoaded = true;
        }
        SDL_Event stale;
        while (SDL_PollEvent(&stale)) {
        }
        scene.reset(new RYLevelScene);
        scene->levelListPath = writeLevelList(levels);
        scene->packFolder = packFolder;
        return scene->load();
    }

    // Drawing changes no game state and is the slow part of a frame under
    // the sanitizers, so only every drawEvery-th frame is drawn.
    int drawEvery = 8;
    int framesRun = 0;

    void frame() {
        if (framesRun++ % drawEvery == 0) scene->render();
        scene->input->pollEvents();
        scene->update();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // The key goes down in the next frame and up in the one after.
    void tap(int sym) {
        pushKey(SDL_KEYDOWN, sym);
        frame();
        pushKey(SDL_KEYUP, sym);
        frame();
    }
    void taps(std::initializer_list<int> syms) {
        for (int sym : syms)
            tap(sym);
    }
    void press(int sym) { pushKey(SDL_KEYDOWN, sym); }
    void release(int sym) { pushKey(SDL_KEYUP, sym); }

    RYMainCharacter& player() { return scene->player; }
    RYMenuScreen* screen() { return scene->menuInput.currentScreen; }
    RYMenuScreen* screen(int type) { return &scene->menuScreens[type]; }
    // From the start screen: past it and into level 0 by the new-game item.
    void newGame() {
        frame(); // the first frame's keys still go to the level keys
        taps({SDLK_RETURN, SDLK_RETURN});
    }
};

} // namespace cellbreaker::test
