// A model uploaded and drawn on the real GL (Mesa under Xvfb): two quads,
// one per material, drawn straight in clip space by a small program that
// shows the diffuse colour, the normal and the texture coordinate, so that
// each of the three buffer sections and each block's material is visible;
// and the material textures an MTL names, loaded, shared and sampled.
#include "engine/model/QXOBJData.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/model/QXMaterialTextures.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/text/QXHostPath.h"
#include "tests/engine/model/ModelTestFiles.h"
#include "tests/engine/render/RenderTestSupport.h"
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

// The diffuse colour times the diffuse texture, as the lit shader takes them.
const char* const texturedVertexShader =
    "attribute vec3 qx_vertex; attribute vec2 qx_texture_coordinate; varying vec2 texture; "
    "void main() { texture = qx_texture_coordinate; gl_Position = vec4(qx_vertex, 1.0); }\n";
const char* const texturedFragmentShader =
    "uniform vec4 qx_diffuse_color; uniform sampler2D qx_diffuse_texture; varying vec2 texture; "
    "void main() { gl_FragColor = qx_diffuse_color * texture2D(qx_diffuse_texture, texture); }\n";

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

// Material textures: named relative to the model, decoded once per file (and
// wrapping), shared by every material naming it, clamped when the faces stay
// inside the image and repeated when they go past it; a file that cannot be
// read is reported once and its material samples white.
TEST(QXOBJDataGL, MaterialTexturesAreSharedPerFileAndWrapAsTheFacesNeed) {
    cellbreaker::test::startLibrary(); // the white texture of untextured materials
    ASSERT_NE(qxLibrary.whiteTexture.id, 0u);
    ScratchFiles files;
    SDL_Surface* image =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(image, nullptr);
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 200, 50));
    files.write("green.bmp", "");
    ASSERT_EQ(SDL_SaveBMP(image, toHostPath(files.pathOf("green.bmp")).c_str()), 0);
    SDL_FreeSurface(image);
    const std::string quad = "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvn 0 0 1\n";
    files.write("inside.mtl", "newmtl paint\nKd 1 1 1\nmap_Kd green.bmp\n");
    files.write("missing.mtl", "newmtl paint\nKd 1 0.5 1\nmap_Kd nowhere.png\n");
    const std::string inside = files.write(
        "inside.obj", "mtllib inside.mtl\n" + quad +
                          "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl paint\nf 1/1/1 2/2/1 3/3/1\n"
                          "f 1/1/1 3/3/1 4/4/1\n");
    const std::string twice = files.write("twice.obj", "mtllib inside.mtl\n" + quad +
                                                           "vt 0 0\nvt 2 0\nvt 2 2\nusemtl paint\n"
                                                           "f 1/1/1 2/2/1 3/3/1\n");
    const std::string missing = files.write("missing.obj", "mtllib missing.mtl\n" + quad +
                                                               "usemtl paint\nf 1//1 2//1 3//1\n"
                                                               "f 1//1 3//1 4//1\n");

    const long long decodes = materialTextureDecodes();
    QXOBJData first, second, repeating, untextured, untexturedAgain;
    testing::internal::CaptureStdout();
    first.read(inside);
    second.read(inside);
    repeating.read(twice);
    untextured.read(missing);
    untexturedAgain.read(missing);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(materialTextureDecodes() - decodes, 3) << "green.bmp clamped, repeated; nowhere.png";

    const QXTexture2D& shared = first.dataSet.blocks[0].material.diffuseTexture;
    ASSERT_NE(shared.id, 0u);
    EXPECT_EQ(second.dataSet.blocks[0].material.diffuseTexture.id, shared.id);
    const GLuint repeated = repeating.dataSet.blocks[0].material.diffuseTexture.id;
    ASSERT_NE(repeated, 0u);
    EXPECT_NE(repeated, shared.id);
    GLint wrap = 0;
    glBindTexture(GL_TEXTURE_2D, shared.id);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, repeated);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_REPEAT);
    EXPECT_EQ(untextured.dataSet.blocks[0].material.diffuseTexture.id, 0u);
    size_t reports = 0;
    for (size_t at = console.find("nowhere.png"); at != std::string::npos;
         at = console.find("nowhere.png", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << console;

    // Drawn with a shader that multiplies the colour by the texture: the
    // textured quad shows the image, the one whose file is missing its colour.
    QXProgram program;
    program.addVertexShader(files.write("textured.vs", texturedVertexShader));
    program.addFragmentShader(files.write("textured.fs", texturedFragmentShader));
    program.link();
    program.bindNames();
    program.use();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    first.draw(program);
    expectPixel(400, 300, {0, 200, 50});
    glClear(GL_COLOR_BUFFER_BIT);
    untextured.draw(program);
    expectPixel(400, 300, {255, 128, 255});
    glEnable(GL_DEPTH_TEST);
}
