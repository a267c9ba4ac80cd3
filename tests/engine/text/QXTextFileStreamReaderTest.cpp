// The line reader on real files: which lines a subclass receives, the hook
// order and console lines of read and readQuietly, files that cannot be
// read (missing, a directory, a device), and the building blocks used by
// readers that run their own loop.
#include "engine/text/QXTextFileStreamReader.h"

#include "tests/engine/text/TextTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every hook call; readLine keeps the lines it is given.
struct RecordingReader : QXTextFileStreamReader {
    std::vector<std::string> calls;
    std::vector<std::string> lines;

    void beginFile(std::string path) override { calls.push_back("begin " + path); }
    void readLine(std::string line) override {
        calls.push_back("line");
        lines.push_back(line);
    }
    void endFile() override { calls.push_back("end"); }
};

std::vector<std::string> linesOf(const std::string& content) {
    TextTestFiles files;
    RecordingReader reader;
    testing::internal::CaptureStdout();
    reader.readQuietly(files.write("file.txt", content));
    testing::internal::GetCapturedStdout();
    return reader.lines;
}

} // namespace

TEST(QXTextFileStreamReader, DeliversEveryLineWithoutItsLineEnd) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* label;
        std::string content;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"final line feed gives one more, empty line", "a\nb\nc\n", {"a", "b", "c", ""}},
        {"last line without line feed", "a\nb\nc", {"a", "b", "c"}},
        {"empty file", "", {""}},
        {"only a line feed", "\n", {"", ""}},
        {"carriage returns are dropped", "a\r\nb\r\n", {"a", "b", ""}},
        {"only the one before the line feed", "a\r\r\nb\rc", {"a\r", "b\rc"}},
        {"blank lines kept", "a\n\n\nb", {"a", "", "", "b"}},
        {"NUL and high bytes pass through",
         std::string("x\0y\n\xff\xfe", 6),
         {std::string("x\0y", 3), "\xff\xfe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(linesOf(c.content), c.lines);
    }
}

TEST(QXTextFileStreamReader, ReadFramesTheHooksWithTwoConsoleLines) {
    TextTestFiles files;
    const std::string path = files.write("level.txt", "one\ntwo");
    RecordingReader reader;
    testing::internal::CaptureStdout();
    reader.read(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Begin Reading File: " + path + "\nFinish Reading File: " + path + "\n");
    EXPECT_EQ(reader.calls, (std::vector<std::string>{"begin " + path, "line", "line", "end"}));

    // readQuietly: the same hooks, nothing on the console; also through the free function.
    RecordingReader quiet;
    testing::internal::CaptureStdout();
    readQuietly(path, quiet);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(quiet.calls, reader.calls);
}

TEST(QXTextFileStreamReader, BaseHooksEchoToTheConsole) {
    TextTestFiles files;
    const std::string path = files.write("echo.txt", "Bone: Hip\n\tOrientation: (1, 2, 3)");
    QXTextFileStreamReader reader;
    testing::internal::CaptureStdout();
    reader.readQuietly(path);
    reader.print("\t\t");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Bone: Hip\n\tOrientation: (1, 2, 3)\n"
                                                      "Finished Parsing File\n"
                                                      "\t\tText File Stream Reader\n");
}

TEST(QXTextFileStreamReader, UnreadablePathsDeliverNoLinesAndSaySo) {
    TextTestFiles files;
    files.write("sub/inside.txt", "x");
    const std::vector<std::string> paths = {
        files.path("missing.txt"), // does not exist
        files.path("sub"),         // a directory
        "/dev/zero",               // a device that never reaches end of file
        "",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE("'" + path + "'");
        RecordingReader reader;
        testing::internal::CaptureStdout();
        reader.read(path);
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(reader.calls, (std::vector<std::string>{"begin " + path, "end"}));
        EXPECT_EQ(console, "Begin Reading File: " + path + "\nCould Not Open File: " + path +
                               "\nFinish Reading File: " + path + "\n");
        EXPECT_TRUE(reader.isEndOfFile());
        EXPECT_EQ(reader.getLine(), "");
    }
}

TEST(QXTextFileStreamReader, OneReaderReadsFilesInTurnWithBackslashPaths) {
    TextTestFiles files;
    const std::string first = files.write("Data/First.txt", "1\n2");
    const std::string second = files.write("Data/Second.txt", "3");
    RecordingReader reader;
    testing::internal::CaptureStdout();
    reader.readQuietly(TextTestFiles::dataPath(first));
    reader.readQuietly(files.path("Data/none.txt")); // a failure in between changes nothing
    reader.readQuietly(TextTestFiles::dataPath(second));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(reader.lines, (std::vector<std::string>{"1", "2", "3"}));
}

// The level list reader runs its own loop and may take a following line inside readLine.
TEST(QXTextFileStreamReader, BuildingBlocksServeAnOwnLoop) {
    struct PairReader : QXTextFileStreamReader {
        std::vector<std::string> pairs;
        void readLine(std::string line) override {
            if (line == "Level:") pairs.push_back(getLine());
        }
    };
    TextTestFiles files;
    const std::string path = files.write("list.txt", "Level:\nA.txt\nnoise\nLevel:\nB.txt\nLevel:");
    PairReader reader;
    ASSERT_TRUE(reader.open(path));
    int calls = 0;
    while (!reader.isEndOfFile() && ++calls < 100)
        reader.readLine(reader.getLine());
    reader.close();
    EXPECT_EQ(reader.pairs, (std::vector<std::string>{"A.txt", "B.txt", ""}));
    EXPECT_TRUE(reader.isEndOfFile()); // closed: a loop over it ends at once
}
