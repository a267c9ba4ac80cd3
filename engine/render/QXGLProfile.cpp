// The desktop and browser answers of QXGLProfile.h. The browser's context is
// WebGL 2 where the browser has it and WebGL 1 otherwise; its extensions are
// all switched on when the context is made, so asking is enough.
#include "engine/render/QXGLProfile.h"

#include <cstring> // Required for: std::strstr

#ifdef __EMSCRIPTEN__

namespace {

bool packedShadowMapsPreferred = false;

bool hasExtension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return list != nullptr && std::strstr(list, name) != nullptr;
}

bool isWebGL2() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version != nullptr && std::strstr(version, "OpenGL ES 3") != nullptr;
}

QXShadowMapFormat findShadowMapFormat() {
    QXShadowMapFormat found;
    found.linear = hasExtension("OES_texture_float_linear");
    if (!packedShadowMapsPreferred && isWebGL2() && hasExtension("EXT_color_buffer_float")) {
        found.internalFormat = GL_RG32F;
        found.format = GL_RG;
        found.type = GL_FLOAT;
    } else if (!packedShadowMapsPreferred && hasExtension("OES_texture_float") &&
               hasExtension("WEBGL_color_buffer_float")) {
        // WebGL 1 knows no two-channel float textures; the blue and alpha
        // channels go unused.
        found.internalFormat = GL_RGBA;
        found.format = GL_RGBA;
        found.type = GL_FLOAT;
    } else {
        // No float target: packed distances in 8-bit texels, read nearest.
        found.internalFormat = GL_RGBA;
        found.format = GL_RGBA;
        found.type = GL_UNSIGNED_BYTE;
        found.linear = false;
        found.isFloat = false;
    }
    return found;
}

} // namespace

void preferPackedShadowMaps() {
    packedShadowMapsPreferred = true;
}

GLenum quadPrimitive() {
    return GL_TRIANGLE_FAN;
}

GLenum clampWrap() {
    return GL_CLAMP_TO_EDGE;
}

std::string shaderHeader(GLenum shaderType) {
    const bool fragment = shaderType == GL_FRAGMENT_SHADER;
    std::string header;
    if (isWebGL2()) {
        // GLSL ES 3.00, where the blur's derivatives are core; the few
        // words of GLSL 1.20 our shaders use are mapped onto it.
        header = "#version 300 es\n";
        if (fragment)
            header += "#define varying in\n#define texture2D texture\n"
                      "out highp vec4 qx_fragment_color;\n#define gl_FragColor qx_fragment_color\n";
        else
            header += "#define attribute in\n#define varying out\n";
    } else {
        // GLSL ES 1.00 reads GLSL 1.20 as it is; WebGL 1 has the derivatives
        // as an extension.
        header = "#version 100\n";
        if (fragment) header += "#extension GL_OES_standard_derivatives : enable\n";
    }
    header += "precision highp float;\nprecision highp int;\n";
    if (!shadowMapFormat().isFloat) header += "#define QX_SHADOW_MAP_PACKED 1\n";
    return header;
}

const QXShadowMapFormat& shadowMapFormat() {
    static const QXShadowMapFormat format = findShadowMapFormat();
    return format;
}

bool canRepeatAndMipmap(int width, int height) {
    auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    return isWebGL2() || (powerOfTwo(width) && powerOfTwo(height));
}

GLenum depthRenderBufferFormat(GLenum requested) {
    return requested == GL_DEPTH_COMPONENT ? GL_DEPTH_COMPONENT16 : requested;
}

#else

void preferPackedShadowMaps() {}

bool canRepeatAndMipmap(int, int) {
    return true;
}

GLenum quadPrimitive() {
    return GL_QUADS;
}

GLenum clampWrap() {
    return GL_CLAMP;
}

std::string shaderHeader(GLenum) {
    return std::string();
}

const QXShadowMapFormat& shadowMapFormat() {
    static const QXShadowMapFormat format;
    return format;
}

GLenum depthRenderBufferFormat(GLenum requested) {
    return requested;
}

#endif
