// Checks that the asset files of the run directory are there. ART-PENDING:
// the character, sound and music files are still being made, so for those
// families a missing file is listed ("[ ART PENDING ] ...") instead of
// failing. Once they land, set CELLBREAKER_STRICT_ART=1 in the environment
// or flip strictPendingArt below to make every check strict.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace cellbreaker::test {

constexpr bool strictPendingArt = false; // ART-PENDING: make true once the art has landed

inline std::string hostDataPath(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

inline bool artFileExists(const std::string& dataPath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(hostDataPath(dataPath), ignored);
}

// A file of a family that is already in the tree: missing fails the test.
inline bool requireArtFile(const std::string& dataPath) {
    const bool present = artFileExists(dataPath);
    EXPECT_TRUE(present) << "missing from the run directory: " << dataPath;
    return present;
}

// A file of a family still being made (ART-PENDING): missing is listed, and
// fails only in strict mode. Returns whether the file is there.
inline bool pendingArtFile(const std::string& dataPath) {
    if (artFileExists(dataPath)) return true;
    const char* strict = std::getenv("CELLBREAKER_STRICT_ART");
    if (strictPendingArt || (strict != nullptr && std::string(strict) == "1"))
        ADD_FAILURE() << "missing from the run directory: " << dataPath;
    else
        std::cout << "[ ART PENDING ] not in the run directory yet: " << dataPath << std::endl;
    return false;
}

} // namespace cellbreaker::test
