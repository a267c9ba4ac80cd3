// A GL array buffer of up to six attributes stored as consecutive blocks in
// declaration order (not interleaved). Declare the attributes, allocate for a
// vertex count (again to resize: the buffer keeps its name), then fill each
// block with update. Never deleted.
#pragma once

#include <GL/glew.h>

#include "engine/render/QXAttributeLocations.h"
#include "engine/render/QXVertexAttribute.h"

struct QXVertexBuffer {
    static constexpr int maxAttributes = 6;

    GLuint id = 0;
    QXVertexAttribute attributes[maxAttributes];
    int stride = 0; // bytes per vertex over all declared attributes
    int size = 0;   // bytes of the whole buffer
    int attributeCount = 0;
    int vertexCount = 0;
    // drawElements calls since start-up, over every buffer: a cheap count
    // that frame statistics read as differences.
    static inline long long drawCount = 0;
    // Triangles those calls drew (GL_TRIANGLES only), read the same way.
    static inline long long triangleCount = 0;

    // Declares the next attribute and returns its index (0 for the first).
    // A seventh attribute, or a type without a size, is refused with -1.
    int addAttribute(int components, GLenum type);
    // Lays out the blocks, makes the buffer on the first call (later calls
    // replace its storage) and uploads data (may be null).
    void allocate(int vertexCount, const void* data, GLenum usage);
    // Writes count vertices of one attribute from firstVertex. A range
    // outside the attribute's block is refused with a console line.
    void update(int attribute, int firstVertex, int count, const void* data);
    // Points each attribute with a non-negative location at its block.
    void bindAttributes(const QXAttributeLocations& locations) const;
    // glDrawElements with 32-bit indices from client memory.
    void drawElements(GLenum mode, int count, const GLuint* indices) const;
};
