// The replay file format and recorder (SDL's key names need its video part,
// hence the window), and screenshots of real runs of cellbreaker-replay read
// back as a player would see them: the start image, the band over the
// selected menu item moving down with the selection, the heart at the top
// left and the counters at the top right in play.
#include "game/replay/RYReplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/tools/replay/RYKeyNameTable.h"
#include "game/tools/replay/RYReplayRecorder.h"
#include "tests/support/TestWindow.h"

namespace {

TEST(ReplayFile, ReadsEveryVerbAndWritesItBack) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    std::istringstream in("# a comment\n"
                          "seed 42\n"
                          "frames 90   # trailing comment\n"
                          "7 down left shift\n"
                          "3 down return\n"
                          "7 up left shift\n"
                          "8 quit\n"
                          "60 hash 00ff00ff00ff00ff\n"
                          "9 expect cell 1 -2 3\n"
                          "9 expect goal\n"
                          "12 screenshot shots/a b.png\n");
    RYReplay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(replay.read(in, "t.replay", errors)) << errors.front();
    EXPECT_EQ(replay.seed, 42u);
    EXPECT_EQ(replay.frameCount(), 90);
    ASSERT_EQ(replay.inputs.size(), 4u);
    EXPECT_EQ(replay.inputs[0].frame, 3) << "inputs in frame order";
    EXPECT_EQ(replay.inputs[0].sym, SDLK_RETURN);
    EXPECT_EQ(replay.inputs[1].sym, SDLK_LSHIFT) << "key names may hold blanks";
    EXPECT_EQ(replay.inputs[2].kind, RYReplayInput::KeyUp) << "file order within a frame";
    EXPECT_EQ(replay.inputs[3].kind, RYReplayInput::Quit);
    ASSERT_EQ(replay.checks.size(), 2u);
    EXPECT_EQ(replay.checks[0].values[1], -2);
    EXPECT_EQ(replay.checks[0].line, 9);
    ASSERT_EQ(replay.hashes.size(), 1u);
    EXPECT_EQ(replay.hashes[0].value, 0x00ff00ff00ff00ffull);
    ASSERT_EQ(replay.shots.size(), 1u);
    EXPECT_EQ(replay.shots[0].path, "shots/a b.png");

    std::stringstream written;
    replay.write(written);
    RYReplay again;
    ASSERT_TRUE(again.read(written, "again", errors));
    std::stringstream rewritten;
    again.write(rewritten);
    EXPECT_EQ(rewritten.str(), written.str());
    replay.frames = -1;
    EXPECT_EQ(replay.frameCount(), 61) << "without frames: the last frame named, plus one";
}

TEST(ReplayFile, BadLinesAreNamedAndSkipped) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    const char* const bad[] = {"5 down nosuchkey",
                               "x down up",
                               "-1 down up",
                               "5 jump",
                               "5 expect health",
                               "5 expect health 1 2",
                               "5 expect mood 3",
                               "5 hash 12",
                               "5 hash zzzzzzzzzzzzzzzz",
                               "seed -4",
                               "frames 99999999999",
                               "5 screenshot",
                               "99999999999 down up",
                               "5 expect level 4x"};
    for (const char* line : bad) {
        std::istringstream in(std::string("1 down up\n") + line + "\n2 up up\n");
        RYReplay replay;
        std::vector<std::string> errors;
        EXPECT_FALSE(replay.read(in, "bad.replay", errors)) << line;
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].rfind("bad.replay:2: ", 0), 0u) << errors[0];
        EXPECT_EQ(replay.inputs.size(), 2u) << "the good lines around it are kept: " << line;
    }
}

// The browser build reads replays through the table instead of SDL: every
// entry must be SDL 1.2's own name, and every key a solution presses listed.
TEST(ReplayFile, BrowserKeyTableSpellsEveryKeyAsSDLDoes) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    for (const RYKeyName& key : keyNameTable) {
        EXPECT_STREQ(key.name, SDL_GetKeyName(static_cast<SDLKey>(key.sym))) << key.sym;
        EXPECT_EQ(keySymbolOf(key.name), key.sym) << key.name;
    }
    for (const char* name : {"left", "right", "up", "down", "space", "return", "escape",
                             "left shift", "right ctrl", "f5", "f6", "f12", "x", "z", "c", "a",
                             "d", "w", "s", "=", "-", "0", "9", "m", "n"}) {
        bool listed = false;
        for (const RYKeyName& key : keyNameTable)
            listed = listed || std::string(key.name) == name;
        EXPECT_TRUE(listed) << name;
    }
}

