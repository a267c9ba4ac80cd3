// One de-duplicated model vertex as the loader builds it: what a face corner
// names, with defaults for the fields the corner leaves out. Only x, y, z of
// the position and normal and x, y of the texture coordinate reach GL.
#pragma once

#include <string>

#include "engine/math/QXVec4.h"

struct QXOBJVertexData {
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 normal{0.0f, 0.0f, 1.0f, 1.0f};
    QXVec4 textureCoordinate{0.0f, 0.0f, 0.0f, 1.0f};

    // "OBJ Vertex Data", then "\tVertex", "\tNormal", "\tTexture", each
    // followed by its vector two tabs deeper.
    void print(const std::string& prefix) const;
};
