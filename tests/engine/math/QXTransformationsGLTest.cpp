// QXTransformations and the math uploads against real OpenGL: matrices reach
// the shader untransposed, an unbound record changes nothing, and the
// viewport follows the perspective's size.
#include "engine/math/QXTransformations.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/render/QXProgram.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/TestWindow.h"

using cellbreaker::test::nearTuple;

namespace {

const float quarterPi = 0.785398163f;

// A linker may drop a uniform that has no effect on the output, and its location would then be -1.
// Here eye.x feeds the colour through step, which gives 0 for values below 1.0e30, so the drawn
// colour is still exactly tint.
const char* vertexSource =
    "#version 110\n"
    "attribute vec3 qx_vertex;\n"
    "uniform mat4 qx_model_view_matrix;\n"
    "uniform mat4 qx_model_view_projection_matrix;\n"
    "uniform mat4 light_matrix;\n"
    "uniform vec4 tint;\n"
    "varying vec4 color;\n"
    "void main() {\n"
    "    vec4 eye = qx_model_view_matrix * light_matrix * vec4(qx_vertex, 1.0);\n"
    // never true, but keeps both matrices live in the program
    "    color = tint + step(1.0e30, eye.x) * vec4(1.0);\n"
    "    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex, 1.0);\n"
    "}\n";
const char* fragmentSource = "#version 110\n"
                             "varying vec4 color;\n"
                             "void main() { gl_FragColor = color; }\n";

// A failed compile is recorded by EXPECT, which does not stop the test. The handle is returned all
// the same, and the link check in TestProgram then reports as well.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    EXPECT_EQ(ok, GL_TRUE);
    return shader;
}

// A tiny program built by hand; its locations go into a QXProgram record the
// way the program's own binding would put them there.
struct TestProgram {
    GLuint id = 0;
    QXProgram record;
    int lightMatrix = -1, tint = -1;

    // Needs a current GL context, so each test opens the window before it creates a TestProgram.
    TestProgram() {
        id = glCreateProgram();
        glAttachShader(id, compile(GL_VERTEX_SHADER, vertexSource));
        glAttachShader(id, compile(GL_FRAGMENT_SHADER, fragmentSource));
        // Attribute locations take effect at link time, so this has to come before glLinkProgram.
        // Index 0 is the one drawQuad sends its corners through.
        glBindAttribLocation(id, 0, "qx_vertex");
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        EXPECT_EQ(ok, GL_TRUE);
        record.id = id;
        // Uniform locations exist only once the program is linked. A name that is not active gives
        // -1, which the first test rules out before it uploads anything.
        record.modelViewMatrixLocation = glGetUniformLocation(id, "qx_model_view_matrix");
        record.modelViewProjectionMatrixLocation =
            glGetUniformLocation(id, "qx_model_view_projection_matrix");
        // Only slot 1 is filled, so a test that wants this uniform has to bind spot light 1.
        record.spotLights[1].changeOfViewProjectionMatrix =
            glGetUniformLocation(id, "light_matrix");
        lightMatrix = record.spotLights[1].changeOfViewProjectionMatrix;
        tint = glGetUniformLocation(id, "tint");
    }
};

// GL returns a mat4 column by column, which is also the storage order of elements, so an exact
// equals on the result exposes a transposed upload.
QXMat4 readMatrix(GLuint program, int location) {
    QXMat4 m;
    glGetUniformfv(program, location, m.elements);
    return m;
}

// Inside glBegin, setting attribute 0 is what emits a vertex, so no glVertex call is needed. The
// size is half a side: 5 gives a 10-unit square centred on the model origin.
void drawQuad(float size) {
    glBegin(GL_QUADS);
    glVertexAttrib3f(0, -size, -size, 0.0f);
    glVertexAttrib3f(0, size, -size, 0.0f);
    glVertexAttrib3f(0, size, size, 0.0f);
    glVertexAttrib3f(0, -size, size, 0.0f);
    glEnd();
}

QXTransformations gameCamera() {
    QXTransformations t;
    t.setPerspective(quarterPi, 800, 600, 1.0f, 10000.0f);
    t.setView(0, 0, 100, 0, 0, 0, 0, 1, 0);
    // Combines the view and projection set just above, so it must come after both. The camera sits
    // at z 100 and looks at the origin.
    t.updateViewProjection();
    return t;
}

} // namespace

