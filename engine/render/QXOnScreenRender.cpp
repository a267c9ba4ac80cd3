// The overlay pass; see QXOnScreenRender.h.
#include "engine/render/QXOnScreenRender.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"

void QXOnScreenRender::begin() {
    // The base begin is not called here: its clear would erase the picture the overlay goes on.
    frameBuffer.bind(drawBuffer);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // A source alpha of 0.25 keeps three quarters of the colour already there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (QXProgram* program = qxLibrary.screenRenderProgram()) program->use();
    glViewport(0, 0, 800, 600);
}

void QXOnScreenRender::init() {
    setWindowTarget();
}
