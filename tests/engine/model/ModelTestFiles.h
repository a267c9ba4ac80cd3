// Scratch files for the model tests: each test writes its OBJ and MTL text
// into a fresh temporary folder and names it by a data path (backslashes,
// relative to the working directory), as the game's own files are named, so
// that "mtllib" resolves against the model's folder exactly as in the game.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h> // Required for: getpid()

namespace cellbreaker::model_test {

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
        folder =
            std::filesystem::temp_directory_path() /
            ("cellbreaker-model-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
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

} // namespace cellbreaker::model_test
