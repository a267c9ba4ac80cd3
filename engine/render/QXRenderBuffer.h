// A render buffer (EXT_framebuffer_object), used as the depth buffer of an
// offscreen pass. Created once with fixed storage, never resized or deleted.
#pragma once

#include <GL/glew.h>

struct QXRenderBuffer {
    GLuint id = 0;
    GLenum internalFormat = GL_DEPTH_COMPONENT;
    int width = 0; // pixels
    int height = 0;

    void create(int width, int height, GLenum internalFormat);
};
