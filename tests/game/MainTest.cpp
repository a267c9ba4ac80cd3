// The game executable's first words and its failures: "HELLO WORLD" before
// any SDL call; when it cannot start (no display, a video driver that does
// not exist, its data missing) it says why and exits with status 1, without
// taking over the terminal; a file it can do without is named and the start
// goes on.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <cstdlib> // Required for: mkdtemp

namespace {

struct Outcome {
    std::string out;
    int status;
};

Outcome runGame(const std::string& directory, const std::string& environment) {
    std::string command = "cd '" + directory + "' && env " + environment +
                          " '" CELLBREAKER_BINARY_DIR "/cellbreaker' 2>/dev/null </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{"", -1};
    if (pipe == nullptr) return outcome;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        outcome.out += buffer.data();
    outcome.status = pclose(pipe);
    return outcome;
}

// A fresh folder under the temporary directory, removed with the object.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cellbreaker-main.XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

bool has(const Outcome& outcome, const std::string& text) {
    return outcome.out.find(text) != std::string::npos;
}

const char* const noDisplay = "-u DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0";

} // namespace

TEST(Main, CannotOpenItsWindowSaysWhyAndFails) {
    const struct {
        const char* environment;
        const char* reason; // SDL's own text, on the line after the failure
    } cases[] = {
        // No driver named: the game keeps to X11 instead of a text-mode driver.
        {noDisplay, "FAILED TO INIT SDL\nNo available video device\n"},
        {"SDL_VIDEODRIVER=nosuchdriver ASAN_OPTIONS=detect_leaks=0",
         "FAILED TO INIT SDL\nNo available video device\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runGame(CELLBREAKER_RUN_DIR, c.environment);
        ASSERT_TRUE(WIFEXITED(outcome.status)) << c.environment;
        EXPECT_EQ(WEXITSTATUS(outcome.status), 1) << c.environment;
        EXPECT_EQ(outcome.out.rfind("HELLO WORLD\n", 0), 0u) << outcome.out;
        EXPECT_TRUE(has(outcome, c.reason)) << outcome.out;
        EXPECT_FALSE(has(outcome, "INITIALIZ")) << outcome.out;
        EXPECT_FALSE(has(outcome, "MISSING DATA FILE")) << outcome.out;
    }
}

TEST(Main, WithoutItsDataStopsBeforeTheWindow) {
    // A display may be there or not: the game must not get as far as asking.
    TemporaryFolder empty;
    ASSERT_FALSE(empty.path.empty());
    const Outcome outcome = runGame(empty.path.string(), "ASAN_OPTIONS=detect_leaks=0");
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1);
    EXPECT_TRUE(has(outcome, "MISSING DATA FILE: QXLibrary/GLSL/qx_default_render.vs"))
        << outcome.out;
    EXPECT_TRUE(has(outcome, " data files missing under " + empty.path.string() +
                                 "; is this the game's data directory?\n"))
        << outcome.out;
    EXPECT_FALSE(has(outcome, "FAILED TO INIT SDL")) << outcome.out;
    EXPECT_FALSE(has(outcome, "INITIALIZ")) << outcome.out;
}

TEST(Main, AFileItCanDoWithoutIsNamedAndTheStartGoesOn) {
    TemporaryFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::filesystem::path copy = scratch.path / "run";
    std::filesystem::copy(CELLBREAKER_RUN_DIR, copy,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::create_hard_links);
    std::filesystem::remove(copy / "Data/Sounds/Block/Exit.wav");
    // Without a display the start ends at the window, which shows that the
    // data check let it through.
    const Outcome outcome = runGame(copy.string(), noDisplay);
    EXPECT_TRUE(has(outcome, "MISSING DATA FILE: Data/Sounds/Block/Exit.wav")) << outcome.out;
    EXPECT_FALSE(has(outcome, "data directory?")) << outcome.out;
    EXPECT_TRUE(has(outcome, "FAILED TO INIT SDL\n")) << outcome.out;
}
