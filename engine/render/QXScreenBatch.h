// Many textured rectangles of one texture and one tint drawn with a single
// call, for the screen layer's text and marks: on a software renderer each
// draw call costs several microseconds, so a line of forty glyphs drawn one
// by one costs more than the pixels it covers. Corners are normalised device
// coordinates (-1 to 1, y up); as with QXScreenImage, a rectangle's top edge
// takes the texture row t0, its bottom edge t1. The vertex store is kept
// between frames, so a batch refilled every frame allocates nothing.
#pragma once

#include <vector>

#include "engine/math/QXVec4.h"

struct QXProgram;
struct QXTexture2D;

struct QXScreenBatch {
    const QXTexture2D* texture = nullptr; // not owned; null draws nothing
    QXVec4 tint{1.0f, 1.0f, 1.0f, 1.0f};  // alpha included: it fades the whole batch

    // Empties the batch and sets what its next draw samples and how it tints.
    void reset(const QXTexture2D* texture, const QXVec4& tint);
    void add(float left, float bottom, float right, float top, float s0, float t0, float s1,
             float t1);
    // The whole image of the texture over the rectangle.
    void add(float left, float bottom, float right, float top) {
        add(left, bottom, right, top, 0.0f, 0.0f, 1.0f, 1.0f);
    }
    bool empty() const { return vertices.empty(); }
    // One draw of every rectangle added since reset through program (the
    // screen program, in use), as two triangles each from a client-side array.
    void draw(const QXProgram& program) const;

private:
    std::vector<float> vertices; // s, t, x, y per vertex, six vertices per rectangle
};
