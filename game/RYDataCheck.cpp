// The start-up data check; see RYDataCheck.h. The file lists come from the
// loaders' own tables, so the check cannot drift from what the game opens.
// Only top-level files are listed: what a model, character or level file
// names in turn is reported by its reader when it is read.
#include "game/RYDataCheck.h"

#include <filesystem> // Required for: is_regular_file, current_path
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <system_error>

#include "engine/render/QXLibrary.h"
#include "engine/text/QXHostPath.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/render/RYLevelPrograms.h"
#include "game/script/RYLevelReader.h"

namespace {

// The library root and level list as the bootstrap and the level scene name them.
const char* const libraryRoot = "QXLibrary";
const char* const levelListFile = "Data/Level List.txt";
const char* const menuImageFolder = "Data\\Status\\Main_menu\\";

// The sound table as loadSoundTable fills it, leaving SoundFiles as it was:
// the check runs before the bootstrap's sound step and must not do its work.
std::map<int32_t, std::string> soundTable() {
    std::map<int32_t, std::string> saved;
    saved.swap(SoundFiles);
    loadSoundTable();
    std::map<int32_t, std::string> table;
    table.swap(SoundFiles);
    SoundFiles.swap(saved);
    return table;
}

bool isReadableFile(const std::string& dataPath) {
    const std::string path = toHostPath(dataPath);
    std::error_code error; // a path that cannot even be queried counts as missing
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).is_open();
}

std::string workingDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::string("(unknown)") : directory.string();
}

} // namespace

std::vector<std::string> requiredDataFiles() {
    std::vector<std::string> files;
    std::set<std::string> listed;
    auto add = [&](const std::string& path) {
        if (!path.empty() && listed.insert(path).second) files.push_back(path);
    };

    for (const std::string& path : libraryFiles(libraryRoot))
        add(path);
    for (const std::string& path : assetFiles())
        add(path);
    for (const std::string& path : levelProgramFiles())
        add(path);
    for (const std::string& path : characterFiles())
        add(path);
    for (const auto& entry : soundTable())
        add(entry.second);
#ifndef __EMSCRIPTEN__
    // The browser's page fetches the music after the start screen shows; a
    // track not there yet is skipped until it arrives.
    for (int32_t track = 0; track < musicTrackCount; ++track)
        add(musicTrackFile(track));
#endif

    add(levelListFile);
    RYLevelReader levelList; // a missing list simply names no levels
    levelList.readQuietly(levelListFile);
    for (const std::string& level : levelList.levelFiles)
        add(level);
    return files;
}

bool isEssentialDataFile(const std::string& dataPath) {
    const std::string path = toHostPath(dataPath);
    auto endsWith = [&](const std::string& end) {
        return path.size() >= end.size() &&
               path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    // Without shaders nothing is drawn, without the menu images the menus
    // are black, and without the list there is no level to start.
    return endsWith(".vs") || endsWith(".fs") || path.rfind(toHostPath(menuImageFolder), 0) == 0 ||
           path == toHostPath(levelListFile);
}

RYDataCheckResult checkDataFiles(std::ostream& out) {
    RYDataCheckResult result;
    std::string directory; // looked up once, and only when there is something to say
    for (const std::string& path : requiredDataFiles()) {
        if (isReadableFile(path)) continue;
        if (result.missing == 0) directory = workingDirectory();
        result.missing += 1;
        if (isEssentialDataFile(path)) result.missingEssential += 1;
        out << "MISSING DATA FILE: " << toHostPath(path) << " (working directory: " << directory
            << ")" << std::endl;
    }
    if (!result.canStart())
        out << result.missing << (result.missing == 1 ? " data file" : " data files")
            << " missing under " << directory << "; is this the game's data directory?"
            << std::endl;
    return result;
}
