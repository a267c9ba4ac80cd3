// One attribute of a QXVertexBuffer: its component count and type, and where
// its block starts. Buffers are not interleaved: each attribute is one
// contiguous block of vertexCount * bytesPerVertex bytes.
#pragma once

#include <GL/glew.h>

struct QXVertexAttribute {
    int components = 0;
    GLenum type = GL_FLOAT;
    int bytesPerVertex = 0; // components * componentSize(type)
    int offset = 0;         // byte offset of the attribute's block in the buffer
};

// Bytes per component: 1 for (unsigned) bytes, 4 for (unsigned) ints and
// floats, 8 for doubles. Other types are not attribute types here and give 0.
int componentSize(GLenum type);
