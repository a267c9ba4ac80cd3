// A 2D texture: loaded from an image file (rows top first, so texture row 0
// is the image's top row) or created empty as a render target. id 0 means
// nothing was created; binding such a texture binds GL's default texture.
// The texture is never deleted; the sampling set is not owned.
#pragma once

#include <GL/glew.h>
#include <string>

struct QXTextureParameters;
struct SDL_Surface;

struct QXTexture2D {
    const QXTextureParameters* parameters = nullptr; // one of the library's sets; not owned
    GLuint id = 0;                                   // 0 until created
    int width = 0;                                   // pixels
    int height = 0;
    GLenum internalFormat = GL_RGBA;
    GLenum format = GL_RGBA;
    GLenum target = GL_TEXTURE_2D;
    int level = 0;
    int border = 0;
    GLenum type = GL_UNSIGNED_BYTE;

    // Stores the fields, makes and binds a new texture, applies the sampling
    // set and uploads pixels (null gives an empty render target).
    void create(int width, int height, const QXTextureParameters* parameters, const void* pixels,
                GLenum internalFormat, GLenum format, GLenum target, int level, int border,
                GLenum type);
    // Loads an image through SDL_image: RGBA when it has alpha, else RGB. An
    // image that cannot be loaded prints one line naming the path and leaves
    // the texture empty (id 0).
    void loadImage(const std::string& path, const QXTextureParameters* parameters);
    // loadImage in two steps, for an image several textures show: decode it
    // once (null, with the same console line, when it cannot be loaded or
    // converted; the caller frees it with SDL_FreeSurface), then create each
    // texture from the decoded image.
    static SDL_Surface* decodeImage(const std::string& path);
    static inline long long decodes = 0; // image files decoded since start-up
    void createFromImage(SDL_Surface* image, const QXTextureParameters* parameters);
    // Binds the texture and builds its smaller levels from level 0. Where GL
    // offers no way to build them, the minifying filter falls back to
    // GL_LINEAR, so the texture is never left incomplete (sampled as black).
    void generateMipmaps();
    // An empty texture of other's size, formats and sampling set.
    void createLike(const QXTexture2D& other);
    // Makes unit active, binds the texture there and points the sampler at location to it.
    void bind(int location, int unit) const;
};
