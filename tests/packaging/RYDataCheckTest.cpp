// The start-up data check: in the run directory nothing is missing; started
// elsewhere, every file the game will load is named once, with the working
// directory, in loading order; a directory in a file's place or a level the
// list names but that is not there counts as missing. Each case runs in a
// folder of its own and returns to the run directory afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/QXHostPath.h"
#include "game/RYDataCheck.h"
#include "game/assets/RYAssets.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::string missingLine(const std::string& dataPath, const fs::path& directory) {
    return "MISSING DATA FILE: " + toHostPath(dataPath) +
           " (working directory: " + directory.string() + ")";
}

std::string summaryLine(const std::string& count, const fs::path& directory) {
    return count + " missing under " + directory.string() + "; is this the game's data directory?";
}

void writeFile(const fs::path& path, const std::string& text = std::string()) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

struct DataCheck : ::testing::Test {
    fs::path runDirectory = fs::current_path();
    fs::path scratch;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cellbreaker-datacheck.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
    }
    void TearDown() override {
        fs::current_path(runDirectory);
        fs::remove_all(scratch);
    }

    // Every file the game needs, as an empty file under scratch, which
    // becomes the working directory. The level list is left to the case.
    void fillScratchWithEmptyFiles() {
        const std::vector<std::string> required = requiredDataFiles(); // from the run directory
        for (const std::string& file : required)
            if (file != "Data/Level List.txt") writeFile(scratch / toHostPath(file));
        fs::current_path(scratch);
    }
};

TEST_F(DataCheck, RunDirectoryHasEveryFileTheGameLoads) {
    std::ostringstream out;
    EXPECT_TRUE(checkDataFiles(out).complete());
    EXPECT_EQ(out.str(), "");
}

TEST_F(DataCheck, ListTakesEveryLoaderTableOnceInLoadingOrder) {
    const std::vector<std::string> files = requiredDataFiles();
    ASSERT_FALSE(files.empty());
    // The first file the game opens is the library's first shader.
    EXPECT_EQ(files.front(), "QXLibrary\\GLSL\\qx_horizontal_gaussian_blur.vs");

    // One file from each table, in the order the bootstrap and the scene's
    // load reach them; the first level is the list's first entry.
    std::ifstream list("Data/Level List.txt");
    std::string firstLevel;
    std::getline(list, firstLevel);
    if (!firstLevel.empty() && firstLevel.back() == '\r') firstLevel.pop_back();
    const std::vector<std::string> expectedInOrder = {
        "QXLibrary\\GLSL\\qx_screen_render.fs",
        "QXLibrary\\Models\\qx_object_marker.obj",
        "Data\\Block\\Models\\DefaultTile.obj",
        "Data\\Text\\HelpSymbol.obj",
        "Data\\Status\\Hud.png",
        "Data\\Status\\Health\\three fourths heart.png",
        "Data\\Status\\Main_menu\\volume_controls.png",
        "Data\\Text\\ammo.png",
        "Data\\Character\\MainCharacter\\MainCharacter.ryc",
        "Data\\Character\\FinalBoss\\Choreography\\FinalBossChoreography.qxa",
        "Data\\Sounds\\Test\\sound.wav",
        "Data\\Sounds\\Colossus\\ColossusDeath.wav",
        "data/music/KT_Open_My_Eyes.wav",
        "data/music/The_rise_of__.wav",
        "Data/Level List.txt",
        firstLevel,
    };
    auto from = files.begin();
    for (const std::string& expected : expectedInOrder) {
        auto found = std::find(from, files.end(), expected);
        EXPECT_NE(found, files.end()) << expected << " missing or out of order";
        if (found != files.end()) from = found;
    }

    // Files that several slots or sound numbers share are listed once.
    const std::set<std::string> distinct(files.begin(), files.end());
    EXPECT_EQ(distinct.size(), files.size());
}

TEST_F(DataCheck, ListingLeavesTheSoundTableAsItWas) {
    SoundFiles = {{7, "Data\\Sounds\\Mine.wav"}};
    requiredDataFiles();
    EXPECT_EQ(SoundFiles, (std::map<int32_t, std::string>{{7, "Data\\Sounds\\Mine.wav"}}));
    SoundFiles.clear();
}

