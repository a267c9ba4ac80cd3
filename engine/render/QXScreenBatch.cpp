// Batched screen rectangles; see QXScreenBatch.h. Client-side arrays work on
// both GLs the engine draws with (the browser build emulates them), and
// triangles rather than quads because WebGL has none.
#include "engine/render/QXScreenBatch.h"

#include <GL/glew.h>

#include "engine/render/QXProgram.h"
#include "engine/render/QXScreenImage.h"
#include "engine/render/QXTexture2D.h"

namespace {
constexpr int floatsPerVertex = 4;
} // namespace

void QXScreenBatch::reset(const QXTexture2D* texture, const QXVec4& tint) {
    this->texture = texture;
    this->tint = tint;
    vertices.clear();
}

void QXScreenBatch::add(float left, float bottom, float right, float top, float s0, float t0,
                        float s1, float t1) {
    const float corners[6][floatsPerVertex] = {{s0, t1, left, bottom}, {s1, t1, right, bottom},
                                               {s1, t0, right, top},   {s0, t1, left, bottom},
                                               {s1, t0, right, top},   {s0, t0, left, top}};
    for (const float* corner : corners)
        vertices.insert(vertices.end(), corner, corner + floatsPerVertex);
}

void QXScreenBatch::draw(const QXProgram& program) const {
    if (texture == nullptr || vertices.empty() || program.vertexLocation < 0) return;
    texture->bind(program.textureInputLocation, 0);
    tint.uploadUniform(program.colorInputLocation);
    const GLuint position = static_cast<GLuint>(program.vertexLocation);
    const bool textured = program.textureCoordinateLocation >= 0;
    const GLuint coordinate = static_cast<GLuint>(program.textureCoordinateLocation);
    const GLsizei stride = floatsPerVertex * sizeof(float);
    // A vertex buffer left bound by another pass would make the pointers offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, stride, vertices.data() + 2);
    if (textured) {
        glEnableVertexAttribArray(coordinate);
        glVertexAttribPointer(coordinate, 2, GL_FLOAT, GL_FALSE, stride, vertices.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / floatsPerVertex));
    if (textured) glDisableVertexAttribArray(coordinate);
    glDisableVertexAttribArray(position);
    ++QXScreenImage::drawCount;
}
