// The level pack on real files: entries that reach outside the pack are
// refused, adding copies in what lies outside, moving and removing keep the
// order a player would expect, and saving never leaves half a list.
#include <gtest/gtest.h>

#include "game/script/RYLevelPack.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h> // Required for: getpid

namespace fs = std::filesystem;

namespace {

// Each test works in a scratch folder of its own under the system's temporary directory. The
// process id keeps test programs running side by side apart, and the static counter keeps the
// tests of one process apart. The helpers take names relative to that folder.
struct RYLevelPackTest : ::testing::Test {
    fs::path root;
    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("cellbreaker-pack-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // A run that crashed never reached TearDown, and process ids come round again, so a folder
        // of the same name may still hold old files.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure there instead of throwing, so a cleanup
        // that fails does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string at(const std::string& name) const { return (root / name).string(); }
    // Parent folders are made as needed and an existing file is replaced. Binary mode keeps "\r\n"
    // as given, and the temporary stream closes at the end of its statement, so the text is in the
    // file on return.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string read(const std::string& name) const {
        std::ifstream file(root / name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

using List = std::vector<std::string>;

} // namespace

TEST_F(RYLevelPackTest, LoadsSafeListsAndRefusesEntriesThatReachOutside) {
    // "Levels/../../secret.txt" goes one folder down and two up, so it ends one above the pack.
    // "A\One.txt" and "B\One.txt" are different files, but a solution is named after the level's
    // file name alone, so both would want Solutions/One.replay.
    const struct {
        const char* list;
        bool loads;
        // Entries keep their backslashes as written, while carriage returns and blank lines are
        // dropped. One bad entry refuses the whole list: "One.txt" before "..\secret.txt" is not
        // kept either.
        List entries;
        const char* fault; // a part of the one error expected
    } cases[] = {
        {"One.txt\nTwo.txt\n", true, {"One.txt", "Two.txt"}, ""},
        {"Levels\\One.txt\r\n\r\nTwo.txt", true, {"Levels\\One.txt", "Two.txt"}, ""},
        {"", true, {}, ""},
        {"One.txt\n..\\secret.txt\n", false, {}, "reach outside"},
        {"Levels/../../secret.txt\n", false, {}, "reach outside"},
        {"..\n", false, {}, "reach outside"},
        {"/etc/passwd\n", false, {}, "absolute"},
        {"\\etc\\passwd\n", false, {}, "absolute"},
        {"Levels\\\n", false, {}, "a folder"},
        {"A\\One.txt\nB\\One.txt\n", false, {}, "shares the name One"},
        {"..One.txt\nOne..txt\n", true, {"..One.txt", "One..txt"}, ""}, // names, not parents
    };
    for (const auto& c : cases) {
        write("pack/Level List.txt", c.list);
        RYLevelPack pack;
        std::vector<std::string> errors;
        EXPECT_EQ(pack.load(at("pack"), errors), c.loads) << c.list;
        EXPECT_EQ(pack.entries, c.entries) << c.list;
        if (c.loads) {
            EXPECT_TRUE(errors.empty()) << c.list;
        } else {
            // The assertion ends the test when the count is wrong, so errors[0] below is never
            // read from an empty vector.
            ASSERT_EQ(errors.size(), 1u) << c.list;
            EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
        }
    }
}

TEST_F(RYLevelPackTest, ALinkThatLeadsOutsideIsRefusedToo) {
    write("secret.txt", "not a level\n");
    write("pack/Levels/Real.txt", "Level: Real\n");
    fs::create_directories(root / "pack/Levels");
    // By its name this link lies in the pack; only following it shows that the file is outside.
    // The next link also has to be followed, but ends at a level within the pack.
    fs::create_symlink(root / "secret.txt", root / "pack/Secret.txt");
    fs::create_symlink(root / "pack/Levels/Real.txt", root / "pack/Alias.txt");
    write("pack/Level List.txt", "Alias.txt\n");
    RYLevelPack pack;
    std::vector<std::string> errors;
    EXPECT_TRUE(pack.load(at("pack"), errors)); // a link within the pack is fine
    // Alias.txt, just accepted, stays in the list, so the single error expected must come from
    // Secret.txt.
    write("pack/Level List.txt", "Alias.txt\nSecret.txt\n");
    EXPECT_FALSE(pack.load(at("pack"), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Secret.txt\" leads outside the pack through a link"),
              std::string::npos)
        << errors[0];
    std::string error;
    // Adding a file by its path has to follow links just as loading does, or a link refused in the
    // list could come in this way.
    EXPECT_FALSE(pack.add(at("pack/Secret.txt"), error));
    EXPECT_NE(error.find("leads outside the pack through a link"), std::string::npos) << error;
}

TEST_F(RYLevelPackTest, NamesItsLevelsAndSolutionsInsideTheFolder) {
    write("pack/Level List.txt", "First.txt\nLevels\\Second.level.txt\nThird\n");
    write("pack/First.txt", "Level One\n");
    RYLevelPack pack;
    std::vector<std::string> errors;
    // The folder is given with a trailing slash, yet the paths expected below hold no doubled
    // slash. Loading succeeds although two of the three levels do not exist; missingLevels reports
    // those separately.
    ASSERT_TRUE(pack.load(at("pack") + "/", errors));
    // Only the last extension gives way to ".replay", so "Second.level.txt" becomes
    // "Second.level.replay" and "Third" simply gains one. Solutions lie directly in Solutions,
    // without the level's own subfolder. Index 3 is one past the end and gives empty paths.
    const struct {
        size_t index;
        std::string level, solution;
    } cases[] = {
        {0, at("pack/First.txt"), at("pack/Solutions/First.replay")},
        {1, at("pack/Levels/Second.level.txt"), at("pack/Solutions/Second.level.replay")},
        {2, at("pack/Third"), at("pack/Solutions/Third.replay")},
        {3, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pack.levelPath(c.index), c.level);
        EXPECT_EQ(pack.solutionPath(c.index), c.solution);
    }
    EXPECT_EQ(pack.missingLevels(),
              (List{"Levels\\Second.level.txt: no such file", "Third: no such file"}));
}

TEST_F(RYLevelPackTest, LoadNamesWhatIsNoPack) {
    const struct {
        const char* folder;
        const char* fault;
    } cases[] = {
        {"nowhere", "no level list"},
        {"file.txt", "no level list"},
    };
    // A plain file standing where the folder should be gets the same answer as a folder that does
    // not exist.
    write("file.txt", "x\n");
    for (const auto& c : cases) {
        RYLevelPack pack;
        std::vector<std::string> errors;
        EXPECT_FALSE(pack.load(at(c.folder), errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
        EXPECT_TRUE(pack.entries.empty());
    }
}

TEST_F(RYLevelPackTest, CreateMakesAnEmptyPackAndNeverEmptiesOne) {
    // Neither "new" nor "new/pack" exists yet, so create has to make the parent folder as well.
    RYLevelPack pack;
    std::string error;
    ASSERT_TRUE(pack.create(at("new/pack"), error)) << error;
    EXPECT_TRUE(fs::is_directory(root / "new/pack/Solutions"));
    EXPECT_EQ(read("new/pack/Level List.txt"), "");
    // The list is filled behind the pack's back, so a second create that started afresh would be
    // seen to lose "Kept.txt".
    write("new/pack/Level List.txt", "Kept.txt\n");
    RYLevelPack again;
    EXPECT_FALSE(again.create(at("new/pack"), error));
    EXPECT_NE(error.find("already holds a pack"), std::string::npos) << error;
    EXPECT_EQ(read("new/pack/Level List.txt"), "Kept.txt\n");
}

TEST_F(RYLevelPackTest, AddListsFilesInsideAndCopiesFilesFromOutside) {
    RYLevelPack pack;
    std::string error;
    ASSERT_TRUE(pack.create(at("pack"), error));
    // The files are paired by name: Same.txt has equal contents inside and outside the pack,
    // Clash.txt has different ones, and the two Inside.txt files lie in different folders.
    write("pack/Levels/Inside.txt", "inside\n");
    write("elsewhere/Outside.txt", "outside\n");
    write("elsewhere/Same.txt", "same\n");
    write("pack/Same.txt", "same\n");
    write("elsewhere/Clash.txt", "mine\n");
    write("pack/Clash.txt", "theirs\n");
    write("other/Inside.txt", "a second Inside\n");
    write("pack/Solutions/Old.replay", "seed 1\n");
    // The cases share one pack and depend on their order. The first lists Inside, which is why the
    // next two are refused: one is the same file by a roundabout path, the other a different file
    // of the same name.
    const struct {
        std::string file;
        bool added;
        const char* fault;
    } cases[] = {
        {at("pack/Levels/Inside.txt"), true, ""},
        {at("pack/Levels/../Levels/./Inside.txt"), false, "already has a level named Inside"},
        {at("other/Inside.txt"), false, "already has a level named Inside"},
        {at("elsewhere/Outside.txt"), true, ""},
        {at("elsewhere/Same.txt"), true, ""}, // the same file is already there
        {at("elsewhere/Clash.txt"), false, "already holds a different Clash.txt"},
        {at("elsewhere/Missing.txt"), false, "no such level file"},
        {at("pack/Level List.txt"), false, "not a level"},
        {at("pack/Solutions/Old.replay"), false, "not a level"},
        {at("pack"), false, "no such level file"},
    };
    for (const auto& c : cases) {
        // Without this, the message of an earlier refusal could satisfy the check of a later one
        // that left no message.
        error.clear();
        EXPECT_EQ(pack.add(c.file, error), c.added) << c.file << ": " << error;
        if (!c.added) {
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.file << ": " << error;
        }
    }
    // Entries stand in the order they were added. A file already in the pack keeps its subfolder,
    // written with a backslash, while files from outside land at the top.
    EXPECT_EQ(pack.entries, (List{"Levels\\Inside.txt", "Outside.txt", "Same.txt"}));
    EXPECT_EQ(read("pack/Outside.txt"), "outside\n");
    // The file outside is copied, not moved, and the refused Clash.txt below has not overwritten
    // the pack's own.
    EXPECT_EQ(read("elsewhere/Outside.txt"), "outside\n");
    EXPECT_EQ(read("pack/Clash.txt"), "theirs\n");
    // Nothing is listed on disk before save; then a fresh load sees it all.
    EXPECT_EQ(read("pack/Level List.txt"), "");
    ASSERT_TRUE(pack.save(error)) << error;
    RYLevelPack loaded;
    std::vector<std::string> errors;
    ASSERT_TRUE(loaded.load(at("pack"), errors));
    EXPECT_EQ(loaded.entries, pack.entries);
    EXPECT_TRUE(loaded.missingLevels().empty());
}

TEST_F(RYLevelPackTest, MoveAndRemoveKeepTheOrderAndTheFiles) {
    // The target of a move is the index the level has afterwards: "m02" takes A out, leaving B C
    // D, and puts it back at 2, giving B C A D. With four entries the valid indices are 0 to 3, so
    // 4 is refused for either end. In "r0r0r0r0r0" four removals empty the list and the fifth
    // fails.
    const struct {
        const char* edits; // m<from><to> moves, r<index> removes
        List order;
        bool allDone;
    } cases[] = {
        {"m02", {"B", "C", "A", "D"}, true},  {"m30", {"D", "A", "B", "C"}, true},
        {"m11", {"A", "B", "C", "D"}, true},  {"m12m21", {"A", "B", "C", "D"}, true},
        {"r0", {"B", "C", "D"}, true},        {"r3r0", {"B", "C"}, true},
        {"m04", {"A", "B", "C", "D"}, false}, {"m40", {"A", "B", "C", "D"}, false},
        {"r4", {"A", "B", "C", "D"}, false},  {"r0r0r0r0r0", {}, false},
    };
    for (const auto& c : cases) {
        RYLevelPack pack;
        // The fields are set directly and no such folder exists at this point, so both edits must
        // work on the list in memory alone.
        pack.folder = at("pack");
        pack.entries = {"A", "B", "C", "D"};
        bool allDone = true;
        // A move takes three characters and a removal two, which works because every index is a
        // single digit.
        for (const char* edit = c.edits; *edit; edit += *edit == 'm' ? 3 : 2) {
            std::string error;
            const bool done = *edit == 'm' ? pack.move(edit[1] - '0', edit[2] - '0', error)
                                           : pack.remove(edit[1] - '0', error);
            if (!done) {
                EXPECT_NE(error.find("no level at"), std::string::npos) << error;
            }
            // A refused edit does not stop the sequence; it is only remembered, and the order is
            // checked after the last one.
            allDone = allDone && done;
        }
        EXPECT_EQ(pack.entries, c.order) << c.edits;
        EXPECT_EQ(allDone, c.allDone) << c.edits;
    }
    // A removed level's file and solution stay where they were.
    write("pack/Level List.txt", "Gone.txt\n");
    write("pack/Gone.txt", "level\n");
    write("pack/Solutions/Gone.replay", "seed 1\n");
    RYLevelPack pack;
    std::vector<std::string> errors;
    std::string error;
    ASSERT_TRUE(pack.load(at("pack"), errors));
    ASSERT_TRUE(pack.remove(0, error));
    ASSERT_TRUE(pack.save(error));
    EXPECT_EQ(read("pack/Level List.txt"), "");
    EXPECT_TRUE(fs::exists(root / "pack/Gone.txt"));
    EXPECT_TRUE(fs::exists(root / "pack/Solutions/Gone.replay"));
}

TEST_F(RYLevelPackTest, SavingGoesThroughANewFileAndLeavesTheOldOneOnFailure) {
    write("pack/Level List.txt", "Old.txt\n");
    RYLevelPack pack;
    std::vector<std::string> errors;
    std::string error;
    ASSERT_TRUE(pack.load(at("pack"), errors));
    pack.entries = {"New.txt", "Levels\\Two.txt"};
    // A save cut off before its rename leaves a .new beside a whole old list,
    // and the next save replaces that leftover.
    write("pack/Level List.txt.new", "half a li");
    // A second pack reads the folder while the leftover is there, showing that loading looks only
    // at the real list.
    RYLevelPack reader;
    ASSERT_TRUE(reader.load(at("pack"), errors));
    EXPECT_EQ(reader.entries, List{"Old.txt"});
    ASSERT_TRUE(pack.save(error)) << error;
    EXPECT_EQ(read("pack/Level List.txt"), "New.txt\nLevels\\Two.txt\n");
    EXPECT_FALSE(fs::exists(root / "pack/Level List.txt.new"));
    // Index 1 is "Levels\Two.txt", so the solution goes to Solutions/Two.replay. The test never
    // makes that folder itself. Index 2 below is one past the end and is refused.
    ASSERT_TRUE(pack.writeSolution(1, "seed 2\n", error)) << error;
    EXPECT_EQ(read("pack/Solutions/Two.replay"), "seed 2\n");
    EXPECT_FALSE(pack.writeSolution(2, "seed 3\n", error));

    // A link planted where the new list is written is replaced, not
    // written through.
    write("victim.txt", "keep me\n");
    fs::create_symlink(root / "victim.txt", root / "pack/Level List.txt.new");
    ASSERT_TRUE(pack.save(error)) << error;
    EXPECT_EQ(read("victim.txt"), "keep me\n");
    EXPECT_EQ(read("pack/Level List.txt"), "New.txt\nLevels\\Two.txt\n");
    // Renaming moves a link itself, not its target, so a list written through the link would have
    // left the list as a link to victim.txt.
    EXPECT_FALSE(fs::is_symlink(root / "pack/Level List.txt"));

    // A save that cannot write its new file (here a folder stands in its
    // way) fails, saying so, and the old list is whole.
    fs::create_directories(root / "pack/Level List.txt.new/blocked");
    pack.entries = {"Other.txt"};
    EXPECT_FALSE(pack.save(error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(read("pack/Level List.txt"), "New.txt\nLevels\\Two.txt\n");
}