TEST_F(DataCheck, StartedElsewhereNamesEveryFileWithTheWorkingDirectory) {
    fs::current_path(scratch);
    const std::vector<std::string> required = requiredDataFiles(); // no list here, so no levels
    std::ostringstream out;
    const RYDataCheckResult result = checkDataFiles(out);
    EXPECT_EQ(result.missing, static_cast<int>(required.size()));
    EXPECT_FALSE(result.canStart());

    // The list, then the one line that says what it most likely means.
    const std::vector<std::string> printed = lines(out.str());
    ASSERT_EQ(printed.size(), required.size() + 1);
    for (std::size_t i = 0; i < required.size(); ++i)
        EXPECT_EQ(printed[i], missingLine(required[i], fs::current_path()));
    EXPECT_EQ(printed.back(),
              summaryLine(std::to_string(required.size()) + " data files", fs::current_path()));
}

TEST_F(DataCheck, OnlyShadersMenuImagesAndTheLevelListAreEssential) {
    const struct {
        const char* path;
        bool essential;
    } cases[] = {
        {"QXLibrary\\GLSL\\qx_default_render.vs", true},
        {"QXLibrary\\GLSL\\qx_screen_render.fs", true},
        {"Data\\Status\\Main_menu\\MenuStart.png", true},
        {"Data/Level List.txt", true},
        {"QXLibrary\\Models\\qx_cube_background.obj", false},
        {"Data\\Sounds\\Block\\Exit.wav", false},
        {"data/music/Piano.wav", false},
        {"Data\\Text\\goal.png", false},
        {"Data\\Status\\Hud.png", false},
        {"Data\\Levels\\Level01.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isEssentialDataFile(c.path), c.essential) << c.path;
}

TEST_F(DataCheck, NamesOnlyWhatIsMissingIncludingLevelsAndDirectoriesInAFilesPlace) {
    fillScratchWithEmptyFiles();
    // Blank and blank-only lines name no level; the others are levels to find.
    writeFile(scratch / "Data/Level List.txt",
              "Data\\Levels\\First.txt\n\n   \nData\\Levels\\Gone.txt\nData\\Levels\\Last.txt\n");
    writeFile(scratch / "Data/Levels/First.txt");
    writeFile(scratch / "Data/Levels/Last.txt");
    fs::remove(scratch / "Data/Sounds/Block/Exit.wav");
    fs::remove(scratch / "Data/Status/Hud.png");
    fs::create_directory(scratch / "Data/Status/Hud.png");

    std::ostringstream out;
    const RYDataCheckResult result = checkDataFiles(out);
    EXPECT_EQ(result.missing, 3);
    EXPECT_TRUE(result.canStart()); // a sound, a HUD image, a level: the game goes on
    const std::vector<std::string> expected = {
        missingLine("Data\\Status\\Hud.png", scratch),
        missingLine("Data\\Sounds\\Block\\Exit.wav", scratch),
        missingLine("Data\\Levels\\Gone.txt", scratch),
    };
    EXPECT_EQ(lines(out.str()), expected);

    // Once they are there, the check is silent.
    fs::remove(scratch / "Data/Status/Hud.png");
    writeFile(scratch / "Data/Status/Hud.png");
    writeFile(scratch / "Data/Sounds/Block/Exit.wav");
    writeFile(scratch / "Data/Levels/Gone.txt");
    std::ostringstream again;
    EXPECT_TRUE(checkDataFiles(again).complete());
    EXPECT_EQ(again.str(), "");
}

TEST_F(DataCheck, AMissingLevelListIsNamedAndListsNoLevels) {
    fillScratchWithEmptyFiles();
    std::ostringstream out;
    EXPECT_FALSE(checkDataFiles(out).canStart());
    EXPECT_EQ(lines(out.str()),
              (std::vector<std::string>{missingLine("Data/Level List.txt", scratch),
                                        summaryLine("1 data file", scratch)}));
}

} // namespace
