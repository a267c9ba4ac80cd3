// The game's start-up through the real engine: the bootstrap's console
// report in order, the loop ended by closing the window, and a game that
// starts and plays without an audio device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/RYGameEngine.h"
#include "game/scene/RYLevelScene.h"

namespace {

std::string fixtureList() {
    const std::string path = "/tmp/cellbreaker-engine-" + std::to_string(getpid()) + ".txt";
    std::ofstream(path) << CELLBREAKER_SOURCE_DIR
        "/tests/game/scene/fixtures/open_floor.lvl\n";
    return path;
}

// The game's engine, started as main starts it, with the fixture level list
// and, when asked, a closed window waiting in the event queue.
struct TestEngine : RYGameEngine {
    bool closeAtOnce = false;

    bool initialize(int argc, char** argv) override {
        // A freshly started Xvfb now and then refuses the first connection.
        // Only the window step can fail, before anything else is loaded, so
        // the whole bootstrap may simply be tried again.
        bool ok = false;
        for (int attempt = 0; attempt < 5 && !ok; ++attempt) {
            if (attempt > 0) {
                SDL_Quit();
                SDL_Delay(200);
            }
            ok = RYGameEngine::initialize(argc, argv);
        }
        if (!ok) return false;
        scene().levelListPath = fixtureList();
        if (closeAtOnce) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return true;
    }
    RYLevelScene& scene() { return *static_cast<RYLevelScene*>(currentScene); }
};

// Each line must come after the one before it in out.
void expectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = out.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << out;
        at = found + line.size();
    }
}

} // namespace

TEST(GameEngine, StartUpReportsEachStepInOrderAndClosingTheWindowEnds) {
    TestEngine engine;
    engine.closeAtOnce = true;
    testing::internal::CaptureStdout();
    engine.run(0, nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    expectInOrder(out, {"INITIALIZING", "INITIALIZED QX", "INITIALIZED ENV MODELS",
                        "INITIALIZED RY REFERENCE", "INITIALIXED RY CHARACTER DATA",
                        "INITIALIZED RY TEXTURE DATA", "INITIALIZED RY SOUND",
                        "INITIALIZED RY PARTICLES", "INITIALIZED FIRST SCENE"});
    EXPECT_EQ(out.find("can't open audio"), std::string::npos) << out;
    // The closed window was the first frame's only event: one frame, then the end.
    EXPECT_EQ(engine.scene().result, -1);
    EXPECT_EQ(engine.scene().frameNumber, 1);
    EXPECT_TRUE(engine.scene().inMenu);
}

TEST(GameEngine, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlays) {
    // SDL's disk driver opens, but its output file cannot be written.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-cellbreaker-dir/audio.raw", 1);
    TestEngine engine;
    ASSERT_TRUE(engine.initialize(0, nullptr));
    RYLevelScene& scene = engine.scene();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(scene.load());
    const std::string out = testing::internal::GetCapturedStdout();
    const size_t first = out.find("can't open audio\n");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find("can't open audio", first + 1), std::string::npos) << out;

    auto frame = [&] {
        scene.render();
        scene.input->pollEvents();
        scene.update();
    };
    auto key = [](Uint8 type, SDLKey sym) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    };
    frame();
    for (int i = 0; i < 2; ++i) { // start screen, then new game
        key(SDL_KEYDOWN, SDLK_RETURN);
        frame();
        key(SDL_KEYUP, SDLK_RETURN);
        frame();
    }
    ASSERT_FALSE(scene.inMenu);
    const float startZ = scene.player.position.z;
    for (SDLKey sym : {SDLK_n, SDLK_m, SDLK_EQUALS, SDLK_9, SDLK_z}) {
        key(SDL_KEYDOWN, sym);
        key(SDL_KEYUP, sym);
    }
    key(SDL_KEYDOWN, SDLK_UP);
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_GT(scene.player.position.z, startZ + 40.0f);
    engine.shutdown();
}
