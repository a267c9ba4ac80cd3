// What differs between the two GLs the engine draws with: desktop OpenGL 2
// (compatibility profile) and the browser's WebGL (OpenGL ES 2 or 3), which
// has no quads, no GL_CLAMP, no glDrawBuffer and wants GLSL ES. Everything
// here answers as the desktop always did unless the build is the browser's.
#pragma once

#include <GL/glew.h>
#include <string>

struct QXTextureParameters;

// Texture storage of the variance shadow maps: two moments in float texels.
struct QXShadowMapFormat {
    GLenum internalFormat = GL_RG32F;
    GLenum format = GL_RG;
    GLenum type = GL_UNSIGNED_BYTE; // no pixels are uploaded, so any type will do on the desktop
    bool linear = true;             // float texels can be filtered; else sampling is nearest
    bool isFloat = true;            // false: no float render target at all (8-bit fallback)
};

// The primitive that draws four corners as one rectangle.
GLenum quadPrimitive();
// Edge wrapping of the clamp sampling set.
GLenum clampWrap();
// Lines a shader source needs before anything else on this GL (the browser's
// version line, precision and extensions replace a file's own "#version").
std::string shaderHeader(GLenum shaderType);
// The best shadow-map storage this GL offers; asks the context once.
const QXShadowMapFormat& shadowMapFormat();
// Makes the browser build take the 8-bit shadow maps even where float ones
// exist, to see and test what a browser without them shows. Call before the
// first shadowMapFormat; the desktop build ignores it.
void preferPackedShadowMaps();
// Whether a texture of this size may repeat and have mipmaps: always, but
// for WebGL 1, where only powers of two may. A texture that may not is kept
// to edge clamping and plain linear sampling on upload (QXTexture2D).
bool canRepeatAndMipmap(int width, int height);
// The internal format for a depth render buffer asked for as GL_DEPTH_COMPONENT.
GLenum depthRenderBufferFormat(GLenum requested);
