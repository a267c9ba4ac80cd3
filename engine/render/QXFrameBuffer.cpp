// Frame buffer objects through EXT_framebuffer_object; see QXFrameBuffer.h.
#include "engine/render/QXFrameBuffer.h"

#include "engine/render/QXGLNames.h"
#include "engine/render/QXRenderBuffer.h"
#include "engine/render/QXTexture2D.h"

void QXFrameBuffer::create() {
    id = generateFrameBuffer();
}

void QXFrameBuffer::setWindow() {
    id = 0;
}

void QXFrameBuffer::attachTexture(const QXTexture2D& texture, int n) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, id);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT + static_cast<GLenum>(n),
                              texture.target, texture.id, 0);
}

void QXFrameBuffer::attachDepth(const QXRenderBuffer& renderBuffer) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, id);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                 renderBuffer.id);
}

void QXFrameBuffer::bind(GLenum drawBuffer) const {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, id);
#ifdef __EMSCRIPTEN__
    // WebGL has no glDrawBuffer: the window draws to its back buffer and a
    // frame buffer to its first colour attachment, the only two ever asked.
    (void)drawBuffer;
#else
    glDrawBuffer(drawBuffer);
#endif
}
