// Fuzzes the MTL reader: the input is written to a scratch file and read.
// Every material keyword must land on a material made by "newmtl" or be
// counted as skipped, and the dump must run.
#include "engine/model/QXMTLReader.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdio> // Required for: freopen()
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path* file = [] {
        std::freopen("/dev/null", "w", stdout);
        return new std::filesystem::path(fuzz_scratch::folder() / "input.mtl");
    }();
    return *file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& file = scratchFile();
    fuzz_scratch::write(file, data, size);
    QXMTLReader reader;
    // An absolute host path has no backslashes, so it passes through unchanged.
    reader.read(file.string());
    if (reader.currentMaterial >= static_cast<int32_t>(reader.materials.size()) ||
        (reader.materials.empty() && reader.currentMaterial != -1))
        __builtin_trap();
    reader.print("");
    return 0;
}
