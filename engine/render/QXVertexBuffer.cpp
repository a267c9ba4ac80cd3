// Non-interleaved vertex buffers; see QXVertexBuffer.h. Offsets are byte
// offsets into the buffer bound to GL_ARRAY_BUFFER, passed as pointers as
// the buffer entry points of OpenGL 1.5 expect.
#include "engine/render/QXVertexBuffer.h"

#include <cstdint>
#include <iostream>

#include "engine/render/QXGLNames.h"

int QXVertexBuffer::addAttribute(int components, GLenum type) {
    const int bytes = componentSize(type);
    if (attributeCount >= maxAttributes || bytes == 0 || components < 1 || components > 4) {
        std::cout << "QXVertexBuffer::addAttribute: refused attribute of " << components
                  << " components of type " << type << std::endl;
        return -1;
    }
    QXVertexAttribute& attribute = attributes[attributeCount];
    attribute.components = components;
    attribute.type = type;
    attribute.bytesPerVertex = components * bytes;
    attribute.offset = 0;
    stride += attribute.bytesPerVertex;
    return attributeCount++;
}

void QXVertexBuffer::allocate(int vertexCount, const void* data, GLenum usage) {
    this->vertexCount = vertexCount < 0 ? 0 : vertexCount;
    size = 0;
    for (int i = 0; i < attributeCount; ++i) {
        attributes[i].offset = size;
        size += attributes[i].bytesPerVertex * this->vertexCount;
    }
    // A buffer allocated again keeps its name: the new storage replaces the
    // old, so a mesh rebuilt while the game runs does not pile up buffers.
    if (id == 0) id = generateBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, id);
    glBufferData(GL_ARRAY_BUFFER, size, data, usage);
}

void QXVertexBuffer::update(int attribute, int firstVertex, int count, const void* data) {
    // Checked in 64 bits: a bad range must not write into the next block.
    if (attribute < 0 || attribute >= attributeCount || firstVertex < 0 || count < 0 ||
        static_cast<int64_t>(firstVertex) + count > vertexCount) {
        std::cout << "QXVertexBuffer::update: vertices " << firstVertex << " + " << count
                  << " of attribute " << attribute << " outside the buffer" << std::endl;
        return;
    }
    // Nothing to send. WebGL 2's form of the call, which the browser build
    // passes the whole of its memory to, reads a length of 0 as "the rest".
    if (count == 0) return;
    const QXVertexAttribute& a = attributes[attribute];
    glBindBuffer(GL_ARRAY_BUFFER, id);
    glBufferSubData(GL_ARRAY_BUFFER,
                    a.offset + static_cast<GLintptr>(firstVertex) * a.bytesPerVertex,
                    static_cast<GLsizeiptr>(count) * a.bytesPerVertex, data);
}

void QXVertexBuffer::bindAttributes(const QXAttributeLocations& locations) const {
    glBindBuffer(GL_ARRAY_BUFFER, id);
    for (int i = 0; i < attributeCount; ++i) {
        const int location = locations.get(i);
        if (location < 0) continue;
        const QXVertexAttribute& a = attributes[i];
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), a.components, a.type, GL_FALSE, 0,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
    }
}

void QXVertexBuffer::drawElements(GLenum mode, int count, const GLuint* indices) const {
    ++drawCount;
    if (mode == GL_TRIANGLES) triangleCount += count / 3;
    glDrawElements(mode, count, GL_UNSIGNED_INT, indices);
}
