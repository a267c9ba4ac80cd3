// Building the client-side model data; see QXOBJClientVertexDataSet.h.
#include "engine/model/QXOBJClientVertexDataSet.h"

#include <iostream> // Required for: std::cout

namespace {

// An index of -1 means the corner leaves the field out; anything else must
// name an entry already read.
bool refersToKnownEntry(int32_t index, size_t listSize) {
    // The sign is tested first because -1 cast to size_t would become a huge number and fail the
    // size test. With 8 entries read, 7 passes and 8 fails.
    return index < 0 || static_cast<size_t>(index) < listSize;
}

} // namespace

void QXOBJClientVertexDataSet::addMaterials(const std::vector<QXOBJMaterialProperty>& materials) {
    for (const QXOBJMaterialProperty& material : materials) {
        blocks.emplace_back(material);
        // blockCount is still the index of the block just appended, so it has to equal
        // blocks.size() on entry. If a name comes in at index 0 and again at 3, the map ends at 3;
        // block 0 stays in the list and keeps its indices, but useMaterial() no longer reaches it.
        materialMap[material.name] = blockCount;
        blockCount += 1;
    }
}

void QXOBJClientVertexDataSet::useMaterial(const std::string& name) {
    const auto found = materialMap.find(name);
    // noBlock is INT32_MAX, so it is the upper bound test in addFace() that turns it away, not the
    // one for negatives.
    currentBlock = found == materialMap.end() ? noBlock : found->second;
}

bool QXOBJClientVertexDataSet::addFace(const QXOBJVertexIndices* corners, size_t count) {
    if (currentBlock < 0 || static_cast<size_t>(currentBlock) >= blocks.size()) return false;
    // Every corner is checked before the first one is inserted, so a rejected face leaves the
    // corner map, the vertices and the block's indices as they were.
    for (size_t i = 0; i < count; ++i) {
        const QXOBJVertexIndices& corner = corners[i];
        if (!refersToKnownEntry(corner.position, positions.size()) ||
            !refersToKnownEntry(corner.texture, textureCoordinates.size()) ||
            !refersToKnownEntry(corner.normal, normals.size()))
            return false;
        cornerMap.prefetch(corner);
    }
    std::vector<int32_t>& indices = blocks[currentBlock].indices;
    for (size_t i = 0; i < count; ++i) {
        const QXOBJVertexIndices& corner = corners[i];
        // Offers the next free index and learns from the answer whether the corner is new. With 5
        // vertices made, a new corner gets 5 back and becomes vertices[5]; a repeated one gets its
        // earlier index, say 2, and makes no vertex. This relies on vertexCount matching
        // vertices.size().
        const int32_t vertexIndex = cornerMap.findOrInsert(corner, vertexCount);
        if (vertexIndex == vertexCount) {
            QXOBJVertexData& vertex = vertices.emplace_back();
            // A field the corner leaves out keeps the value a new QXOBJVertexData starts with.
            if (corner.position >= 0) vertex.position = positions[corner.position];
            if (corner.normal >= 0) vertex.normal = normals[corner.normal];
            if (corner.texture >= 0) vertex.textureCoordinate = textureCoordinates[corner.texture];
            vertexCount += 1;
        }
        indices.push_back(vertexIndex);
    }
    return true;
}

void QXOBJClientVertexDataSet::finishBlocks() {
    // Drawing reads each block's drawIndices and drawIndexCount, not indices, so this has to run
    // after the last addFace() and before the first draw.
    for (QXOBJVertexBlock& block : blocks)
        block.finish();
}

namespace {

void packComponents(std::vector<float>& packed, const QXVec4& value, uint32_t components) {
    for (uint32_t i = 0; i < components && i < 4; ++i)
        packed.push_back(value.elements[i]);
}

} // namespace

void QXOBJClientVertexDataSet::packAttributes(std::vector<float>& packedPositions,
                                              std::vector<float>& packedNormals,
                                              std::vector<float>& packedTextureCoordinates) const {
    // Whatever the caller's arrays held is dropped. All three are then filled in the order of
    // vertices, so one index finds the same vertex in each; 100 vertices give 300, 300 and 200
    // floats with the default component counts.
    packedPositions.clear();
    packedNormals.clear();
    packedTextureCoordinates.clear();
    packedPositions.reserve(vertices.size() * positionComponents);
    packedNormals.reserve(vertices.size() * normalComponents);
    packedTextureCoordinates.reserve(vertices.size() * textureComponents);
    for (const QXOBJVertexData& vertex : vertices) {
        packComponents(packedPositions, vertex.position, positionComponents);
        packComponents(packedNormals, vertex.normal, normalComponents);
        packComponents(packedTextureCoordinates, vertex.textureCoordinate, textureComponents);
    }
}

void QXOBJClientVertexDataSet::print(const std::string& prefix) const {
    std::cout << prefix << "OBJ Client Vertex Data Set" << std::endl;
    std::cout << prefix << "\tVertex Library: " << std::endl;
    const std::string vectorPrefix = prefix + "\t\t\t";
    std::cout << prefix << "\t\tVertex Data: " << std::endl;
    for (const QXVec4& position : positions)
        position.print(vectorPrefix);
    std::cout << prefix << "\t\tNormal Data: " << std::endl;
    for (const QXVec4& normal : normals)
        normal.print(vectorPrefix);
    std::cout << prefix << "\t\tTexture Data: " << std::endl;
    for (const QXVec4& textureCoordinate : textureCoordinates)
        textureCoordinate.print(vectorPrefix);
    std::cout << prefix << "\tOBJ Vertex Data: " << std::endl;
    for (const QXOBJVertexData& vertex : vertices)
        vertex.print(prefix + "\t\t");
    std::cout << prefix << "\tOBJ Vertex Blocks: " << std::endl;
    // Shows 2147483647 when no material is current.
    std::cout << prefix << "\t\tActive Vertex Block: " << currentBlock << std::endl;
    for (size_t i = 0; i < blocks.size(); ++i) {
        std::cout << prefix << "\t\tBlock Index: " << i << std::endl;
        blocks[i].print(prefix + "\t\t");
    }
}
