// One face corner of an OBJ "f" line: zero-based indices into the model's
// position, texture-coordinate and normal lists, -1 where the corner leaves
// the field out. Two corners with equal triples share one vertex.
#pragma once

#include <cstdint>

struct QXOBJVertexIndices {
    int32_t position = -1;
    int32_t texture = -1;
    int32_t normal = -1;

    bool operator==(const QXOBJVertexIndices& other) const {
        return position == other.position && texture == other.texture && normal == other.normal;
    }
    // Lexicographic, position first.
    bool operator<(const QXOBJVertexIndices& other) const {
        if (position != other.position) return position < other.position;
        if (texture != other.texture) return texture < other.texture;
        return normal < other.normal;
    }
};