TEST(QXTransformationsGLTest, UploadsReachTheShaderUntransposed) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    TestProgram program;
    ASSERT_NE(program.record.modelViewMatrixLocation, -1);
    ASSERT_NE(program.lightMatrix, -1);
    // glUniform calls write to the program in use, so it has to be current before any upload.
    // Reading back names the program explicitly.
    glUseProgram(program.id);

    QXTransformations t = gameCamera();
    t.bindMatrixLocations(program.record);
    t.matrixStack.push();
    t.matrixStack.translate(QXVec4(5, -3, 2, 1));
    t.matrixStack.rotate(QXQuat(0.7f, 0, 1, 0));
    t.uploadModelView();
    t.uploadModelViewProjection();
    t.matrixStack.pop();
    EXPECT_TRUE(
        readMatrix(program.id, program.record.modelViewMatrixLocation).equals(t.modelViewMatrix));
    EXPECT_TRUE(readMatrix(program.id, program.record.modelViewProjectionMatrixLocation)
                    .equals(t.modelViewProjectionMatrix));

    QXTransformations light = gameCamera();
    light.bindSpotLightLocation(program.record, 1);
    // Both records use the same camera, so the two views nearly cancel and roughly the projection
    // remains. Its elements 11 and 14 differ (-1 and about -2), so a transposed upload would still
    // show.
    light.uploadChangeOfViewProjection(t.view);
    EXPECT_TRUE(
        readMatrix(program.id, program.lightMatrix).equals(light.changeOfViewProjectionMatrix));

    // Four different values reveal swapped components, and each is exact in binary, so the round
    // trip can be compared without a tolerance.
    QXVec4 tint(0.25f, 0.5f, 0.75f, 1.0f);
    tint.uploadUniform(program.tint);
    QXVec4 readBack;
    glGetUniformfv(program.id, program.tint, readBack.elements);
    EXPECT_TRUE(readBack.equals(tint));
    glUseProgram(0);
}

TEST(QXTransformationsGLTest, TranslatedQuadLandsWhereTheMatricesSay) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    TestProgram program;
    glUseProgram(program.id);
    QXTransformations t = gameCamera();
    t.bindMatrixLocations(program.record);
    // The pixel arithmetic below assumes an 800 by 600 viewport, which is the size gameCamera gave
    // to setPerspective.
    t.applyViewport();
    QXVec4(1, 0, 0, 1).uploadUniform(program.tint);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A 10-unit square 25 units right of the centre, 100 units away: a
    // transposed upload would put the translation in the w row instead.
    t.matrixStack.push();
    t.matrixStack.translate(QXVec4(25, 0, 0, 1));
    t.uploadModelViewProjection();
    drawQuad(5.0f);
    t.matrixStack.pop();

    // The square's centre goes through the same camera, then from -1..1 to pixels. With a 45
    // degree field of view, x / w is about 0.453, so x is 581 and y is 300. The square spans
    // roughly x 545 to 617, well clear of the centre at 400.
    QXVec4 clip = t.viewProjectionMatrix.transform(QXVec4(25, 0, 0, 1));
    int x = static_cast<int>((clip.x / clip.w + 1.0f) * 400.0f);
    int y = static_cast<int>((clip.y / clip.w + 1.0f) * 300.0f);
    EXPECT_GT(x, 500);
    EXPECT_EQ(cellbreaker::test::readPixel(x, y).r, 255);
    EXPECT_EQ(cellbreaker::test::readPixel(400, 300).r, 0) << "nothing at the centre";
    glUseProgram(0);
}

TEST(QXTransformationsGLTest, UnboundRecordChangesNothing) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    TestProgram program;
    glUseProgram(program.id);
    QXTransformations bound = gameCamera();
    bound.bindMatrixLocations(program.record);
    bound.uploadModelViewProjection();

    QXTransformations fresh = gameCamera();
    // Both records start from the same camera. Without this shift, a stray upload from fresh would
    // write the values already there and go unnoticed.
    fresh.matrixStack.translate(QXVec4(100, 100, 100, 1));
    fresh.uploadModelView();
    fresh.uploadModelViewProjection();
    fresh.uploadChangeOfViewProjection(bound.view);
    EXPECT_TRUE(readMatrix(program.id, program.record.modelViewProjectionMatrixLocation)
                    .equals(bound.modelViewProjectionMatrix));
    // GL silently ignores a uniform upload to location -1, so no error may be pending after the
    // three calls.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glUseProgram(0);
}

TEST(QXTransformationsGLTest, ApplyViewportUsesPerspectiveSize) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    QXTransformations shadow;
    // Width and height differ from each other and from 800 by 600, so neither swapped values nor
    // an untouched viewport can pass.
    shadow.setPerspective(quarterPi, 512, 256, 1.0f, 1000.0f);
    shadow.applyViewport();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 512);
    EXPECT_EQ(viewport[3], 256);
    // The viewport belongs to the context and outlives this record, so the size used by the game
    // camera is put back.
    glViewport(0, 0, 800, 600);
}
