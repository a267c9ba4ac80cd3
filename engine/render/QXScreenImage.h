// A textured, tinted rectangle over the screen for the HUD and the menus.
// Corners are in normalised device coordinates (-1 to 1, y up); with A the
// lower-left and B the upper-right corner the image shows upright.
#pragma once

#include "engine/math/QXVec4.h"

struct QXProgram;
struct QXTexture2D;

struct QXScreenImage {
    QXVec4 cornerB{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 cornerA{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 tint{1.0f, 1.0f, 1.0f, 1.0f};  // its alpha may be written directly to fade the image
    const QXTexture2D* texture = nullptr; // not owned

    void setCorners(const QXTuple<4, float>& a, const QXTuple<4, float>& b);
    // The tint's alpha becomes 1.
    void setImage(const QXTexture2D* texture, const QXTuple<4, float>& tint);
    // One quad in immediate mode through program (the screen program). The
    // position is sent last at each corner: it is attribute 0, which emits the vertex.
    void draw(const QXProgram& program) const;
    static inline long long drawCount = 0; // screen draws since start-up, for the benchmarks
};
