// Many small copies of one closed model (the particles, the blast chips)
// drawn as one vertex buffer rebuilt every frame: each copy is placed on the
// CPU, copies of the same colour share one draw, and only the triangles
// facing the camera are kept. A burst's particles share their colour all
// their life, so hundreds of them cost a handful of draws instead of one
// each. The model must be closed and convex (a cube): its far faces are
// hidden behind its near ones anyway, so leaving them out changes nothing.
// A copy may also take a tone: its lit colour times 0..1, read from a grey
// ramp texture through its texture coordinates, so copies that differ only
// in lightness (a blast's chips) still share one draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXMat4.h"
#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"
#include "engine/model/QXOBJMaterialProperty.h"
#include "engine/render/QXVertexBuffer.h"

struct QXOBJData;
struct QXProgram;
struct QXTransformations;

struct RYInstanceBatch {
    RYInstanceBatch() = default;
    RYInstanceBatch(const RYInstanceBatch&) = delete;
    RYInstanceBatch& operator=(const RYInstanceBatch&) = delete;

    // Forgets the last frame's copies (the buffers stay allocated).
    void clear();
    // One copy at position turned by rotation, which is not unit length: as
    // the matrix stack's rotate, it scales by its length squared. tone
    // (clamped to 0..1, in 255 steps; 1 is exact) scales its ambient and
    // diffuse light, not its highlight.
    void add(const QXVec4& position, const QXQuat& rotation, const QXOBJMaterialProperty& material,
             float tone = 1.0f);
    // Every copy added since clear(), in the space of the matrix stack's top,
    // one draw per colour. Needs GL and model uploaded.
    void draw(const QXOBJData& model, QXTransformations& transformations, const QXProgram& program);

private:
    struct Copy {
        QXMat4 placement;   // stack top space <- model space
        int32_t group = 0;  // index in groups
        float toneU = 1.0f; // texture coordinate of the copy's tone in toneRamp
    };
    struct Group {
        QXOBJMaterialProperty material; // colours only: textures stay the white one
        int32_t copies = 0;
        int32_t firstVertex = 0; // in the vertex buffer this frame
        int32_t vertexCount = 0;
    };
    std::vector<Copy> copies;
    std::vector<Group> groups;
    // The model's triangles, unindexed: three corners of x, y, z and normal.
    const QXOBJData* packedModel = nullptr;
    std::vector<float> corners; // per corner: position xyz, normal xyz
    std::vector<float> positions, normals, textureCoordinates; // this frame's vertices
    std::vector<GLuint> sequence; // 0, 1, 2, ...: the vertices are drawn in order
    QXVertexBuffer buffer;
    int positionAttribute = -1, normalAttribute = -1, textureAttribute = -1;
    int32_t capacity = 0; // vertices the GL buffer holds
    QXTexture2D toneRamp; // 256 x 1 grey, black to white; made on the first draw

    void pack(const QXOBJData& model);
};
