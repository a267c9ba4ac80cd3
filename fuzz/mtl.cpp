// Fuzzes the MTL reader: the input is written to a scratch file and read.
// Every material keyword must land on a material made by "newmtl" or be
// counted as skipped, and the dump must run.
#include "engine/model/QXMTLReader.h"

#include <cstdint>
#include <cstdio>  // Required for: freopen()
#include <cstdlib> // Required for: atexit()
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h> // Required for: getpid()

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path* file = [] {
        std::freopen("/dev/null", "w", stdout);
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("cellbreaker-fuzz-mtl-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::atexit([] { std::filesystem::remove_all(scratchFile().parent_path()); });
        return new std::filesystem::path(folder / "input.mtl");
    }();
    return *file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& file = scratchFile();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    QXMTLReader reader;
    // An absolute host path has no backslashes, so it passes through unchanged.
    reader.read(file.string());
    if (reader.currentMaterial >= static_cast<int32_t>(reader.materials.size()) ||
        (reader.materials.empty() && reader.currentMaterial != -1))
        __builtin_trap();
    reader.print("");
    return 0;
}
