// Cellbreaker's entry point in the browser. The page (cellbreaker.html) hands
// its address's parameters over as arguments: none plays the game, and
// "--replay NAME" plays the solution replay /replays/NAME through the replay
// runner, one frame per animation frame, printing the desktop runner's lines.
// "--packed-shadow-maps" (?packed-shadow-maps) draws as a browser without
// float render targets would; "--render-scale S" (?render-scale=S) fixes the
// scale the 3D is drawn at ("auto", the default, lets RYWebScaleController
// choose); "--stats" (?stats) prints one line a second of what was run and
// shown. The browser owns the loop: it calls gameFrame once per picture it
// can present (requestAnimationFrame), and the frame runs the game passes
// its time owes (RYWebPassClock), drawing once, before the last of them.
// Where the desktop game would end, the page offers to play again instead.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib> // Required for: std::strtod
#include <iostream>
#include <string>

#include "engine/render/QXGLProfile.h"
#include "game/RYGameEngine.h"
#include "game/audio/RYSound.h"
#include "game/scene/RYLevelScene.h"
#include "game/web/RYWebPassClock.h"
#include "game/web/RYWebReplay.h"
#include "game/web/RYWebScaleController.h"

namespace {

RYGameEngine* engine = nullptr; // lives until the page is closed
RYLevelScene* scene = nullptr;  // the engine's one scene
RYWebPassClock passClock;
RYWebScaleController webScale;
bool ended = false; // the game ended (Escape on the start screen, Quit): the page offers Play again
bool held = false;  // the page holds the game (its WebGL context is lost): nothing runs or draws
bool stats = false; // ?stats: one line a second
double statsStartMs = 0.0;
int32_t statsPasses = 0;
int32_t statsPresented = 0;
bool firstPictureTold = false;

void reportStats(double nowMs) {
    if (statsStartMs == 0.0) statsStartMs = nowMs;
    if (nowMs - statsStartMs < 1000.0) return;
    std::cout << "stats: passes " << statsPasses << " presented " << statsPresented << " scale "
              << scene->renderScale.scale << std::endl;
    // Whole seconds back to back, so that the lines add up to the time they
    // cover (a line a frame late would count a frame too many); after a
    // gap (a hidden page) the next second starts now.
    statsStartMs += 1000.0;
    if (nowMs - statsStartMs >= 1000.0) statsStartMs = nowMs;
    statsPasses = 0;
    statsPresented = 0;
}

void endGame() {
    ended = true;
    // The desktop game would close its window here, and its music with it.
    stopMusic(scene->music);
    std::cout << "GAME OVER" << std::endl;
    EM_ASM(if (Module.gameEnded) Module.gameEnded(););
}

void gameFrame() {
    if (ended || held) return;
    const double now = emscripten_get_now();
    const int32_t passes = passClock.passesFor(now);
    // The menus draw no 3D: only frames of play tell what the scale costs.
    if (!scene->inMenu) webScale.addFrame(passes);
    // The scene's own controller stays fixed: in the browser it would only
    // see the time to queue the drawing (and ask WebGL to finish it).
    scene->renderScale.setFixed(webScale.scale);
    for (int32_t i = 0; i < passes && !ended; ++i) {
        if (i == passes - 1) {
            // The HUD's ages and the heart's beat follow the game's passes,
            // not the pictures.
            scene->statusRender.passesDrawn = passes;
            engine->drawFrame();
            ++statsPresented;
        }
        ++statsPasses;
        if (!engine->runPass()) endGame();
    }
    if (!firstPictureTold && passes > 0) {
        firstPictureTold = true;
        EM_ASM(if (Module.firstPicture) Module.firstPicture(););
    }
    if (stats) reportStats(now);
}

// A fresh game as a new start of the program would have it (the start
// screen, level 0 behind it, nothing reached yet); the settings of this run
// (volumes, difficulty) stay, as the page's own do.
void startAnew() {
    // Keys pressed while the game stood still (the Enter that chose Play
    // again among them) belong to the page, not to the new game.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    scene->result = 0;
    scene->inMenu = true;
    scene->levelStarted = false;
    scene->currentLevel = 0;
    scene->highestLevel = 0;
    for (RYMenuScreen& screen : scene->menuScreens)
        screen.selection = 0;
    scene->menuInput.goToScreen(&scene->menuScreens[RYMenuScreen::Start],
                                RYLevelScene::startMenuImage);
    scene->loadCurrentLevel();
    scene->playRandomTrack();
    passClock.restart();
    ended = false;
}

void chooseScale(const std::string& choice) {
    if (choice == "auto") return;
    // Held to the desktop's range, as QXRenderScaleController::setFromText does.
    const char* start = choice.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start || *end != '\0' ||
        !(value >= RYWebScaleController::minimumScale &&
          value <= RYWebScaleController::maximumScale)) {
        std::cout << "render-scale: \"" << choice
                  << "\" is neither auto nor a scale from 0.5 to 1; the scale stays automatic"
                  << std::endl;
        return;
    }
    webScale.setFixed(static_cast<float>(value));
}

} // namespace

