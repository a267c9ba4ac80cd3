// Fuzzes the OBJ reader (parsing only, no GL). The input is an OBJ file,
// optionally followed by a line "%%MTL%%" and the text of "model.mtl", which
// is written beside it so that "mtllib model.mtl" reads fuzzed materials.
// Afterwards every index must name a vertex made, and the dump must run.
#include "engine/model/QXOBJData.h"

#include <cstdint>
#include <cstdio>  // Required for: freopen()
#include <cstdlib> // Required for: atexit()
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h> // Required for: getpid()
#include <vector>

namespace {

struct Scratch {
    std::filesystem::path folder;
    std::string folderDataPath; // relative to the working directory, with backslashes

    Scratch() {
        std::freopen("/dev/null", "w", stdout);
        folder = std::filesystem::temp_directory_path() /
                 ("cellbreaker-fuzz-obj-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        folderDataPath =
            std::filesystem::relative(folder, std::filesystem::current_path()).generic_string();
        for (char& c : folderDataPath)
            if (c == '/') c = '\\';
    }

    static Scratch& instance() {
        static Scratch* scratch = [] {
            Scratch* made = new Scratch();
            std::atexit([] { std::filesystem::remove_all(instance().folder); });
            return made;
        }();
        return *scratch;
    }

    std::string write(const std::string& name, std::string_view content) const {
        std::ofstream(folder / name, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        return folderDataPath + "\\" + name;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& scratch = Scratch::instance();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view materials;
    const size_t marker = input.find("\n%%MTL%%\n");
    if (marker != std::string_view::npos) {
        materials = input.substr(marker + 9);
        input = input.substr(0, marker + 1);
    }
    scratch.write("model.mtl", materials);
    const std::string path = scratch.write("model.obj", input);

    QXOBJData model;
    model.parse(path);
    const QXOBJClientVertexDataSet& set = model.dataSet;
    if (set.vertices.size() != static_cast<size_t>(set.vertexCount) ||
        set.blocks.size() != static_cast<size_t>(set.blockCount) ||
        set.cornerMap.size() != set.vertices.size())
        __builtin_trap();
    for (const QXOBJVertexBlock& block : set.blocks) {
        if (block.drawIndexCount != static_cast<int32_t>(block.indices.size())) __builtin_trap();
        for (int32_t i = 0; i < block.drawIndexCount; ++i)
            if (block.drawIndices[i] >= static_cast<uint32_t>(set.vertexCount)) __builtin_trap();
    }
    std::vector<float> positions, normals, textures;
    set.packAttributes(positions, normals, textures);
    if (positions.size() != set.vertices.size() * 3 || textures.size() != set.vertices.size() * 2)
        __builtin_trap();
    model.print("");
    return 0;
}
