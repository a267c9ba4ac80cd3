// Building and drawing the copies. Colours are grouped by exact value: the
// particles of a burst step through the ramp together, and a blast's chips
// fade together, so a group is a burst or a blast (or several that started
// on the same pass). The camera is taken into the stack top's space once per
// draw, and a triangle is kept when the camera lies on its front side.
#include "game/objects/RYInstanceBatch.h"

#include <GL/glew.h>

#include <algorithm> // Required for: std::clamp
#include <cmath>     // Required for: std::lround

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"

namespace {

// Exact float equality over all four components, alpha included, with no tolerance: two colours
// that differ in the last bit get separate groups. These three colours are also what add copies
// into a group, so a match means the group's material stands for the copy's.
bool sameColours(const QXOBJMaterialProperty& a, const QXOBJMaterialProperty& b) {
    for (int i = 0; i < 4; ++i)
        if (a.ambientColor.elements[i] != b.ambientColor.elements[i] ||
            a.diffuseColor.elements[i] != b.diffuseColor.elements[i] ||
            a.specularColor.elements[i] != b.specularColor.elements[i])
            return false;
    return true;
}

} // namespace

// Both lists go together, because a copy stores its group as an index into groups. The packed
// corners stay, so the next draw of the same model skips pack.
void RYInstanceBatch::clear() {
    copies.clear();
    groups.clear();
}

void RYInstanceBatch::add(const QXVec4& position, const QXQuat& rotation,
                          const QXOBJMaterialProperty& material, float tone) {
    // Copies come in runs of one colour: try the last group first.
    int32_t group = static_cast<int32_t>(groups.size()) - 1;
    // The test for a negative index comes first: with no groups yet the index is -1 and must not
    // reach the vector.
    if (group < 0 || !sameColours(groups[static_cast<size_t>(group)].material, material)) {
        group = -1;
        // No early exit is needed: a group is opened only when no existing one matches, so at most
        // one can match here.
        for (size_t g = 0; g < groups.size(); ++g)
            if (sameColours(groups[g].material, material)) group = static_cast<int32_t>(g);
        if (group < 0) {
            Group fresh;
            fresh.material.ambientColor = material.ambientColor;
            fresh.material.diffuseColor = material.diffuseColor;
            fresh.material.specularColor = material.specularColor;
            groups.push_back(fresh);
            group = static_cast<int32_t>(groups.size()) - 1;
        }
    }
    // draw sizes each group's run in its sorted order from this count, so it must go up exactly
    // once per copy stored.
    ++groups[static_cast<size_t>(group)].copies;
    // The centre of the tone's texel: read nearest, it is the step exactly.
    const long step = tone >= 0.0f ? std::lround(std::clamp(tone, 0.0f, 1.0f) * 255.0f) : 0;
    // A tone of 0.5 gives step 128 and u = 128.5 / 256, the middle of texel 128; a tone of 1 gives
    // 255.5 / 256, the white texel. A negative or NaN tone fails the comparison above and takes
    // step 0, black.
    copies.push_back({QXMat4(QXMat4::fromQuaternion(rotation), QXMat4::fromTranslation(position)),
                      group, (static_cast<float>(step) + 0.5f) / 256.0f});
}

// Flattens the model's indexed triangles into corners, six floats per corner, so draw can walk
// them without indices. The result is kept until draw is given a model at another address.
void RYInstanceBatch::pack(const QXOBJData& model) {
    packedModel = &model;
    corners.clear();
    std::vector<float> packedPositions, packedNormals, packedTextures;
    model.dataSet.packAttributes(packedPositions, packedNormals, packedTextures);
    const size_t p = model.dataSet.positionComponents, n = model.dataSet.normalComponents;
    for (const QXOBJVertexBlock& block : model.dataSet.blocks) {
        for (int32_t i = 0; i < block.drawIndexCount; ++i) {
            const size_t v = block.drawIndices[static_cast<size_t>(i)];
            // A component the model lacks, or an index past the packed data, reads as 0. A
            // triangle whose first corner has a zero normal gets a facing of 0 in draw and is left
            // out.
            for (size_t c = 0; c < 3; ++c)
                corners.push_back(c < p && v * p + c < packedPositions.size()
                                      ? packedPositions[v * p + c]
                                      : 0.0f);
            for (size_t c = 0; c < 3; ++c)
                corners.push_back(
                    c < n && v * n + c < packedNormals.size() ? packedNormals[v * n + c] : 0.0f);
        }
    }
    // draw steps by 18 floats (3 corners of 6) and reads up to t + 17, so a partial triangle would
    // run past the end: 7 corners, 42 floats, are cut to 36.
    corners.resize(corners.size() - corners.size() % 18); // whole triangles only
}