// The page's calls (Module._webPlayAgain and so on).
extern "C" {

EMSCRIPTEN_KEEPALIVE void webPlayAgain() {
    if (scene != nullptr && ended) startAnew();
}

// A hidden page pauses a level as Escape would; its menus stay as they are.
EMSCRIPTEN_KEEPALIVE void webPause() {
    if (scene == nullptr || ended || held || scene->inMenu) return;
    scene->input->keyDown(SDLK_ESCAPE);
}

EMSCRIPTEN_KEEPALIVE void webHold(int hold) {
    held = hold != 0;
    passClock.restart();
}

// What the page shows, for the page's own tests: the menu image on screen
// (-1 in play, -2 before the game runs) and the level being played.
EMSCRIPTEN_KEEPALIVE int webMenuImage() {
    if (scene == nullptr) return -2;
    return scene->inMenu ? scene->menuImage : -1;
}

EMSCRIPTEN_KEEPALIVE int webCurrentLevel() {
    return scene != nullptr ? scene->currentLevel : -1;
}

} // extern "C"

int main(int argc, char** argv) {
    std::cout << "HELLO WORLD" << std::endl;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--packed-shadow-maps") preferPackedShadowMaps();
    // The page mutes and suspends through the mixer's own audio context;
    // its tests ask whether the browser decoded the Ogg sounds and music.
    // (JavaScript, which the C++ formatter would break.)
    // clang-format off
    EM_ASM({
        Module.audioContext = function() {
            return (typeof SDL !== 'undefined' && SDL.audioContext) || null;
        };
        Module.soundsDecoded = function() {
            if (typeof SDL === 'undefined' || !SDL.audios) return 0;
            return SDL.audios.filter(function(a) {
                return a && a.webAudio && a.webAudio.decodedBuffer;
            }).length;
        };
        Module.musicDecoded = function() {
            var audio = typeof SDL !== 'undefined' && SDL.music && SDL.music.audio;
            return !!(audio && audio.resource && audio.resource.webAudio &&
                      audio.resource.webAudio.decodedBuffer);
        };
    });
    // clang-format on
    if (argc >= 3 && std::string(argv[1]) == "--replay") return startWebReplay(argc, argv);
    engine = new RYGameEngine;
    if (!engine->start(argc, argv)) {
        engine->shutdown();
        EM_ASM(if (Module.gameFailed) Module.gameFailed(););
        return 0;
    }
    scene = dynamic_cast<RYLevelScene*>(engine->currentScene);
    if (scene == nullptr) return 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stats") stats = true;
        if (arg == "--render-scale" && i + 1 < argc) chooseScale(argv[i + 1]);
    }
    emscripten_set_main_loop(gameFrame, 0, 0); // 0: on the browser's animation frames
    return 0;
}
