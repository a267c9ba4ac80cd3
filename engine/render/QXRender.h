// The base of every render pass. A pass owns its target (the window or a
// frame buffer object) and is used as init once, then begin, draw, end every
// frame. Passes are never destroyed through a base pointer and never release
// their GL objects, so the family has no virtual destructor.
#pragma once

#include <GL/glew.h>

#include "engine/render/QXFrameBuffer.h"

struct QXTexture2D;

struct QXRender {
    QXFrameBuffer frameBuffer;
    GLenum drawBuffer = GL_BACK;

    // Binds the target, clears colour (to opaque black) and depth, enables
    // depth testing and turns blending off: the overlay pass leaves it on,
    // and blending every opaque fragment of the next frame costs a software
    // rasteriser a sixth of its time. See-through materials blend their own draws.
    virtual void begin();
    virtual void draw() {}
    // Nothing to do: one context draws every pass, so a texture rendered to
    // is ready for the next pass without a flush, and the swap flushes the
    // frame. A software rasteriser hands a pass over at the next target
    // switch anyway, so a flush of its own bought nothing.
    virtual void end() {}

    void setWindowTarget();    // the window's back buffer
    void setOffscreenTarget(); // a new frame buffer object, colour attachment 0

protected:
    // The full-screen quad of the library with texture on unit 0, from client
    // memory. Does nothing when the program has no "qx_vertex".
    static void drawQuad(const QXTexture2D* texture, int vertexLocation, int textureInputLocation);
};
