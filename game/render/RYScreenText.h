// Text on the screen at run time, one glyph image per character (the
// generator's font, game/assets/RYAssets.h): level names, banners, the
// ending, menu names. Positions and sizes are normalised device coordinates
// (-1 to 1, y up) of the 800 x 600 window; a height is the glyph image's
// full height, about 1.4 times that of a capital letter. Characters outside
// printable ASCII are drawn as '?'.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/QXVec4.h"
#include "engine/render/QXScreenImage.h"

struct QXProgram;
struct QXTexture2D;

struct RYScreenText {
    // Width of text drawn at height (NDC x units).
    static float width(const std::string& text, float height);
    // Draws text with its box's bottom at bottom, centred on centreX, in
    // tint (its alpha fades the text). One draw for the whole string.
    static void drawCentred(const QXProgram& program, const std::string& text, float centreX,
                            float bottom, float height, const QXVec4& tint);
    static void draw(const QXProgram& program, const std::string& text, float left, float bottom,
                     float height, const QXVec4& tint);
    // A stretched, tinted image (the plate, the lock, the mark): one draw;
    // nothing without a texture.
    static void drawImage(const QXProgram& program, const QXTexture2D* texture, float left,
                          float bottom, float right, float top, const QXVec4& tint);
};