void RYInstanceBatch::draw(const QXOBJData& model, QXTransformations& transformations,
                           const QXProgram& program) {
    if (copies.empty() || model.positionAttribute < 0) return;
    if (packedModel != &model) pack(model);

    // Where the camera stands in the space the copies are placed in.
    const QXVec4 eye = transformations.matrixStack.top().inverse().transform(
        QXVec4(transformations.view.position.x, transformations.view.position.y,
               transformations.view.position.z, 1.0f));

    // Copies sorted by group (counting sort, stable), each group's kept
    // triangles contiguous in the buffer.
    std::vector<int32_t> order(copies.size());
    {
        // start[g] is the next free slot of group g in order. Groups of 2 and 3 copies give 0, 2,
        // 5: the first fills slots 0 and 1, the second 2 to 4.
        std::vector<int32_t> start(groups.size() + 1, 0);
        for (size_t g = 0; g < groups.size(); ++g)
            start[g + 1] = start[g] + groups[g].copies;
        for (size_t c = 0; c < copies.size(); ++c)
            order[static_cast<size_t>(start[static_cast<size_t>(copies[c].group)]++)] =
                static_cast<int32_t>(c);
    }
    positions.clear();
    normals.clear();
    textureCoordinates.clear();
    int32_t group = -1;
    for (const int32_t c : order) {
        const Copy& copy = copies[static_cast<size_t>(c)];
        // The first copy of a new group closes the previous one: its count is the vertices written
        // so far less its first vertex.
        if (copy.group != group) {
            if (group >= 0)
                groups[static_cast<size_t>(group)].vertexCount =
                    static_cast<int32_t>(positions.size() / 3) -
                    groups[static_cast<size_t>(group)].firstVertex;
            group = copy.group;
            groups[static_cast<size_t>(group)].firstVertex =
                static_cast<int32_t>(positions.size() / 3);
        }
        // Column by column: the axes start at 0, 4 and 8, the translation at 12.
        const float* m = copy.placement.elements;
        for (size_t t = 0; t < corners.size(); t += 18) {
            float placed[3][3], normal[3];
            for (int k = 0; k < 3; ++k) {
                const float* corner = &corners[t + 6 * static_cast<size_t>(k)];
                for (int r = 0; r < 3; ++r)
                    placed[k][r] =
                        m[r] * corner[0] + m[4 + r] * corner[1] + m[8 + r] * corner[2] + m[12 + r];
            }
            // The first corner's normal stands for the whole triangle, which fits flat faces such
            // as a cube's. It leaves out the translation, and a uniform scale changes its length
            // but not the sign of the test below.
            const float* n = &corners[t + 3];
            for (int r = 0; r < 3; ++r)
                normal[r] = m[r] * n[0] + m[4 + r] * n[1] + m[8 + r] * n[2];
            const float facing = normal[0] * (eye.x - placed[0][0]) +
                                 normal[1] * (eye.y - placed[0][1]) +
                                 normal[2] * (eye.z - placed[0][2]);
            // For a face at z = 1 with normal +z, an eye at z = 5 gives 4 and keeps it, one at z =
            // -5 gives -6 and drops it. Written negated so that edge-on triangles and NaN are
            // dropped too.
            if (!(facing > 0.0f)) continue;
            for (int k = 0; k < 3; ++k) {
                const float* cornerNormal = &corners[t + 6 * static_cast<size_t>(k) + 3];
                for (int r = 0; r < 3; ++r) {
                    positions.push_back(placed[k][r]);
                    normals.push_back(m[r] * cornerNormal[0] + m[4 + r] * cornerNormal[1] +
                                      m[8 + r] * cornerNormal[2]);
                }
                // The same u at all three corners keeps the tone constant across the triangle.
                textureCoordinates.push_back(copy.toneU);
                textureCoordinates.push_back(0.5f);
            }
        }
    }
    // No later copy closes the last group, so it is closed here.
    if (group >= 0)
        groups[static_cast<size_t>(group)].vertexCount =
            static_cast<int32_t>(positions.size() / 3) -
            groups[static_cast<size_t>(group)].firstVertex;

    const int32_t vertexCount = static_cast<int32_t>(positions.size() / 3);
    if (vertexCount == 0) return;
    if (positionAttribute < 0) {
        positionAttribute = buffer.addAttribute(3, GL_FLOAT);
        normalAttribute = buffer.addAttribute(3, GL_FLOAT);
        textureAttribute = buffer.addAttribute(2, GL_FLOAT);
    }
    if (vertexCount > capacity) {
        // Grown with room to spare, so a swelling blast does not resize it
        // on every pass.
        capacity = vertexCount + vertexCount / 2;
        // Allocated without contents; the updates below fill the first vertexCount vertices.
        // sequence grows with it, so it has an index for each vertex the buffer can hold.
        buffer.allocate(capacity, nullptr, GL_STREAM_DRAW);
        sequence.resize(static_cast<size_t>(capacity));
        for (size_t i = 0; i < sequence.size(); ++i)
            sequence[i] = static_cast<GLuint>(i);
    }
    buffer.update(positionAttribute, 0, vertexCount, positions.data());
    buffer.update(normalAttribute, 0, vertexCount, normals.data());
    buffer.update(textureAttribute, 0, vertexCount, textureCoordinates.data());
    if (toneRamp.id == 0) {
        unsigned char grey[256 * 4];
        // Alpha stays 255, so a tone darkens a copy without changing its opacity.
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 4; ++c)
                grey[4 * i + c] = static_cast<unsigned char>(c == 3 ? 255 : i);
        toneRamp.create(256, 1, &qxLibrary.clampNearestParameters, grey, GL_RGBA, GL_RGBA,
                        GL_TEXTURE_2D, 0, 0, GL_UNSIGNED_BYTE);
    }

    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    QXAttributeLocations attributes;
    attributes.set(positionAttribute, program.vertexLocation);
    attributes.set(normalAttribute, program.normalLocation);
    attributes.set(textureAttribute, program.textureCoordinateLocation);
    buffer.bindAttributes(attributes);
    const QXOBJMaterialLocations locations = materialLocations(program);
    for (Group& g : groups) {
        // Zero when every triangle of the group's copies faces away.
        if (g.vertexCount <= 0) continue;
        g.material.diffuseTexture = toneRamp;
        g.material.bind(locations);
        // As a model's material: one that is not wholly opaque is blended.
        const bool blend = g.material.ambientColor.w < 1.0f && !glIsEnabled(GL_BLEND);
        // Blending the caller already enabled is left alone, with its own blend function.
        // Otherwise it is switched off again after the draw, so a following opaque group is not
        // blended.
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        buffer.drawElements(GL_TRIANGLES, g.vertexCount, sequence.data() + g.firstVertex);
        if (blend) glDisable(GL_BLEND);
    }
}
