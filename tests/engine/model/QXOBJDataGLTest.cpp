// A model uploaded and drawn on the real GL (Mesa under Xvfb): two quads,
// one per material, drawn straight in clip space by a small program that
// shows the diffuse colour, the normal and the texture coordinate, so that
// each of the three buffer sections and each block's material is visible.
#include "engine/model/QXOBJData.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/render/QXProgram.h"
#include "tests/engine/model/ModelTestFiles.h"
#include "tests/support/TestWindow.h"

using cellbreaker::model_test::ScratchFiles;
using cellbreaker::test::Pixel;

namespace {

// The shader compiler gets the lines joined without line ends: one line each.
const char* const vertexShader =
    "attribute vec3 qx_vertex; attribute vec3 qx_normal; attribute vec2 qx_texture_coordinate; "
    "varying vec3 normal; varying vec2 texture; "
    "void main() { normal = qx_normal; texture = qx_texture_coordinate; "
    "gl_Position = vec4(qx_vertex, 1.0); }\n";
const char* const fragmentShader =
    "uniform vec4 qx_diffuse_color; varying vec3 normal; varying vec2 texture; "
    "void main() { gl_FragColor = vec4(qx_diffuse_color.rg * normal.z, texture.y, 1.0); }\n";

// Left quad "red", right quad "green"; the right one's texture y is 1. The
// corners on x = 0 share positions but not texture coordinates.
const char* const model = "mtllib quads.mtl\n"
                          "v -1 -1 0\nv 0 -1 0\nv 0 1 0\nv -1 1 0\nv 1 -1 0\nv 1 1 0\n"
                          "vt 0 0\nvt 0 1\nvn 0 0 1\n"
                          "usemtl green\nf 2/2/1 5/2/1 6/2/1\nf 2/2/1 6/2/1 3/2/1\n"
                          "usemtl red\nf 1/1/1 2/1/1 3/1/1\nf 1/1/1 3/1/1 4/1/1\n";
const char* const materials = "newmtl red\nKd 1 0 0\nnewmtl green\nKd 0 1 0\n";

struct Rgb {
    int r, g, b;
};

void expectPixel(int x, int y, Rgb expected) {
    const Pixel p = cellbreaker::test::readPixel(x, y);
    EXPECT_NEAR(p.r, expected.r, 2) << "at " << x << ", " << y;
    EXPECT_NEAR(p.g, expected.g, 2) << "at " << x << ", " << y;
    EXPECT_NEAR(p.b, expected.b, 2) << "at " << x << ", " << y;
}

} // namespace

TEST(QXOBJDataGL, UploadsOnceAndDrawsEachBlockWithItsMaterial) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles files;
    QXProgram program;
    program.addVertexShader(files.write("model.vert", vertexShader));
    program.addFragmentShader(files.write("model.frag", fragmentShader));
    program.link();
    program.bindNames();
    ASSERT_GE(program.vertexLocation, 0);
    ASSERT_GE(program.normalLocation, 0);
    ASSERT_GE(program.textureCoordinateLocation, 0);
    ASSERT_GE(program.diffuseColorLocation, 0);

    files.write("quads.mtl", materials);
    QXOBJData quads;
    quads.read(files.write("quads.obj", model));
    EXPECT_EQ(quads.vertexCount, 8);
    EXPECT_EQ(quads.vertexBuffer.attributeCount, 3);
    EXPECT_EQ(quads.vertexBuffer.size, 8 * (3 + 3 + 2) * 4);
    EXPECT_NE(quads.vertexBuffer.id, 0u);

    glViewport(0, 0, 800, 600);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    program.use();
    quads.draw(program);
    expectPixel(200, 300, {255, 0, 0});
    expectPixel(600, 300, {0, 255, 255});

    QXOBJMaterialProperty gray;
    gray.diffuseColor = QXVec4(0.5f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    quads.drawWithMaterial(program, gray);
    expectPixel(200, 300, {128, 128, 0});
    expectPixel(600, 300, {128, 128, 255});

    // Reading more into the same model re-uploads into the same three
    // attributes (six slots would not last three reads otherwise).
    for (int i = 0; i < 3; ++i)
        quads.read(files.pathOf("quads.obj"));
    EXPECT_EQ(quads.vertexBuffer.attributeCount, 3);
    EXPECT_EQ(quads.dataSet.blocks.size(), 8u);
    glClear(GL_COLOR_BUFFER_BIT);
    quads.draw(program);
    expectPixel(200, 300, {255, 0, 0});
    glUseProgram(0);
}

TEST(QXOBJDataGL, AModelNotUploadedDrawsNothing) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles files;
    files.write("quads.mtl", materials);
    QXOBJData parsed;
    parsed.parse(files.write("quads.obj", model));
    QXProgram none; // every location -1
    glClear(GL_COLOR_BUFFER_BIT);
    parsed.draw(none);
    parsed.drawWithMaterial(none, QXOBJMaterialProperty());
    expectPixel(200, 300, {0, 0, 0});
}

TEST(QXOBJDataGL, SeeThroughMaterialsBlendTheirOwnDrawsOnly) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    ScratchFiles files;
    QXProgram program;
    program.addVertexShader(files.write("model.vert", vertexShader));
    program.addFragmentShader(
        files.write("alpha.frag", "uniform vec4 qx_diffuse_color; uniform vec4 qx_ambient_color; "
                                  "void main() { gl_FragColor = vec4(qx_diffuse_color.rgb, "
                                  "qx_ambient_color.a); }\n"));
    program.link();
    program.bindNames();
    files.write("quads.mtl", materials);
    QXOBJData quads;
    quads.read(files.write("quads.obj", model));

    glViewport(0, 0, 800, 600);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    program.use();
    QXOBJMaterialProperty glass;
    glass.diffuseColor = QXVec4(1.0f, 0.0f, 0.0f, 1.0f);
    glass.ambientColor = QXVec4(1.0f, 1.0f, 1.0f, 0.5f); // "d 0.5"
    glDisable(GL_BLEND);
    quads.drawWithMaterial(program, glass);
    expectPixel(200, 300, {128, 0, 128});
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "the pass's blending is put back";

    QXOBJMaterialProperty solid = glass;
    solid.ambientColor.w = 1.0f;
    glClear(GL_COLOR_BUFFER_BIT);
    quads.drawWithMaterial(program, solid);
    expectPixel(200, 300, {255, 0, 0});
    glUseProgram(0);
}
