// The base pass and the full-screen quad draw; see QXRender.h.
#include "engine/render/QXRender.h"

#include "engine/render/QXGLProfile.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXTexture2D.h"

void QXRender::begin() {
    // Binding comes first because glClear acts on the bound target.
    frameBuffer.bind(drawBuffer);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void QXRender::setWindowTarget() {
    frameBuffer.setWindow();
    drawBuffer = GL_BACK;
}

void QXRender::setOffscreenTarget() {
    frameBuffer.create();
    drawBuffer = GL_COLOR_ATTACHMENT0_EXT;
}

void QXRender::drawQuad(const QXTexture2D* texture, int vertexLocation, int textureInputLocation) {
    // Cast to GLuint, -1 would become a huge attribute index.
    if (vertexLocation < 0) return;
    if (texture != nullptr) texture->bind(textureInputLocation, 0);
    // With a vertex buffer bound, GL would read the pointer below as an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLuint location = static_cast<GLuint>(vertexLocation);
    glEnableVertexAttribArray(location);
    // Two floats per corner, tightly packed, so the eight floats give four vertices.
    glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 0, qxLibrary.fullScreenQuad);
    glDrawArrays(quadPrimitive(), 0, 4);
    // Left enabled, the array could be read by a later draw that uses another layout.
    glDisableVertexAttribArray(location);
}
