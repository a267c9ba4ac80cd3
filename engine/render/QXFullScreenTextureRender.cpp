// The texture display pass; see QXFullScreenTextureRender.h.
#include "engine/render/QXFullScreenTextureRender.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXTexture2D.h"

void QXFullScreenTextureRender::begin() {
    frameBuffer.bind(drawBuffer);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without a program, whichever one was in use stays in use.
    if (QXProgram* program = qxLibrary.screenDebugDisplayProgram()) program->use();
    // The size comes from the texture, not the target: a 512x512 texture covers only the lower
    // left 512x512 pixels of a larger window.
    if (texture != nullptr) glViewport(0, 0, texture->width, texture->height);
}

void QXFullScreenTextureRender::draw() {
    drawQuad(texture, vertexLocation, textureInputLocation);
}

// Only the address is kept, so the texture must outlive its use here.
void QXFullScreenTextureRender::init(const QXTexture2D& texture) {
    setWindowTarget();
    this->texture = &texture;
    // The locations are copies; run init again if the library rebuilds its programs.
    if (const QXProgram* program = qxLibrary.screenDebugDisplayProgram()) {
        vertexLocation = program->vertexLocation;
        textureInputLocation = program->textureInputLocation;
    }
}
