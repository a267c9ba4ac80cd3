// The paused level's picture; see RYPauseBackdrop.h. The copy is one
// full-window read, made once as the pause opens, never in a frame of play.
#include "game/render/RYPauseBackdrop.h"

#include <GL/glew.h>

#include "engine/math/QXVec4.h"
#include "engine/render/QXTextureParameters.h"
#include "game/render/RYScreenText.h"

namespace {

// Drawn at the window's own size: no wrapping, no smaller levels.
const QXTextureParameters pictureSampling{GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR};

} // namespace

void RYPauseBackdrop::keep(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (picture.id == 0 || picture.width != width || picture.height != height)
        picture.create(width, height, &pictureSampling, nullptr, GL_RGBA, GL_RGBA, GL_TEXTURE_2D, 0,
                       0, GL_UNSIGNED_BYTE);
    if (picture.id == 0) return;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glBindTexture(GL_TEXTURE_2D, picture.id);
#ifndef __EMSCRIPTEN__
    glReadBuffer(GL_BACK);
#endif
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    kept = true;
}

void RYPauseBackdrop::draw(const QXProgram& screenProgram, float dim) const {
    if (!kept) return;
    // The picture's first row is the window's bottom one: top and bottom are
    // given the other way round from an image file's.
    RYScreenText::drawImage(screenProgram, &picture, -1.0f, 1.0f, 1.0f, -1.0f,
                            QXVec4(dim, dim, dim, 1.0f));
}
