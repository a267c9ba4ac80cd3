// Reads the materials of one MTL file, in file order. Each "newmtl" starts a
// material with the defaults; the colour, shininess, transparency and
// texture-name keywords fill the current one. Keywords before the first
// "newmtl" have no material to go to and are skipped (and counted).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/QXOBJMaterialProperty.h"
#include "engine/text/QXTextFileStreamReader.h"

struct QXMTLReader : QXTextFileStreamReader {
    std::vector<QXOBJMaterialProperty> materials;
    int32_t currentMaterial = -1; // index into materials; -1 before the first "newmtl"
    int32_t skippedLines = 0;     // material keywords that came before any "newmtl"

    QXMTLReader() = default;

    const std::vector<QXOBJMaterialProperty>& getMaterials() const { return materials; }

    void readLine(std::string line) override;
    // prefix + "MTL Reader", then every material one tab deeper.
    void print(std::string prefix) override;
};
