// A sampling set for 2D textures: wrapping on both axes and the two filters.
// The engine library fills two program-wide sets (clamp and repeat, both
// linear, no mipmaps); textures point at one of them and never own it.
#pragma once

#include <GL/glew.h>

struct QXTextureParameters {
    GLenum wrapS = GL_REPEAT;
    GLenum wrapT = GL_REPEAT;
    GLenum magFilter = GL_LINEAR;
    GLenum minFilter = GL_LINEAR;

    // Sets the four parameters on the texture bound to GL_TEXTURE_2D.
    void apply() const;
};
