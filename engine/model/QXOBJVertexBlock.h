// The triangles of one material: a copy of the material and the vertex
// indices of its face corners, three per triangle. finish() copies the list
// into the plain array that glDrawElements reads from client memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/QXOBJMaterialProperty.h"

struct QXOBJVertexBlock {
    QXOBJMaterialProperty material;
    std::vector<int32_t> indices;            // grows while the model is read
    std::unique_ptr<uint32_t[]> drawIndices; // copy of indices made by finish(), as GL reads them
    int32_t drawIndexCount = 0;

    QXOBJVertexBlock() = default;
    explicit QXOBJVertexBlock(const QXOBJMaterialProperty& material) : material(material) {}

    void finish(); // (re)makes drawIndices from indices

    // "OBJ Vertex Block", the material, then "\tVertex Draw Indices: " and one
    // index per line.
    void print(const std::string& prefix) const;
};
