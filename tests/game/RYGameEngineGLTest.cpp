// The game's start-up through the real engine: the bootstrap's console
// report in order, the loop ended by closing the window, a game that starts
// and plays without an audio device, and what the start screen leaves for
// later: drawn whole when first needed, and a missing file named once.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXTexture2D.h"
#include "game/RYGameEngine.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYLevelRender.h"
#include "game/scene/RYLevelScene.h"
#include "tests/support/TestWindow.h"

namespace {

std::string fixtureList() {
    const std::string path = "/tmp/cellbreaker-engine-" + std::to_string(getpid()) + ".txt";
    std::ofstream(path) << CELLBREAKER_SOURCE_DIR "/tests/game/scene/fixtures/open_floor.lvl\n";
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

namespace {

void pushKey(Uint8 type, SDLKey sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

// Frames as the engine loop runs them, minus the wait. The first frame of
// play and the one when the level's first help image has faded in a little
// are read back from the window as soon as they are drawn.
struct SceneFrames {
    static constexpr int helpShownFrame = 40; // of play; the image fades in over 240
    explicit SceneFrames(RYLevelScene& scene) : scene(scene) {}

    RYLevelScene& scene;
    int playFrames = 0;
    std::vector<unsigned char> firstPlayPicture;
    std::vector<unsigned char> helpShownPicture;

    void run() {
        const bool drawsPlay = !scene.inMenu;
        scene.render();
        if (drawsPlay) {
            if (playFrames == 0) firstPlayPicture = cellbreaker::test::readWindowRGB();
            if (playFrames == helpShownFrame) helpShownPicture = cellbreaker::test::readWindowRGB();
            ++playFrames;
        }
        scene.input->pollEvents();
        scene.update();
    }
    void run(int count) {
        for (int i = 0; i < count; ++i)
            run();
    }
    // Enter taken down in one frame and up in the next.
    void tapReturn() {
        pushKey(SDL_KEYDOWN, SDLK_RETURN);
        run();
        pushKey(SDL_KEYUP, SDLK_RETURN);
        run();
    }
};

// Loaded with the looks and play generators fixed, the help symbols' spin
// (kept over the whole process) turned back and the 3D drawn at full
// scale, whatever the frames cost, so that two scenes of the same level
// draw the same picture.
void loadSeeded(RYLevelScene& scene) {
    ASSERT_TRUE(scene.load());
    scene.renderScale.setFixed(1.0f);
    scene.world.seedLooks(7);
    scene.world.seedPlay(7);
    helpSymbolSpinAngle = 0.0f;
}

int differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size() || a.empty()) return -1;
    int count = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3)
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return count;
}

} // namespace

// The game puts off what its start screen does not show (RYAssets.h). A
// player who goes straight into the first level still sees it whole: the
// same picture as a game that loaded everything before its first frame.
TEST(GameEngine, StraightIntoALevelItsFirstFrameIsTheFullyLoadedGamesPicture) {
    TestEngine engine;
    ASSERT_TRUE(engine.initialize(0, nullptr));
    RYLevelScene& quick = engine.scene();
    quick.levelListPath = "Data/Level List.txt"; // the campaign: textured blocks, signs, a goal
    loadSeeded(quick);
    EXPECT_GT(pendingAssets(), 0u);
    EXPECT_NE(MenuTextures[startScreenMenuImage]->id, 0u) << "the start screen waits for nothing";
    EXPECT_EQ(MenuTextures[0]->id, 0u) << "the main menu's page was loaded up front";
    EXPECT_GT(RedBlockModel->dataSet.vertexCount, 0) << "a model's data is needed by the rules";
    EXPECT_EQ(RedBlockModel->vertexCount, 0) << "the models' GL side was made up front";

    SceneFrames frames{quick};
    frames.run(); // the first frame's keys still go to the level keys
    frames.tapReturn();
    // The main menu's page is there the frame it is first shown, long
    // before the queue would have reached it.
    EXPECT_NE(MenuTextures[0]->id, 0u);
    EXPECT_GT(pendingAssets(), 0u);
    frames.tapReturn();
    frames.run();
    ASSERT_FALSE(quick.inMenu);
    // Play has the models; the help images wait until shown, the menu pages
    // until the menus come back.
    EXPECT_GT(RedBlockModel->vertexCount, 0);
    EXPECT_EQ(HelpTextures["goal"]->id, 0u) << "a help image not shown yet was loaded for play";
    EXPECT_EQ(MenuTextures[17]->id, 0u) << "a menu page was loaded for play";
    frames.run(SceneFrames::helpShownFrame);

    RYGameEngine::loadGameData(); // everything, into new slots, as before a first frame
    auto loaded = std::make_unique<RYLevelScene>();
    loaded->levelListPath = quick.levelListPath;
    loadSeeded(*loaded);
    SceneFrames loadedFrames{*loaded};
    loadedFrames.run();
    loadedFrames.tapReturn();
    loadedFrames.tapReturn();
    loadedFrames.run(1 + SceneFrames::helpShownFrame);
    EXPECT_EQ(differingPixels(frames.firstPlayPicture, loadedFrames.firstPlayPicture), 0);
    EXPECT_EQ(differingPixels(frames.helpShownPicture, loadedFrames.helpShownPicture), 0);
    engine.shutdown();
}

// A file that the start-up put off and that is missing is named once, when
// its turn comes, though its slot is asked for again; the game goes on.
TEST(GameEngine, AMissingFileThatWasPutOffIsNamedOnce) {
    char pattern[] = "/tmp/cellbreaker-put-off.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path copy = std::filesystem::path(pattern) / "run";
    std::filesystem::copy(CELLBREAKER_RUN_DIR, copy,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::create_hard_links);
    // A help image and a block's material texture, both left to the queue.
    std::filesystem::remove(copy / "Data/Text/goal.png");
    std::filesystem::remove(copy / "Data/Block/Models/GoalBlock.png");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(copy);

    TestEngine engine;
    testing::internal::CaptureStdout();
    const bool started = engine.initialize(0, nullptr);
    if (started) {
        RYLevelScene& scene = engine.scene();
        loadSeeded(scene);
        SceneFrames frames{scene};
        for (int i = 0; i < 600 && pendingAssets() > 0; ++i)
            frames.run(); // the start screen, while the queue is worked off
        frames.tapReturn();
        frames.tapReturn(); // a new game
        frames.run(30);
        for (int i = 0; i < 3; ++i)
            loadImageOf(HelpTextures["goal"]); // as a help sign shows it
    }
    const std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(before);
    std::filesystem::remove_all(pattern);
    ASSERT_TRUE(started) << out;
    EXPECT_EQ(pendingAssets(), 0u);
    EXPECT_FALSE(engine.scene().inMenu);
    for (const char* file : {"goal.png\n", "GoalBlock.png\n"}) {
        const std::string line = std::string("cannot load image ");
        size_t count = 0;
        for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) {
            const size_t end = out.find('\n', at);
            if (out.compare(end + 1 - std::strlen(file), std::strlen(file), file) == 0) ++count;
        }
        EXPECT_EQ(count, 1u) << file << " named " << count << " times\n" << out;
    }
    engine.shutdown();
}
