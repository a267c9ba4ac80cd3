// A pack's solution on its level: the solution's own opening (whatever it
// was) is replaced by one for the level's place, its keys keep their frames
// from the level's start, its checks give way to one goal check at its last
// frame, and a solution is found by its file wherever the path leads.
#include "game/tools/replay/RYPackSolution.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <unistd.h> // Required for: getpid

#include "game/script/RYLevelPack.h"

namespace {

RYReplayInput key(int32_t frame, RYReplayInput::Kind kind, int sym) {
    RYReplayInput input;
    input.frame = frame;
    input.kind = kind;
    input.sym = sym;
    return input;
}

constexpr auto Down = RYReplayInput::KeyDown;
constexpr auto Up = RYReplayInput::KeyUp;

// "frame:d|u:key" for each input, to compare timelines at a glance.
std::vector<std::string> timeline(const RYReplay& replay) {
    std::vector<std::string> lines;
    for (const RYReplayInput& input : replay.inputs) {
        const char* name = input.sym == SDLK_RETURN ? "return"
                           : input.sym == SDLK_F6   ? "f6"
                           : input.sym == SDLK_UP   ? "up"
                                                    : "other";
        lines.push_back(std::to_string(input.frame) + (input.kind == Down ? ":d:" : ":u:") + name);
    }
    return lines;
}

} // namespace

TEST(PackSolution, TheOpeningIsMadeForTheLevelsPlace) {
    // Recorded as the third level of some game: Enter, Enter, F6 twice.
    RYReplay solution;
    solution.seed = 9;
    solution.frames = 80;
    solution.inputs = {key(1, Down, SDLK_RETURN), key(1, Up, SDLK_RETURN),
                       key(2, Down, SDLK_RETURN), key(2, Up, SDLK_RETURN),
                       key(5, Down, SDLK_F6),     key(6, Down, SDLK_F6),
                       key(10, Down, SDLK_UP),    key(40, Up, SDLK_UP)};
    RYReplayCheck check;
    check.frame = 79;
    check.kind = RYReplayCheck::Level;
    check.values[0] = 3;
    solution.checks.push_back(check);
    solution.hashes.push_back({60, 0x1234});
    solution.shots.push_back({70, "shot.png"});

    const struct {
        int32_t index;
        int32_t levelStart;
        std::vector<std::string> inputs;
    } cases[] = {
        // The level's keys came 4 and 34 frames after its start (frame 6).
        {0, 2, {"1:d:return", "1:u:return", "2:d:return", "2:u:return", "6:d:up", "36:u:up"}},
        {1,
         3,
         {"1:d:return", "1:u:return", "2:d:return", "2:u:return", "3:d:f6", "3:u:f6", "7:d:up",
          "37:u:up"}},
        {2,
         3,
         {"1:d:return", "1:u:return", "2:d:return", "2:u:return", "3:d:f6", "3:u:f6", "3:d:f6",
          "3:u:f6", "7:d:up", "37:u:up"}},
    };
    for (const auto& c : cases) {
        RYReplay reopened;
        int32_t levelStart = -1;
        ASSERT_TRUE(reopenAtLevel(solution, c.index, reopened, levelStart));
        EXPECT_EQ(levelStart, c.levelStart) << c.index;
        EXPECT_EQ(timeline(reopened), c.inputs) << c.index;
        EXPECT_EQ(reopened.seed, 9u);
        // The level had 74 frames (6 to 79); so it has here.
        EXPECT_EQ(reopened.frames, c.levelStart + 74) << c.index;
        ASSERT_EQ(reopened.checks.size(), 1u);
        EXPECT_EQ(reopened.checks[0].kind, RYReplayCheck::Goal);
        EXPECT_EQ(reopened.checks[0].frame, reopened.frames - 1);
        EXPECT_TRUE(reopened.hashes.empty());
        EXPECT_TRUE(reopened.shots.empty());
    }
}

TEST(PackSolution, NothingToPlayIsRefused) {
    const struct {
        std::vector<RYReplayInput> inputs;
        int32_t index;
    } cases[] = {
        {{}, 0},
        {{key(1, Down, SDLK_RETURN), key(2, Down, SDLK_RETURN), key(3, Up, SDLK_RETURN)}, 0},
        {{key(4, Down, SDLK_UP)}, -1},
    };
    for (const auto& c : cases) {
        RYReplay solution;
        solution.inputs = c.inputs;
        RYReplay reopened;
        int32_t levelStart = -1;
        EXPECT_FALSE(reopenAtLevel(solution, c.index, reopened, levelStart));
    }
}

TEST(PackSolution, ASolutionIsKnownByItsFile) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("cellbreaker-pack-solution-" + std::to_string(getpid()));
    fs::create_directories(root / "pack/Solutions");
    std::ofstream(root / "pack/Solutions/Two.replay") << "seed 1\n";
    RYLevelPack pack;
    pack.folder = (root / "pack").string();
    pack.entries = {"One.txt", "Levels\\Two.txt"};
    const struct {
        fs::path replay;
        int32_t level;
    } cases[] = {
        {root / "pack/Solutions/Two.replay", 1},
        {root / "pack/Levels/../Solutions/./Two.replay", 1},
        {root / "pack/Solutions/One.replay", 0}, // need not exist yet to be the first's
        {root / "pack/Two.replay", -1},
        {root / "elsewhere/Solutions/Two.replay", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelOfSolution(pack, c.replay.string()), c.level) << c.replay;
    fs::remove_all(root);
}
