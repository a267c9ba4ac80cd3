// Texture creation and image loading. SDL_image hands back surfaces of many
// layouts (palettized and grey images come as 8-bit surfaces); only 24-bit
// RGB and 32-bit RGBA surfaces in GL's byte order go up as they are, every
// other one is converted first, so glTexImage2D never reads past the pixels.
#include "engine/render/QXTexture2D.h"

#include <SDL.h>
#include <SDL_image.h> // Required for: IMG_Load
#include <iostream>

#include "engine/render/QXGLNames.h"
#include "engine/render/QXGLProfile.h"
#include "engine/render/QXTextureParameters.h"
#include "engine/text/QXHostPath.h"

namespace {

// Channel masks of a surface whose bytes read R, G, B(, A) in memory order.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr Uint32 redMask24 = 0xff0000, greenMask24 = 0x00ff00, blueMask24 = 0x0000ff;
constexpr Uint32 redMask32 = 0xff000000, greenMask32 = 0x00ff0000, blueMask32 = 0x0000ff00,
                 alphaMask32 = 0x000000ff;
#else
constexpr Uint32 redMask24 = 0x0000ff, greenMask24 = 0x00ff00, blueMask24 = 0xff0000;
constexpr Uint32 redMask32 = 0x000000ff, greenMask32 = 0x0000ff00, blueMask32 = 0x00ff0000,
                 alphaMask32 = 0xff000000;
#endif

bool isGLByteOrder(const SDL_PixelFormat* format) {
    if (format->BitsPerPixel == 24 && format->BytesPerPixel == 3)
        return format->Rmask == redMask24 && format->Gmask == greenMask24 &&
               format->Bmask == blueMask24 && format->Amask == 0;
    if (format->BitsPerPixel == 32 && format->BytesPerPixel == 4)
        return format->Rmask == redMask32 && format->Gmask == greenMask32 &&
               format->Bmask == blueMask32 && format->Amask == alphaMask32;
    return false;
}

// GL reads rows with its default unpack alignment of 4 bytes; SDL pads its
// software surfaces the same way, but a surface may carry a wider pitch.
bool hasPackedRows(const SDL_Surface* surface) {
    return surface->pitch == ((surface->w * surface->format->BytesPerPixel + 3) & ~3);
}

// A new surface in GL byte order: 32-bit RGBA when alpha, else 24-bit RGB.
// SDL_ConvertSurface copies alpha values instead of blending them, and a
// palette or grey levels become the colours they stand for.
SDL_Surface* convertForUpload(SDL_Surface* surface, bool alpha) {
    SDL_PixelFormat target{};
    target.BitsPerPixel = alpha ? 32 : 24;
    target.BytesPerPixel = alpha ? 4 : 3;
    target.Rmask = alpha ? redMask32 : redMask24;
    target.Gmask = alpha ? greenMask32 : greenMask24;
    target.Bmask = alpha ? blueMask32 : blueMask24;
    target.Amask = alpha ? alphaMask32 : 0;
#ifndef __EMSCRIPTEN__ // the browser's SDL has no per-surface alpha
    target.alpha = SDL_ALPHA_OPAQUE;
#endif
    return SDL_ConvertSurface(surface, &target, SDL_SWSURFACE);
}

} // namespace

void QXTexture2D::create(int width, int height, const QXTextureParameters* parameters,
                         const void* pixels, GLenum internalFormat, GLenum format, GLenum target,
                         int level, int border, GLenum type) {
    this->parameters = parameters;
    this->width = width;
    this->height = height;
    this->internalFormat = internalFormat;
    this->format = format;
    this->target = target;
    this->level = level;
    this->border = border;
    this->type = type;
    id = generateTexture();
    glBindTexture(target, id);
    if (parameters != nullptr) parameters->apply();
    if (parameters != nullptr && !canRepeatAndMipmap(width, height)) {
        glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (parameters->minFilter != GL_NEAREST)
            glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexImage2D(target, level, static_cast<GLint>(internalFormat), width, height, border, format,
                 type, pixels);
}

SDL_Surface* QXTexture2D::decodeImage(const std::string& path) {
    ++decodes;
    SDL_Surface* surface = IMG_Load(toHostPath(path).c_str());
    if (surface == nullptr) {
        std::cout << "QXTexture2D::loadImage: cannot load image " << path << std::endl;
        return nullptr;
    }
    if (isGLByteOrder(surface->format) && hasPackedRows(surface)) return surface;
    SDL_Surface* converted = convertForUpload(surface, surface->format->Amask != 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr)
        std::cout << "QXTexture2D::loadImage: cannot convert image " << path << std::endl;
    return converted;
}

void QXTexture2D::loadImage(const std::string& path, const QXTextureParameters* parameters) {
    SDL_Surface* image = decodeImage(path);
    createFromImage(image, parameters);
    if (image != nullptr) SDL_FreeSurface(image);
}

void QXTexture2D::createFromImage(SDL_Surface* upload, const QXTextureParameters* parameters) {
    if (upload == nullptr) return;
    const GLenum format = upload->format->Amask != 0 ? GL_RGBA : GL_RGB;
#ifdef __EMSCRIPTEN__
    // The browser's IMG_Load hands its pixels over already in memory and
    // drops the canvas a lock would read them from again.
    const bool mustLock = false;
#else
    const bool mustLock = SDL_MUSTLOCK(upload);
#endif
    if (mustLock) SDL_LockSurface(upload);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // the row padding hasPackedRows checked
    create(upload->w, upload->h, parameters, upload->pixels, format, format, GL_TEXTURE_2D, 0, 0,
           GL_UNSIGNED_BYTE);
    if (mustLock) SDL_UnlockSurface(upload);
}

void QXTexture2D::generateMipmaps() {
    if (id == 0 || !canRepeatAndMipmap(width, height)) return;
    glBindTexture(target, id);
#ifdef __EMSCRIPTEN__
    glGenerateMipmap(target); // WebGL always has it
#else
    if (glGenerateMipmap != nullptr)
        glGenerateMipmap(target);
    else if (glGenerateMipmapEXT != nullptr)
        glGenerateMipmapEXT(target);
    else
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
#endif
}

void QXTexture2D::createLike(const QXTexture2D& other) {
    create(other.width, other.height, other.parameters, nullptr, other.internalFormat, other.format,
           other.target, other.level, other.border, other.type);
}

void QXTexture2D::bind(int location, int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, id);
    glUniform1i(location, unit);
}
