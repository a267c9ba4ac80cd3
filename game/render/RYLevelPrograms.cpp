// The level pass's own programs; see RYLevelPrograms.h. A missing or broken
// shader file leaves a program that failed to link: its locations stay -1
// and what it draws is nothing, as for the library's programs.
#include "game/render/RYLevelPrograms.h"

#include "engine/render/QXProgram.h"

namespace {

const char* const shaderFolder = "Data\\Shaders\\";
const char* const skyBase = "ry_sky";
const char* const silhouetteBase = "ry_silhouette";
const char* const beaconBase = "ry_beacon";

QXProgram* build(const char* base) {
    const std::string path = std::string(shaderFolder) + base;
    auto* program = new QXProgram;
    program->addVertexShader(path + ".vs");
    program->addFragmentShader(path + ".fs");
    program->link();
    program->bindNames();
    return program;
}

} // namespace

QXProgram* skyProgram() {
    static QXProgram* program = build(skyBase);
    return program;
}

QXProgram* silhouetteProgram() {
    static QXProgram* program = build(silhouetteBase);
    return program;
}

QXProgram* beaconProgram() {
    static QXProgram* program = build(beaconBase);
    return program;
}

std::vector<std::string> levelProgramFiles() {
    std::vector<std::string> files;
    for (const char* base : {skyBase, silhouetteBase, beaconBase}) {
        files.push_back(std::string(shaderFolder) + base + ".vs");
        files.push_back(std::string(shaderFolder) + base + ".fs");
    }
    return files;
}
