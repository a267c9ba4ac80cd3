// A test-play's recording as the solution replay it becomes: the opening
// that starts the level from the start screen, the keys shifted so that the
// test-play's first update is frame 2, the cells along the way and the goal;
// read back by the game's demonstration, the level's part starts where the
// test-play started, also when the run's first key is Enter. (SDL names keys
// only with its video part up, hence the window.)
#include "game/tools/editor/RYEditorRecording.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "game/replay/RYDemonstration.h"
#include "game/replay/RYReplay.h"
#include "tests/support/TestWindow.h"

namespace {

TEST(EditorRecording, BecomesASolutionThatStartsWhereTheTestPlayStarted) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    struct Case {
        const char* name;
        int firstKey;
        const char* firstKeyWritten;
    };
    for (const Case& c :
         {Case{"arrow first", SDLK_UP, "up"}, Case{"Enter first", SDLK_RETURN, "z"}}) {
        SCOPED_TRACE(c.name);
        RYEditorRecording recording;
        recording.begin(500, 77);
        recording.keyDown(501, c.firstKey); // before the test-play's second update
        recording.keyUp(503, c.firstKey);
        recording.keyDown(503, SDLK_RETURN); // a later Enter stays Enter
        recording.keyUp(504, SDLK_RETURN);
        for (int32_t updates = 0; updates < 130; ++updates)
            recording.afterUpdate(updates, 2, updates / 10, 1);
        const std::string text = recording.solutionText(125);
        const std::string expected =
            std::string("# Cellbreaker level solution, recorded by test-play "
                        "in cellbreaker-editor\n"
                        "seed 77\nframes 128\n"
                        "1 down return\n1 up return\n2 down return\n"
                        "2 up return\n") +
            "3 down " + c.firstKeyWritten + "\n5 up " + c.firstKeyWritten +
            "\n5 down return\n6 up return\n"
            "61 expect cell 2 5 1\n"
            "121 expect cell 2 11 1\n"
            "127 expect goals 1\n127 expect playing\n";
        EXPECT_EQ(text, expected);

        std::istringstream in(text);
        RYReplay replay;
        std::vector<std::string> errors;
        ASSERT_TRUE(replay.read(in, "kept.replay", errors)) << errors.front();
        RYDemonstration demonstration;
        ASSERT_TRUE(demonstration.take(replay));
        ASSERT_FALSE(demonstration.inputs.empty());
        EXPECT_EQ(demonstration.inputs.front().frame, 1) << "the level starts at frame 2";
        EXPECT_EQ(demonstration.seed, 77u);
    }
}

} // namespace
