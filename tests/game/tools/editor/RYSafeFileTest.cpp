// Saving never loses work: the new text replaces the old file whole, a save
// killed between writing and renaming leaves the old file as it was, and a
// save that cannot write says why and touches nothing.
#include "game/tools/editor/RYSafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/ScratchFiles.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t filesIn(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

// The scratch folder as a path of this machine (the scratch files answer data paths).
fs::path hostFolderOf(const cellbreaker::test::ScratchFiles& scratch) {
    std::string path = scratch.pathOf("x");
    for (char& c : path)
        if (c == '\\') c = '/';
    return fs::absolute(path).lexically_normal().parent_path();
}

struct SafeFile : testing::Test {
    cellbreaker::test::ScratchFiles scratch;
    fs::path folder = hostFolderOf(scratch);
    fs::path level = folder / "level.txt";
};

TEST_F(SafeFile, ReplacesTheOldFileAndKeepsItsPermissions) {
    std::ofstream(level) << "old text\n";
    chmod(level.c_str(), 0640);
    std::string why;
    ASSERT_TRUE(writeFileSafely(level.string(), "new text\n", why)) << why;
    EXPECT_EQ(contentOf(level), "new text\n");
    EXPECT_EQ(fs::status(level).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesIn(folder), 1u) << "no work file is left beside it";
}

TEST_F(SafeFile, AProcessKilledBeforeTheRenameLeavesTheOldFileWhole) {
    std::ofstream(level) << "the last saved level\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string why;
        writeFileSafely(level.string(), std::string(100000, 'x'), why, [] { _exit(9); });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the save was stopped between write and rename";
    EXPECT_EQ(contentOf(level), "the last saved level\n");
}

TEST_F(SafeFile, AFailedWriteSaysWhyAndTouchesNothing) {
    std::string why;
    EXPECT_FALSE(writeFileSafely((folder / "no such folder" / "level.txt").string(), "text", why));
    EXPECT_NE(why.find("no such folder"), std::string::npos) << why;
    // A folder where the file should be: the rename fails, the folder stays.
    fs::create_directory(level);
    why.clear();
    EXPECT_FALSE(writeFileSafely(level.string(), "text", why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(fs::is_directory(level));
    EXPECT_EQ(filesIn(folder), 1u) << "the work file is removed again";
}

} // namespace
