// Cellbreaker's entry point in the browser. The page (cellbreaker.html) hands
// its address's parameters over as arguments: none plays the game, and
// "--replay NAME" plays the solution replay /replays/NAME through the replay
// runner, one frame per animation frame, printing the desktop runner's lines.
// "--packed-shadow-maps" (?packed-shadow-maps) draws as a browser without
// float render targets would; "--render-scale S" (?render-scale=S) fixes the
// scale the 3D is drawn at, as CELLBREAKER_RENDER_SCALE does on the desktop.
// The browser owns the loop: each frame function returns to it, and the
// engine's frame period becomes the main loop's timer.
#include <emscripten.h>

#include <iostream>
#include <string>

#include "engine/render/QXGLProfile.h"
#include "game/RYGameEngine.h"
#include "game/scene/RYLevelScene.h"
#include "game/web/RYWebReplay.h"

namespace {

RYGameEngine* engine = nullptr; // lives until the page is closed

void gameFrame() {
    if (engine->runFrame()) return;
    emscripten_cancel_main_loop();
    engine->shutdown();
    std::cout << "GAME OVER" << std::endl;
    EM_ASM(if (Module.gameEnded) Module.gameEnded(););
}

} // namespace

int main(int argc, char** argv) {
    std::cout << "HELLO WORLD" << std::endl;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--packed-shadow-maps") preferPackedShadowMaps();
    if (argc >= 3 && std::string(argv[1]) == "--replay") return startWebReplay(argc, argv);
    engine = new RYGameEngine;
    if (!engine->start(argc, argv)) {
        engine->shutdown();
        return 0;
    }
    auto* scene = dynamic_cast<RYLevelScene*>(engine->currentScene);
    for (int i = 1; i + 1 < argc && scene != nullptr; ++i)
        if (std::string(argv[i]) == "--render-scale")
            RYGameEngine::chooseRenderScale(*scene, "render-scale", argv[i + 1]);
    // The desktop loop's 16 ms period, measured from the start of one frame
    // to the start of the next, as the desktop's frame timer does.
    emscripten_set_main_loop(gameFrame, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, engine->frameTimer.periodMs);
    return 0;
}
