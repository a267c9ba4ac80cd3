// The writer rewrites existing files only; a missing file is a hard stop
// before any hook runs (only tools write files, never the game).
#include "engine/text/QXTextFileStreamWriter.h"

#include "engine/text/QXFileSystem.h"
#include "tests/engine/text/TextTestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes the entries one per line; beginFile leaves a marker file beside the target.
struct ListWriter : QXTextFileStreamWriter {
    std::vector<std::string> entries;
    int index = 0;
    std::vector<std::string> calls;
    std::string marker;

    void beginFile(std::string path) override {
        calls.push_back("begin " + path);
        index = 0;
        if (!marker.empty()) std::ofstream(marker) << "began";
    }
    void writeLine() override {
        calls.push_back("line");
        outputStream << entries[index++] << "\n";
    }
    void endFile() override { calls.push_back("end"); }
    int nextLine() override { return static_cast<int>(entries.size()) - index - 1; }
};

} // namespace

TEST(QXTextFileStreamWriter, RewritesAnExistingFile) {
    TextTestFiles files;
    const std::string path =
        files.write("Stance.qxc", "old content that is longer\nthan the new\n");
    ListWriter writer;
    writer.entries = {"Bone: Hip", "\tOrientation: (0, 90, 0)"};
    writer.write(TextTestFiles::dataPath(path));
    EXPECT_EQ(files.read("Stance.qxc"), "Bone: Hip\n\tOrientation: (0, 90, 0)\n");
    EXPECT_EQ(writer.calls, (std::vector<std::string>{"begin " + TextTestFiles::dataPath(path),
                                                      "line", "line", "end"}));

    // Used again for a second file, and with nothing to write: the file is emptied.
    writer.entries.clear();
    writer.calls.clear();
    writer.write(path);
    EXPECT_EQ(files.read("Stance.qxc"), "");
    EXPECT_EQ(writer.calls, (std::vector<std::string>{"begin " + path, "end"}));
}

TEST(QXTextFileStreamWriter, BaseWritesNothing) {
    TextTestFiles files;
    const std::string path = files.write("keep.txt", "x");
    QXTextFileStreamWriter writer;
    EXPECT_LT(writer.nextLine(), 0);
    writer.write(path);
    EXPECT_EQ(files.read("keep.txt"), "");
}

TEST(QXTextFileStreamWriter, UnopenablePathIsReportedAndWritesNothing) {
    TextTestFiles files;
    files.write("dir/x.txt", "x");
    ListWriter writer;
    writer.entries = {"a"};
    testing::internal::CaptureStdout();
    writer.write(files.path("dir"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could Not Open File For Writing: " + files.path("dir") + "\n");
    EXPECT_EQ(writer.calls,
              (std::vector<std::string>{"begin " + files.path("dir"), "line", "end"}));
}

TEST(QXTextFileStreamWriterDeathTest, MissingFileStopsTheProgramBeforeAnyHook) {
    // The default ("fast", forking) death-test style: the child shares this test's directory.
    TextTestFiles files;
    const std::string missing = files.path("Walk_Stance_0.qxc");
    const std::string console = files.path("console.txt");
    ListWriter writer;
    writer.entries = {"Bone: Hip"};
    writer.marker = files.path("began");
    EXPECT_EXIT(
        {
            // The message goes to standard output; keep it where the test can read it.
            if (!std::freopen(console.c_str(), "w", stdout)) std::_Exit(2);
            writer.write(missing);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(files.read("console.txt"), "File \"" + missing + "\" does not exist. EXITING.\n");
    EXPECT_FALSE(fileExists(missing));
    EXPECT_FALSE(fileExists(writer.marker));
}

TEST(QXFileSystem, FileExistsAsTheFileSystemReportsIt) {
    TextTestFiles files;
    const std::string file = files.write("Data/Level 1.txt", "");
    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(fileExists(TextTestFiles::dataPath(file)));
    EXPECT_TRUE(fileExists(files.path("Data")));
    EXPECT_FALSE(fileExists(files.path("Data/Level 2.txt")));
    EXPECT_FALSE(fileExists(""));
}
