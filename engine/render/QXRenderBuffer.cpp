// Render buffer storage through EXT_framebuffer_object; see QXRenderBuffer.h.
#include "engine/render/QXRenderBuffer.h"

#include "engine/render/QXGLNames.h"
#include "engine/render/QXGLProfile.h"

void QXRenderBuffer::create(int width, int height, GLenum internalFormat) {
    // The field keeps the format asked for; the storage gets whatever depthRenderBufferFormat
    // returns for it, which may differ.
    this->internalFormat = internalFormat;
    this->width = width;
    this->height = height;
    id = generateRenderBuffer();
    // Storage is allocated for the bound render buffer, so binding comes first.
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, id);
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, depthRenderBufferFormat(internalFormat), width,
                             height);
}
