// Where the enemy tests' small figures lie (tests/game/enemies/fixtures), as
// the game names its data files: backslashes, relative to the working
// folder. Shared by the enemy tests and the contact fuzz target; the
// includer defines CELLBREAKER_SOURCE_DIR.
#pragma once

#include <filesystem>
#include <string>

namespace enemy_test {

// A file of the test figure in fixtures/<figure>.
inline std::string figurePath(const std::string& figure, const std::string& relative) {
    std::string path = std::filesystem::relative(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                                                     "tests/game/enemies/fixtures" / figure,
                                                 std::filesystem::current_path())
                           .generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path + "\\" + relative;
}

} // namespace enemy_test
