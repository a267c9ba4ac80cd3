// Fuzzes the OBJ reader (parsing only, no GL). The input is an OBJ file,
// optionally followed by a line "%%MTL%%" and the text of "model.mtl", which
// is written beside it so that "mtllib model.mtl" reads fuzzed materials.
// Afterwards every index must name a vertex made, and the dump must run.
#include "engine/model/QXOBJData.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdio> // Required for: freopen()
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Scratch {
    std::string folderDataPath; // relative to the working directory, with backslashes

    Scratch() {
        std::freopen("/dev/null", "w", stdout);
        folderDataPath = cellbreaker::test::dataPathOf(fuzz_scratch::folder());
    }

    static const Scratch& instance() {
        static const Scratch* scratch = new Scratch();
        return *scratch;
    }

    std::string write(const std::string& name, std::string_view content) const {
        fuzz_scratch::write(fuzz_scratch::folder() / name, content.data(), content.size());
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
