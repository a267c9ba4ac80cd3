// A render target: a frame buffer object (EXT_framebuffer_object) or, with
// id 0, the window. Completeness is never queried; nothing is deleted.
#pragma once

#include <GL/glew.h>

struct QXRenderBuffer;
struct QXTexture2D;

struct QXFrameBuffer {
    GLuint id = 0; // 0: the window's frame buffer

    void create();    // a new frame buffer object
    void setWindow(); // draw to the window
    // Binds this frame buffer and attaches level 0 of texture as colour attachment n.
    void attachTexture(const QXTexture2D& texture, int n);
    // Binds this frame buffer and attaches renderBuffer as its depth buffer.
    void attachDepth(const QXRenderBuffer& renderBuffer);
    // Binds this frame buffer and selects drawBuffer for drawing.
    void bind(GLenum drawBuffer) const;
};
