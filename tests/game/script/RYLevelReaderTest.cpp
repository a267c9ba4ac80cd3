// The level list: whole lines in playing order, blank entries skipped, a
// second list appended to the first, a missing list leaving nothing.
#include <gtest/gtest.h>

#include "game/script/RYLevelReader.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

// Each test gets its own temporary file, writes a list into it, has a reader load it by path and
// compares levelFiles with the lines expected. TearDown removes the file, even when a test has
// already done so.
struct RYLevelReaderTest : ::testing::Test {
    std::string path;
    void SetUp() override {
        char name[] = "/tmp/cellbreaker-list-XXXXXX";
        // mkstemp fills in the X's in place, so the name must be a writable array and can be
        // copied to path only after this call.
        const int descriptor = mkstemp(name);
        ASSERT_GE(descriptor, 0);
        close(descriptor);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }
    // Opening truncates, so a second write replaces the first. Binary mode keeps "\r\n" as given,
    // and the temporary stream closes at the end of the statement, before any reader opens the
    // file.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

using List = std::vector<std::string>;

} // namespace

TEST_F(RYLevelReaderTest, ReadsWholeLinesAndSkipsBlankOnes) {
    const struct {
        const char* text;
        List levels;
    } cases[] = {
        {"Data\\Levels\\One.txt\nData\\Levels\\Two.txt\n",
         {"Data\\Levels\\One.txt", "Data\\Levels\\Two.txt"}},
        {"a.txt\nb.txt", {"a.txt", "b.txt"}}, // no final line end
        {"a.txt\r\nb.txt\r\n", {"a.txt", "b.txt"}},
        {"\n\na.txt\n \t \nb.txt\n\n", {"a.txt", "b.txt"}},
        {"My Levels/level one.txt  \n", {"My Levels/level one.txt  "}}, // blanks are kept
        {"a, b: c=d\n", {"a, b: c=d"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        // A fresh reader for each case, since readings add up in levelFiles.
        RYLevelReader reader;
        reader.readQuietly(path);
        EXPECT_EQ(reader.levelFiles, c.levels);
    }
}

TEST_F(RYLevelReaderTest, ASecondListIsAppended) {
    RYLevelReader reader;
    write("a.txt\n");
    reader.readQuietly(path);
    write("b.txt\n");
    reader.readQuietly(path);
    EXPECT_EQ(reader.levelFiles, (List{"a.txt", "b.txt"}));
}

TEST_F(RYLevelReaderTest, AMissingListLeavesNoLevelsAndSaysWhich) {
    std::remove(path.c_str());
    std::ostringstream console;
    std::streambuf* saved = std::cout.rdbuf(console.rdbuf());
    RYLevelReader reader;
    reader.readQuietly(path);
    // Restored before console goes out of scope, or std::cout would keep a dangling buffer.
    std::cout.rdbuf(saved);
    EXPECT_TRUE(reader.levelFiles.empty());
    EXPECT_EQ(console.str(), "Could Not Open File: " + path + "\n");
}
