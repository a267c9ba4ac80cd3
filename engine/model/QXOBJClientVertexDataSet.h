// Everything a model keeps on the client side: the vertex library of the
// "v", "vn" and "vt" lines, the de-duplicated vertices (one per distinct face
// corner, in order of first use) and one block of indices per material, in
// MTL order. Faces go to the block chosen by the last "usemtl". Nothing here
// touches GL, so a model can be parsed and inspected without a context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/QXVec4.h"
#include "engine/model/QXOBJCornerMap.h"
#include "engine/model/QXOBJMaterialProperty.h"
#include "engine/model/QXOBJVertexBlock.h"
#include "engine/model/QXOBJVertexData.h"
#include "engine/model/QXOBJVertexIndices.h"

struct QXOBJClientVertexDataSet {
    static constexpr int32_t noBlock = INT32_MAX; // currentBlock before any valid "usemtl"

    std::vector<QXVec4> positions;              // "v" lines, in file order
    std::vector<QXVec4> normals;                // "vn" lines
    std::vector<QXVec4> textureCoordinates;     // "vt" lines
    QXOBJCornerMap cornerMap;                   // face corner -> index into vertices
    std::map<std::string, int32_t> materialMap; // material name -> index into blocks
    std::vector<QXOBJVertexData> vertices;
    std::vector<QXOBJVertexBlock> blocks;
    int32_t blockCount = 0;
    int32_t vertexCount = 0;
    int32_t currentBlock = noBlock;
    uint32_t positionComponents = 3; // floats per position sent to GL
    uint32_t normalComponents = 3;
    uint32_t textureComponents = 2;

    // Appends one block per material, in order; a later material of an
    // existing name takes over the name.
    void addMaterials(const std::vector<QXOBJMaterialProperty>& materials);
    // Makes the named material's block current. A name no MTL file defined
    // leaves no current block, so the faces after it are skipped.
    void useMaterial(const std::string& name);
    // Adds one index per corner to the current block, making a vertex for
    // each corner not seen before. A face with no current block, or with a
    // corner that names a list entry not read yet, is skipped whole (so the
    // triangles after it stay aligned) and false is returned.
    bool addFace(const QXOBJVertexIndices* corners, size_t count);
    void finishBlocks(); // every block's draw array from its index list
    // The arrays for the GL buffer, vertexCount entries each: the first
    // positionComponents floats of each position, and so on.
    void packAttributes(std::vector<float>& packedPositions, std::vector<float>& packedNormals,
                        std::vector<float>& packedTextureCoordinates) const;

    // "OBJ Client Vertex Data Set" and the whole library, vertices and blocks.
    void print(const std::string& prefix) const;
};
