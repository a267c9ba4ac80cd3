// The demonstration's timeline from a solution replay: where a level's
// solution is found, which keys are the opening that starts the level (and
// are left out), frames counted from the level's start, and a solution with
// nothing to show refused.
#include "game/replay/RYDemonstration.h"

#include <gtest/gtest.h>

#include <SDL.h>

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

} // namespace

TEST(Demonstration, SolutionBesideTheLevelsUnderItsOwnFolder) {
    const struct {
        const char* level;
        const char* solution;
    } cases[] = {
        {"Data\\Levels\\Level05.txt", "Data\\Solutions\\Level05.replay"},
        {"Data/Levels/Level21.txt", "Data\\Solutions\\Level21.replay"},
        {"/home/me/levels/my.level.lvl", "Data\\Solutions\\my.level.replay"},
        {"bare", "Data\\Solutions\\bare.replay"},
        {".hidden", "Data\\Solutions\\.hidden.replay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RYDemonstration::solutionFileOf(c.level), c.solution) << c.level;
}

TEST(Demonstration, TheOpeningIsLeftOutAndFramesCountFromTheLevelsStart) {
    RYReplay replay;
    replay.seed = 7;
    replay.frames = 200;
    // Enter twice (start screen, new game), F6 twice at frame 3, then the level.
    replay.inputs = {key(1, Down, SDLK_RETURN), key(1, Up, SDLK_RETURN), key(2, Down, SDLK_RETURN),
                     key(2, Up, SDLK_RETURN),   key(3, Down, SDLK_F6),   key(3, Up, SDLK_F6),
                     key(3, Down, SDLK_F6),     key(3, Down, SDLK_UP),   key(9, Down, SDLK_RETURN),
                     key(20, Up, SDLK_UP)};
    RYDemonstration demonstration;
    ASSERT_TRUE(demonstration.take(replay));
    EXPECT_EQ(demonstration.seed, 7u);
    ASSERT_EQ(demonstration.inputs.size(), 3u);
    // The walk starts in the level's first frame; Enter after it fires.
    EXPECT_EQ(demonstration.inputs[0].frame, 0);
    EXPECT_EQ(demonstration.inputs[0].sym, SDLK_UP);
    EXPECT_EQ(demonstration.inputs[1].frame, 6);
    EXPECT_EQ(demonstration.inputs[1].sym, SDLK_RETURN);
    EXPECT_EQ(demonstration.inputs[2].frame, 17);
    EXPECT_EQ(demonstration.length, 197 + RYDemonstration::graceFrames);

    // Frame by frame: each key in its frame, then the end.
    demonstration.start();
    std::vector<RYReplayInput> due;
    std::vector<int32_t> seenAt;
    int32_t frames = 0;
    while (demonstration.step(due)) {
        for (size_t i = 0; i < due.size(); ++i)
            seenAt.push_back(frames);
        ++frames;
    }
    EXPECT_EQ(seenAt, (std::vector<int32_t>{0, 6, 17}));
    EXPECT_EQ(frames, demonstration.length);
}

TEST(Demonstration, NothingToShowIsRefused) {
    RYReplay replay;
    RYDemonstration demonstration;
    EXPECT_FALSE(demonstration.take(replay)) << "no keys at all";
    replay.inputs = {key(1, Down, SDLK_RETURN), key(2, Up, SDLK_RETURN), key(3, Down, SDLK_F6)};
    EXPECT_FALSE(demonstration.take(replay)) << "only the opening";
    replay.inputs.push_back(key(5, RYReplayInput::Quit, 0));
    EXPECT_FALSE(demonstration.take(replay)) << "a quit is not played";
}

TEST(Demonstration, AMissingOrBrokenSolutionSaysSo) {
    testing::internal::CaptureStdout();
    RYDemonstration demonstration;
    EXPECT_FALSE(demonstration.load("Data\\Solutions\\NoSuchLevel.replay"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "No demonstration: cannot read Data/Solutions/NoSuchLevel.replay\n");
    EXPECT_FALSE(demonstration.active);
}
