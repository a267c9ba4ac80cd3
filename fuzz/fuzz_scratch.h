// Scratch files for the fuzz targets whose readers take a path. They live in
// memory (/dev/shm) where the machine has it: on ext4, rewriting a truncated
// file forces it out to the disk when it is closed, which costs milliseconds
// per input and made those targets a hundred times slower. Each process gets
// its own folder, removed at exit, so parallel workers never share a file;
// readers are given its files as data paths (cellbreaker::test::dataPathOf).
#pragma once

#include "tests/support/ScratchFiles.h" // Required for: dataPathOf()

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib> // Required for: atexit(), abort()
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h> // Required for: getpid()

namespace fuzz_scratch {

// This process's scratch folder, made on first use.
inline const std::filesystem::path& folder() {
    static const std::filesystem::path* made = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error) || access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        auto* path =
            new std::filesystem::path(base / ("cellbreaker-fuzz-" + std::to_string(getpid())));
        std::filesystem::remove_all(*path, error);
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return path;
    }();
    return *made;
}

// Replaces the file's contents with the bytes given.
inline void write(const std::filesystem::path& file, const void* data, size_t size) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

} // namespace fuzz_scratch
