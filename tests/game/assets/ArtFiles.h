// Checks that the asset files the game loads are in the run directory, where
// the build's generators put them.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace cellbreaker::test {

inline std::string hostDataPath(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

inline bool artFileExists(const std::string& dataPath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(hostDataPath(dataPath), ignored);
}

// A missing file fails the calling test.
inline bool requireArtFile(const std::string& dataPath) {
    const bool present = artFileExists(dataPath);
    EXPECT_TRUE(present) << "missing from the run directory: " << dataPath;
    return present;
}

} // namespace cellbreaker::test
