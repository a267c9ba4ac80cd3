// Scratch files for the text-file tests: a fresh directory under /tmp per
// test, removed with everything in it when the test ends. Paths handed out
// are host paths; dataPath gives the same path with backslashes, as data
// files write them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct TextTestFiles {
    std::string directory;

    TextTestFiles() {
        char pattern[] = "/tmp/cellbreaker-text-XXXXXX";
        const char* made = mkdtemp(pattern);
        directory = made ? made : "";
    }
    ~TextTestFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    TextTestFiles(const TextTestFiles&) = delete;
    TextTestFiles& operator=(const TextTestFiles&) = delete;

    std::string path(const std::string& name) const { return directory + "/" + name; }

    // Writes content byte for byte (binary, so "\r\n" and NUL stay as given).
    std::string write(const std::string& name, const std::string& content) const {
        const std::string file = path(name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
        return file;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::string dataPath(std::string hostPath) {
        std::replace(hostPath.begin(), hostPath.end(), '/', '\\');
        return hostPath;
    }
};
