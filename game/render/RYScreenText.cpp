// Run-time text; see RYScreenText.h. A glyph image is its character's
// advance wide plus a padding on each side for the outline, which the next
// glyph overlaps; the padding is the generator's (tools/data/cellart/
// overlay.py: 4 pixels of a 64-pixel glyph). The glyph images are copied
// into one atlas the first time text is drawn (and again if they are
// reloaded), so a string is one draw; without an atlas each glyph is drawn
// from its own image, which looks the same.
#include "game/render/RYScreenText.h"

#include <vector>

#include "engine/render/QXScreenBatch.h"
#include "engine/render/QXTexture2D.h"
#include "engine/render/QXTextureAtlas.h"
#include "game/assets/RYAssets.h"

namespace {

constexpr float glyphPadding = 4.0f / 64.0f; // of the glyph's height, on each side
constexpr float aspect = 600.0f / 800.0f;    // an NDC x unit is 4/3 of a y unit in pixels

int32_t glyphIndex(char c) {
    const int32_t index = static_cast<unsigned char>(c) - firstGlyph;
    return index < 0 || index >= glyphTextureCount ? '?' - firstGlyph : index;
}

const QXTexture2D* glyphOf(char c) {
    const QXTexture2D* texture = GlyphTextures[glyphIndex(c)];
    return texture != nullptr && texture->id != 0 && texture->height > 0 ? texture : nullptr;
}

// The atlas of the glyphs loaded now, built when they change; null where
// none could be made (a failed build is not tried again for the same images).
const QXTextureAtlas* glyphAtlas(const QXProgram& program) {
    static QXTextureAtlas atlas;
    static std::vector<const QXTexture2D*> sources(glyphTextureCount);
    for (int32_t i = 0; i < glyphTextureCount; ++i)
        sources[i] = GlyphTextures[i];
    if (!atlas.builtFrom(sources)) atlas.build(sources, program);
    return atlas.ready() ? &atlas : nullptr;
}

// The glyph's whole image width and its advance, in NDC x at height.
float imageWidth(const QXTexture2D& glyph, float height) {
    return static_cast<float>(glyph.width) / static_cast<float>(glyph.height) * height * aspect;
}
float advance(const QXTexture2D& glyph, float height) {
    return imageWidth(glyph, height) - 2.0f * glyphPadding * height * aspect;
}

} // namespace

float RYScreenText::width(const std::string& text, float height) {
    float total = 0.0f;
    for (char c : text)
        if (const QXTexture2D* glyph = glyphOf(c)) total += advance(*glyph, height);
    return total;
}

void RYScreenText::drawCentred(const QXProgram& program, const std::string& text, float centreX,
                               float bottom, float height, const QXVec4& tint) {
    draw(program, text, centreX - 0.5f * width(text, height), bottom, height, tint);
}

void RYScreenText::draw(const QXProgram& program, const std::string& text, float left, float bottom,
                        float height, const QXVec4& tint) {
    const QXTextureAtlas* atlas = glyphAtlas(program);
    static QXScreenBatch batch; // refilled by every string; its store is kept
    if (atlas != nullptr) batch.reset(&atlas->texture, tint);
    float x = left - glyphPadding * height * aspect;
    for (char c : text) {
        const QXTexture2D* glyph = glyphOf(c);
        if (glyph == nullptr) continue;
        const float right = x + imageWidth(*glyph, height);
        const bool inAtlas = atlas != nullptr && atlas->regions[glyphIndex(c)].present;
        if (c != ' ' && inAtlas) {
            // Only the glyph's inked part: the glyph images are mostly clear,
            // and every pixel drawn counts on a software renderer.
            const QXTextureAtlas::Region& r = atlas->regions[glyphIndex(c)];
            const float ds = r.s1 - r.s0, dt = r.t1 - r.t0, w = right - x;
            if (r.inkLeft < r.inkRight)
                batch.add(x + w * r.inkLeft, bottom + height * (1.0f - r.inkBottom),
                          x + w * r.inkRight, bottom + height * (1.0f - r.inkTop),
                          r.s0 + ds * r.inkLeft, r.t0 + dt * r.inkTop, r.s0 + ds * r.inkRight,
                          r.t0 + dt * r.inkBottom);
        } else if (c != ' ') {
            drawImage(program, glyph, x, bottom, right, bottom + height, tint);
        }
        x += advance(*glyph, height);
    }
    if (atlas != nullptr) batch.draw(program); // empty batches draw nothing
}

void RYScreenText::drawImage(const QXProgram& program, const QXTexture2D* texture, float left,
                             float bottom, float right, float top, const QXVec4& tint) {
    if (texture == nullptr) return;
    QXScreenImage image;
    image.setImage(texture, tint);
    image.tint.w = tint.w; // setImage makes it opaque
    image.setCorners(QXVec4(left, bottom, 0.0f, 1.0f), QXVec4(right, top, 0.0f, 1.0f));
    image.draw(program);
}
