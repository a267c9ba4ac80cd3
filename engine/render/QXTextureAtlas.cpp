// Texture atlases; see QXTextureAtlas.h. Sources are packed on shelves left
// to right, rows upwards in texture memory (row 0 first), into a power-of-two
// texture no wider than 1024 texels: WebGL 1 can only sample those in every
// mode, and every GL offers 1024.
#include "engine/render/QXTextureAtlas.h"

#include <algorithm> // Required for: std::max, std::min

#include "engine/render/QXGLNames.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXScreenBatch.h"

namespace {

constexpr int atlasWidth = 1024;
constexpr int maximumHeight = 1024;
constexpr int gap = 2; // empty texels between sources and around the border

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

bool usable(const QXTexture2D* source) {
    return source != nullptr && source->id != 0 && source->width > 0 && source->height > 0;
}

struct Place {
    int x = 0, y = 0;
};

// Where each usable source goes; the height the shelves need (0: they do
// not fit at all, or there is nothing to place).
int pack(const std::vector<const QXTexture2D*>& sources, std::vector<Place>& places) {
    places.assign(sources.size(), Place());
    int x = gap, y = gap, shelf = 0;
    bool any = false;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!usable(sources[i])) continue;
        any = true;
        const QXTexture2D& source = *sources[i];
        if (source.width + 2 * gap > atlasWidth) return 0;
        if (x + source.width + gap > atlasWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        places[i] = {x, y};
        x += source.width + gap;
        shelf = std::max(shelf, source.height);
    }
    return any ? y + shelf + gap : 0;
}

// Each present region's inked part, from the atlas frame buffer (bound).
void findInk(const std::vector<const QXTexture2D*>& sources, const std::vector<Place>& places,
             int height, std::vector<QXTextureAtlas::Region>& regions) {
    // Both GLs read an RGBA frame buffer as 8-bit RGBA rows, row 0 first.
    std::vector<unsigned char> texels(static_cast<size_t>(atlasWidth) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, atlasWidth, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    for (size_t i = 0; i < sources.size(); ++i) {
        QXTextureAtlas::Region& region = regions[i];
        if (!region.present) continue;
        const int w = sources[i]->width, h = sources[i]->height;
        int left = w, right = -1, top = h, bottom = -1; // inked texels, inclusive
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t at = (static_cast<size_t>(places[i].y + y) * atlasWidth +
                                   static_cast<size_t>(places[i].x + x)) *
                                      4 +
                                  3;
                if (texels[at] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (right < 0) {
            region.inkLeft = region.inkRight = 0.0f;
            continue;
        }
        // A sample reads the two texels nearest it on each axis, so one
        // texel beyond the ink on each side can still reach it.
        region.inkLeft = static_cast<float>(std::max(left - 1, 0)) / static_cast<float>(w);
        region.inkRight = static_cast<float>(std::min(right + 2, w)) / static_cast<float>(w);
        region.inkTop = static_cast<float>(std::max(top - 1, 0)) / static_cast<float>(h);
        region.inkBottom = static_cast<float>(std::min(bottom + 2, h)) / static_cast<float>(h);
    }
}

// The GL state the copy touches, put back afterwards as the caller had it.
struct SavedState {
    GLint frameBuffer = 0, program = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLfloat clearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GLboolean blend = GL_FALSE;

    SavedState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &frameBuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        blend = glIsEnabled(GL_BLEND);
    }
    ~SavedState() {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(frameBuffer));
        glUseProgram(static_cast<GLuint>(program));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        if (blend) glEnable(GL_BLEND);
    }
};

} // namespace

bool QXTextureAtlas::build(const std::vector<const QXTexture2D*>& sources,
                           const QXProgram& program) {
    built = false;
    regions.assign(sources.size(), Region());
    builtSources = sources;
    builtIds.clear();
    for (const QXTexture2D* source : sources)
        builtIds.push_back(source != nullptr ? source->id : 0);
#ifndef __EMSCRIPTEN__ // WebGL always has frame buffers
    if (!GLEW_EXT_framebuffer_object) return false;
#endif
    std::vector<Place> places;
    const int needed = pack(sources, places);
    if (needed <= 0 || needed > maximumHeight) return false;
    const int height = powerOfTwoAtLeast(needed);

    SavedState saved;
    if (texture.id == 0 || texture.width != atlasWidth || texture.height != height)
        texture.create(atlasWidth, height, &qxLibrary.clampParameters, nullptr, GL_RGBA, GL_RGBA,
                       GL_TEXTURE_2D, 0, 0, GL_UNSIGNED_BYTE);
    if (frameBuffer == 0) frameBuffer = generateFrameBuffer();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, frameBuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                              texture.id, 0);
    if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) {
        regions.assign(sources.size(), Region());
        return false;
    }
    glViewport(0, 0, atlasWidth, height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Written as they are: blending would mix the sources' alpha in twice.
    glDisable(GL_BLEND);
    program.use();

    const float w = static_cast<float>(atlasWidth), h = static_cast<float>(height);
    QXScreenBatch copy;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!usable(sources[i])) continue;
        const QXTexture2D& source = *sources[i];
        const float x0 = static_cast<float>(places[i].x), y0 = static_cast<float>(places[i].y);
        const float x1 = x0 + static_cast<float>(source.width);
        const float y1 = y0 + static_cast<float>(source.height);
        // The source's top row (its t = 0) lands on the region's lowest row,
        // the atlas's own t0, so that the atlas reads the same way round.
        copy.reset(&source, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
        copy.add(2.0f * x0 / w - 1.0f, 2.0f * y0 / h - 1.0f, 2.0f * x1 / w - 1.0f,
                 2.0f * y1 / h - 1.0f, 0.0f, 1.0f, 1.0f, 0.0f);
        copy.draw(program);
        regions[i] = {x0 / w, y0 / h, x1 / w, y1 / h, true};
    }
    findInk(sources, places, height, regions);
    built = true;
    return true;
}

bool QXTextureAtlas::builtFrom(const std::vector<const QXTexture2D*>& sources) const {
    if (sources != builtSources) return false;
    for (size_t i = 0; i < sources.size(); ++i)
        if ((sources[i] != nullptr ? sources[i]->id : 0) != builtIds[i]) return false;
    return true;
}
