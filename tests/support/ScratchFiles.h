// Test files named as the game names its own: each test writes into a fresh
// temporary folder (removed with the object) and gets back a data path
// (backslashes, relative to the working directory), so that the files one
// file names resolve against its folder exactly as in the game.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h> // Required for: getpid()

namespace cellbreaker::test {

inline std::string dataPathOf(const std::filesystem::path& path) {
    std::string relative =
        std::filesystem::relative(path, std::filesystem::current_path()).generic_string();
    for (char& c : relative)
        if (c == '/') c = '\\';
    return relative;
}

class ScratchFiles {
public:
    ScratchFiles() {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("cellbreaker-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
    }
    ~ScratchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    // Writes content byte for byte and returns the file's data path.
    std::string write(const std::string& name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return dataPathOf(folder / name);
    }
    std::string pathOf(const std::string& name) const { return dataPathOf(folder / name); }

private:
    std::filesystem::path folder;
};

} // namespace cellbreaker::test