TEST(ReplayRecorder, WritesWhatTheRunnerReads) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    const std::string path = std::string(REPLAY_SCRATCH) + "/recorded.replay";
    {
        RYReplayRecorder recorder;
        ASSERT_TRUE(recorder.open(path, 99));
        recorder.keyDown(4, SDLK_RETURN);
        recorder.keyUp(5, SDLK_RETURN);
        recorder.keyDown(30, SDLK_RCTRL);
        recorder.keyUp(31, SDLK_RCTRL);
        recorder.quit(40);
        recorder.finish(41);
    }
    std::ifstream in(path);
    RYReplay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(replay.read(in, path, errors));
    EXPECT_EQ(replay.seed, 99u);
    EXPECT_EQ(replay.frameCount(), 41);
    ASSERT_EQ(replay.inputs.size(), 5u);
    EXPECT_EQ(replay.inputs[2].sym, SDLK_RCTRL);
    EXPECT_EQ(replay.inputs[2].frame, 30);
    EXPECT_EQ(replay.inputs[4].kind, RYReplayInput::Quit);

    RYReplayRecorder unwritable;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(unwritable.open("/nonexistent-folder/x.replay", 1));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("x.replay"), std::string::npos);
    unwritable.keyDown(1, SDLK_a); // harmless on a recorder that could not open
}

struct Shot {
    SDL_Surface* surface = nullptr;
    explicit Shot(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            SDL_PixelFormat rgb{};
            rgb.BitsPerPixel = 32;
            rgb.BytesPerPixel = 4;
            rgb.Rmask = 0x000000ff;
            rgb.Gmask = 0x0000ff00;
            rgb.Bmask = 0x00ff0000;
            rgb.Amask = 0xff000000;
            surface = SDL_ConvertSurface(loaded, &rgb, SDL_SWSURFACE);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    // Summed brightness over a rectangle of window pixels, (0, 0) top left.
    long sum(int x0, int y0, int x1, int y1, int channel = -1) const {
        long total = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto* p =
                    static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
                total += channel < 0 ? p[0] + p[1] + p[2] : p[channel];
            }
        return total;
    }
};

TEST(ReplayScreenshots, MenuBandFollowsTheSelectionAndTheHudStandsInItsCorners) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    const std::string shots = std::string(REPLAY_SCRATCH) + "/shots";
    std::filesystem::create_directories(shots);
    std::ifstream in(std::string(REPLAY_FIXTURES) + "/menu.replay");
    std::stringstream text;
    text << in.rdbuf();
    std::string replay = text.str();
    for (size_t at; (at = replay.find("@SHOTS@")) != std::string::npos;)
        replay.replace(at, 7, shots);
    const std::string replayPath = std::string(REPLAY_SCRATCH) + "/menu.replay";
    std::ofstream(replayPath) << replay;
    // The game keeps its objects until exit, as designed: no leak report.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + REPLAY_RUNNER +
                                " --quiet --level-list " + REPLAY_SCRATCH + "/levels.txt " +
                                replayPath + " > " + REPLAY_SCRATCH + "/menu.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << REPLAY_SCRATCH << "/menu.log";

    const Shot start(shots + "/start.png"), first(shots + "/main-first.png"),
        second(shots + "/main-second.png"), play(shots + "/play.png");
    ASSERT_TRUE(start.surface && first.surface && second.surface && play.surface);
    EXPECT_GT(start.sum(0, 0, 800, 600), 0) << "the start image shows";

    // Where the two main-menu shots differ is the band: rows brighter in the
    // first shot (its item selected) must lie above rows brighter in the second.
    int firstTop = -1, secondTop = -1;
    for (int y = 0; y < 600; ++y) {
        const long a = first.sum(0, y, 800, y + 1), b = second.sum(0, y, 800, y + 1);
        if (a > b + 800 && firstTop < 0) firstTop = y;
        if (b > a + 800 && secondTop < 0) secondTop = y;
    }
    ASSERT_GE(firstTop, 0) << "no band over the first item";
    ASSERT_GE(secondTop, 0) << "no band over the second item";
    EXPECT_LT(firstTop, secondTop) << "Down moves the band down";

    // In play: the heart in the top left corner, the counters in the top
    // right, the first (gray ammo) one light blue.
    EXPECT_GT(play.sum(40, 20, 120, 100), 40L * 80 * 100) << "the heart, bright, at the top left";
    // The plate behind is navy: the digits must add blue over it, more than
    // the light grey destroy counter under them does.
    const long grayCounterBlue = play.sum(740, 0, 800, 30, 2);
    const long grayCounterTint = grayCounterBlue - play.sum(740, 0, 800, 30, 0);
    const long destroyTint = play.sum(740, 30, 800, 60, 2) - play.sum(740, 30, 800, 60, 0);
    EXPECT_GT(grayCounterBlue, 0) << "the gray-ammo digits at the top right";
    EXPECT_GT(grayCounterTint, destroyTint + 10L * 60 * 30) << "and tinted blue";
    EXPECT_GT(grayCounterBlue, play.sum(740, 0, 800, 30, 1)) << "blue over green";
    EXPECT_GT(play.sum(740, 60, 800, 90, 0), play.sum(740, 60, 800, 90, 2))
        << "the red-ammo counter below them, orange";
}

} // namespace
