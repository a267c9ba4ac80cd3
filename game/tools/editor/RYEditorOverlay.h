// What the editor draws over the level picture: the grid of the layer the
// cursor is on, the cursor cell and the box a fill would cover. World units,
// drawn with the level pass's camera and its depth buffer (the grid hides
// behind blocks, the cursor and the box never do).
#pragma once

struct QXTransformations;

struct RYEditorOverlay {
    // The 20 x 20 grid at the bottom of layer z, the cursor cell, and the box
    // between mark and cursor when marking.
    static void draw(const QXTransformations& camera, const int cursor[3], bool marking,
                     const int mark[3]);
    // A black box of opacity alpha behind text, in normalised device coordinates.
    static void shade(float left, float bottom, float right, float top, float alpha);
};
