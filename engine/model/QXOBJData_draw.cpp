// The GL side of a model: one upload of the de-duplicated vertices into a
// non-interleaved buffer (positions, normals, texture coordinates), then one
// attribute set-up and one glDrawElements per block for every draw, blended
// only for see-through materials.
#include "engine/model/QXOBJData.h"

#include <GL/glew.h>
#include <algorithm> // Required for: std::clamp

#include "engine/render/QXAttributeLocations.h"
#include "engine/render/QXProgram.h"

namespace {

QXAttributeLocations attributeLocations(const QXOBJData& model, const QXProgram& program) {
    QXAttributeLocations locations;
    locations.set(model.positionAttribute, program.vertexLocation);
    locations.set(model.normalAttribute, program.normalLocation);
    locations.set(model.textureAttribute, program.textureCoordinateLocation);
    return locations;
}

// A material whose "d" is below 1 is drawn blended over what is behind it,
// whatever the pass's blending; the state is put back afterwards.
struct SeeThroughDraw {
    bool turnedOn = false;

    explicit SeeThroughDraw(const QXOBJMaterialProperty& material) {
        if (!(material.ambientColor.w < 1.0f) || glIsEnabled(GL_BLEND)) return;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        turnedOn = true;
    }
    ~SeeThroughDraw() {
        if (turnedOn) glDisable(GL_BLEND);
    }
    SeeThroughDraw(const SeeThroughDraw&) = delete;
    SeeThroughDraw& operator=(const SeeThroughDraw&) = delete;
};

} // namespace

QXOBJMaterialLocations materialLocations(const QXProgram& program) {
    QXOBJMaterialLocations locations;
    locations.ambientColor = program.ambientColorLocation;
    locations.diffuseColor = program.diffuseColorLocation;
    locations.specularColor = program.specularColorLocation;
    locations.diffuseTexture = program.diffuseTextureLocation;
    locations.specularTexture = program.specularTextureLocation;
    locations.normalTexture = program.normalTextureLocation;
    return locations;
}

void QXOBJData::upload() {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> textureCoordinates;
    dataSet.packAttributes(positions, normals, textureCoordinates);
    // A model read again (more files into the same object) reuses its three
    // attributes: declaring them anew would run past the buffer's six slots.
    if (positionAttribute < 0) {
        positionAttribute = vertexBuffer.addAttribute(dataSet.positionComponents, GL_FLOAT);
        normalAttribute = vertexBuffer.addAttribute(dataSet.normalComponents, GL_FLOAT);
        textureAttribute = vertexBuffer.addAttribute(dataSet.textureComponents, GL_FLOAT);
    }
    vertexCount = dataSet.vertexCount;
    vertexBuffer.allocate(vertexCount, nullptr, GL_STATIC_DRAW);
    vertexBuffer.update(positionAttribute, 0, vertexCount, positions.data());
    vertexBuffer.update(normalAttribute, 0, vertexCount, normals.data());
    vertexBuffer.update(textureAttribute, 0, vertexCount, textureCoordinates.data());
}

void QXOBJData::uploadAssembled() {
    dataSet.blockCount = static_cast<int32_t>(dataSet.blocks.size());
    dataSet.vertexCount = static_cast<int32_t>(dataSet.vertices.size());
    dataSet.finishBlocks();
    upload();
}

void QXOBJData::draw(const QXProgram& program) const {
    // Before the upload there is no buffer to point the attributes at.
    if (positionAttribute < 0) return;
    const QXAttributeLocations attributes = attributeLocations(*this, program);
    const QXOBJMaterialLocations materials = materialLocations(program);
    vertexBuffer.bindAttributes(attributes);
    for (const QXOBJVertexBlock& block : dataSet.blocks) {
        block.material.bind(materials);
        const SeeThroughDraw blend(block.material);
        vertexBuffer.drawElements(GL_TRIANGLES, block.drawIndexCount, block.drawIndices.get());
    }
}

void QXOBJData::drawPart(const QXProgram& program, size_t block, int32_t first,
                         int32_t count) const {
    if (positionAttribute < 0 || block >= dataSet.blocks.size()) return;
    const QXOBJVertexBlock& part = dataSet.blocks[block];
    first = std::clamp(first, 0, part.drawIndexCount);
    count = std::clamp(count, 0, part.drawIndexCount - first);
    if (count == 0) return;
    vertexBuffer.bindAttributes(attributeLocations(*this, program));
    part.material.bind(materialLocations(program));
    const SeeThroughDraw blend(part.material);
    vertexBuffer.drawElements(GL_TRIANGLES, count, part.drawIndices.get() + first);
}

void QXOBJData::drawWithMaterial(const QXProgram& program,
                                 const QXOBJMaterialProperty& material) const {
    if (positionAttribute < 0) return;
    const QXAttributeLocations attributes = attributeLocations(*this, program);
    material.bind(materialLocations(program));
    const SeeThroughDraw blend(material);
    vertexBuffer.bindAttributes(attributes);
    for (const QXOBJVertexBlock& block : dataSet.blocks)
        vertexBuffer.drawElements(GL_TRIANGLES, block.drawIndexCount, block.drawIndices.get());
}
