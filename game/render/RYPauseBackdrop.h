// The paused level behind the pause screens: when a menu opens in play, the
// picture of the level's last frame is copied from the window into a texture
// (the level pass does not run in a menu, so nothing else could show it) and
// drawn dimmed, full screen, under the pause screens' translucent panels.
// The texture is made on the first copy, at the window's size, and kept.
#pragma once

#include "engine/render/QXTexture2D.h"

struct QXProgram;

struct RYPauseBackdrop {
    QXTexture2D picture; // rows bottom first, as GL reads the window
    bool kept = false;   // a picture of the level is there to show

    // Copies the last frame shown in the window (width x height pixels) into
    // picture. Call it after the frame's swap and before anything is drawn
    // into the next one. It reads the back buffer: the browser keeps the
    // frame there until the page's frame ends; on the desktop a swap that
    // copies (Mesa's software rasteriser, most drivers) leaves the frame
    // there too, and one that flips leaves the frame before it, which shows
    // the same paused level. (The front buffer reads back black under Xvfb.)
    void keep(int width, int height);
    void forget() { kept = false; }
    // The kept picture over the whole window, its colours times dim; nothing
    // when none is kept. The screen program must be current, blending on.
    void draw(const QXProgram& screenProgram, float dim) const;
};
