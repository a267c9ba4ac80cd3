// Screen images; see QXScreenImage.h. Texture row 0 is the image's top row,
// so the top corners take texture coordinate t = 0.
#include "engine/render/QXScreenImage.h"

#include <GL/glew.h>

#include "engine/render/QXProgram.h"
#include "engine/render/QXTexture2D.h"

void QXScreenImage::setCorners(const QXTuple<4, float>& a, const QXTuple<4, float>& b) {
    cornerA.assignPoint(a);
    cornerB.assignPoint(b);
}

void QXScreenImage::setImage(const QXTexture2D* texture, const QXTuple<4, float>& tint) {
    this->texture = texture;
    this->tint.assignPoint(tint);
}

void QXScreenImage::draw(const QXProgram& program) const {
    if (texture != nullptr) texture->bind(program.textureInputLocation, 0);
    tint.uploadUniform(program.colorInputLocation);
    if (program.vertexLocation < 0) return; // no position attribute: nothing could be emitted
    const GLuint position = static_cast<GLuint>(program.vertexLocation);
    const bool textured = program.textureCoordinateLocation >= 0;
    const GLuint coordinate = static_cast<GLuint>(program.textureCoordinateLocation);
    const float corners[4][4] = {{0.0f, 1.0f, cornerA.x, cornerA.y},
                                 {1.0f, 1.0f, cornerB.x, cornerA.y},
                                 {1.0f, 0.0f, cornerB.x, cornerB.y},
                                 {0.0f, 0.0f, cornerA.x, cornerB.y}};
    ++drawCount;
#ifdef __EMSCRIPTEN__
    // WebGL has no immediate mode: the same four corners as a client-side
    // array, drawn as a fan (a quad's two triangles).
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, sizeof corners[0], &corners[0][2]);
    if (textured) {
        glEnableVertexAttribArray(coordinate);
        glVertexAttribPointer(coordinate, 2, GL_FLOAT, GL_FALSE, sizeof corners[0], &corners[0][0]);
    }
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (textured) glDisableVertexAttribArray(coordinate);
    glDisableVertexAttribArray(position);
#else
    glBegin(GL_QUADS);
    for (const float* corner : corners) {
        if (textured) glVertexAttrib2f(coordinate, corner[0], corner[1]);
        glVertexAttrib2f(position, corner[2], corner[3]);
    }
    glEnd();
#endif
}
