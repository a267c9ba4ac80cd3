// The game executable's first words: "HELLO WORLD" before any SDL call, and
// a clean exit with "FAILED TO INIT SDL" when there is no display.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string out;
    int status;
};

Outcome runGame(const std::string& environment) {
    std::string command = "cd '" CELLBREAKER_RUN_DIR "' && env " + environment +
                          " '" CELLBREAKER_BINARY_DIR "/cellbreaker' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{"", -1};
    if (pipe == nullptr)
        return outcome;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        outcome.out += buffer.data();
    outcome.status = pclose(pipe);
    return outcome;
}

} // namespace

TEST(Main, WithoutADisplayReportsAndExitsCleanly) {
    Outcome outcome = runGame("-u DISPLAY SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0");
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0);
    EXPECT_EQ(outcome.out.rfind("HELLO WORLD\n", 0), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find("FAILED TO INIT SDL\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("INITIALIZ"), std::string::npos) << outcome.out;
}
