// The engine library started from the real run directory: the console shows
// the start-up reports in the order given, every one of the twelve shader
// files compiles and the six programs link, the default program exposes
// every spot-light member and samples no material texture, the variants
// built for fewer lights hold only theirs, and the two environment models load.
#include "engine/render/QXLibrary.h"

#include <GL/glew.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXShader.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::startLibrary;

namespace {

// Finds each needle after the previous one; reports the first one missing.
void expectInOrder(const std::string& text, const std::vector<std::string>& needles) {
    size_t at = 0;
    for (const std::string& needle : needles) {
        const size_t found = text.find(needle, at);
        ASSERT_NE(found, std::string::npos) << "\"" << needle << "\" missing or out of order";
        at = found + needle.size();
    }
}

TEST(QXLibraryGL, ConsoleShowsTheReportsInOrder) {
    const std::string& output = startLibrary();
    ASSERT_NE(qxLibrary.defaultRenderProgram(), nullptr);
    EXPECT_EQ(output.rfind("INITIALIZING\n", 0), 0u) << output.substr(0, 200);
    const QXProgram& defaultRender = *qxLibrary.defaultRenderProgram();
    const std::string vs = std::to_string(defaultRender.shaders[0]->id);
    const std::string fs = std::to_string(defaultRender.shaders[1]->id);
    std::vector<std::string> needles = {
        "INITIALIZING\n",
        "PROGRAM INFO LOG FOR PROGRAM : " + std::to_string(defaultRender.id) + "\n",
        "PRINTING PROGRAM INFO FOR " + std::to_string(defaultRender.id) + "\n",
        "SHADER INFO LOG FOR SHADER : " + vs + "\n",
        "SHADER INFO LOG FOR SHADER : " + fs + "\n",
        "PRINTING SHADER INFO FOR " + vs + "\n",
        "PRINTING SHADER INFO FOR " + fs + "\n"};
    for (const QXProgram* program : qxLibrary.programs)
        needles.push_back("PROGRAM INFO LOG FOR PROGRAM : " + std::to_string(program->id) + "\n");
    needles.push_back("Begin Reading File: QXLibrary\\Models\\qx_cube_background.obj");
    needles.push_back("Begin Reading File: QXLibrary\\Models\\qx_object_marker.obj");
    expectInOrder(output, needles);
    EXPECT_NE(output.find("LINK STATUS: SUCCESSFULLY LINKED"), std::string::npos);
}

TEST(QXLibraryGL, EveryShaderCompilesAndEveryProgramLinks) {
    startLibrary();
    const char* names[] = {"qx_horizontal_gaussian_blur", "qx_vertical_gaussian_blur",
                           "qx_screen_debug_display",     "qx_spot_light_shadow_mapping",
                           "qx_default_render",           "qx_screen_render"};
    for (int slot = 0; slot < QXLibrary::ProgramCount; ++slot) {
        const QXProgram* program = qxLibrary.programs[slot];
        ASSERT_NE(program, nullptr) << names[slot];
        ASSERT_EQ(program->shaders.size(), 2u) << names[slot];
        // Each shader holds its file's lines: the paths were root + "\GLSL\" + name.
        const char* suffixes[] = {".vs", ".fs"};
        for (int s = 0; s < 2; ++s) {
            const QXShader& shader = *program->shaders[s];
            std::ifstream file(std::string("QXLibrary/GLSL/") + names[slot] + suffixes[s]);
            std::string firstLine;
            std::getline(file, firstLine);
            ASSERT_FALSE(shader.lines.empty()) << names[slot] << suffixes[s];
            EXPECT_EQ(shader.lines[0], firstLine) << names[slot] << suffixes[s];
            GLint compiled = 0;
            glGetShaderiv(shader.id, GL_COMPILE_STATUS, &compiled);
            EXPECT_EQ(compiled, GL_TRUE) << names[slot] << suffixes[s];
        }
        GLint linked = 0;
        glGetProgramiv(program->id, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << names[slot];
        EXPECT_EQ(program->vertexLocation, 0) << names[slot];
        EXPECT_EQ(program->normalTextureLocation, -1) << names[slot];
    }
    EXPECT_EQ(qxLibrary.programs[QXLibrary::DefaultRender], qxLibrary.defaultRenderProgram());
}

TEST(QXLibraryGL, ProgramsExposeTheNamesTheirPassesFeed) {
    startLibrary();
    const QXProgram& defaultRender = *qxLibrary.defaultRenderProgram();
    for (int location :
         {defaultRender.normalLocation, defaultRender.modelViewMatrixLocation,
          defaultRender.modelViewProjectionMatrixLocation, defaultRender.lightAmbientColorLocation,
          defaultRender.ambientColorLocation, defaultRender.diffuseColorLocation,
          defaultRender.specularColorLocation})
        EXPECT_NE(location, -1);
    // The lit shader samples the diffuse texture (white for a material
    // without one); the highlight keeps the light's colour.
    EXPECT_NE(defaultRender.diffuseTextureLocation, -1);
    EXPECT_EQ(defaultRender.specularTextureLocation, -1);
    std::vector<int> seen;
    for (const QXSpotLightLocations& light : defaultRender.spotLights) {
        for (int location :
             {light.changeOfViewProjectionMatrix, light.diffuseColor, light.specularColor,
              light.shadowMap, light.eyeSpaceLightPosition, light.isOn}) {
            EXPECT_NE(location, -1);
            for (int other : seen)
                EXPECT_NE(location, other);
            seen.push_back(location);
        }
    }
    const QXProgram& shadow = *qxLibrary.spotLightShadowMappingProgram();
    EXPECT_NE(shadow.modelViewMatrixLocation, -1);
    EXPECT_NE(shadow.modelViewProjectionMatrixLocation, -1);
    const QXProgram& screen = *qxLibrary.screenRenderProgram();
    EXPECT_NE(screen.textureCoordinateLocation, -1);
    EXPECT_NE(screen.textureInputLocation, -1);
    EXPECT_NE(screen.colorInputLocation, -1);
    for (const QXProgram* blur :
         {qxLibrary.horizontalGaussianBlurProgram(), qxLibrary.verticalGaussianBlurProgram()}) {
        EXPECT_NE(blur->textureInputLocation, -1);
        EXPECT_NE(blur->uniformLocation("qx_gaussian_density_distribution", -1), -1);
    }
    EXPECT_NE(qxLibrary.screenDebugDisplayProgram()->textureInputLocation, -1);
}

TEST(QXLibraryGL, SamplingSetsQuadAndModels) {
    startLibrary();
    const QXTextureParameters& clamp = qxLibrary.clampParameters;
    const QXTextureParameters& repeat = qxLibrary.repeatParameters;
    EXPECT_EQ(clamp.wrapS, static_cast<GLenum>(GL_CLAMP));
    EXPECT_EQ(clamp.wrapT, static_cast<GLenum>(GL_CLAMP));
    EXPECT_EQ(clamp.magFilter, static_cast<GLenum>(GL_LINEAR));
    EXPECT_EQ(clamp.minFilter, static_cast<GLenum>(GL_LINEAR));
    EXPECT_EQ(repeat.wrapS, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(repeat.wrapT, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(repeat.magFilter, static_cast<GLenum>(GL_LINEAR));
    EXPECT_EQ(repeat.minFilter, static_cast<GLenum>(GL_LINEAR));
    const float quad[8] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(qxLibrary.fullScreenQuad[i], quad[i]) << "element " << i;

    // Flat-shaded: the cube has 4 corners on each of 6 faces, the marker 3
    // on each of 8; every corner a vertex of its own, triangles only.
    const struct {
        const QXOBJData* model;
        int vertices, indices;
    } models[] = {{qxLibrary.cubeBackgroundModel, 24, 36}, {qxLibrary.objectMarkerModel, 24, 24}};
    for (const auto& m : models) {
        ASSERT_NE(m.model, nullptr);
        EXPECT_EQ(m.model->dataSet.vertexCount, m.vertices);
        ASSERT_EQ(m.model->dataSet.blocks.size(), 1u);
        EXPECT_EQ(m.model->dataSet.blocks[0].drawIndexCount, m.indices);
        EXPECT_EQ(m.model->skippedFaceLines, 0);
    }
}

// Each variant links and holds the members of its own lights; it is
// built once, and the full set (or bits beyond the four entries) is the
// full program itself.
TEST(QXLibraryGL, DefaultRenderVariantsHoldOnlyTheirLights) {
    startLibrary();
    EXPECT_EQ(qxLibrary.defaultRenderProgramFor(15u), qxLibrary.defaultRenderProgram());
    EXPECT_EQ(qxLibrary.defaultRenderProgramFor(0xF0Fu), qxLibrary.defaultRenderProgram());
    for (unsigned entries : {0u, 1u, 2u, 9u, 14u}) {
        QXProgram* variant = qxLibrary.defaultRenderProgramFor(entries);
        ASSERT_NE(variant, nullptr);
        EXPECT_NE(variant, qxLibrary.defaultRenderProgram());
        EXPECT_EQ(qxLibrary.defaultRenderProgramFor(entries | 0x30u), variant) << "built once";
        GLint linked = 0;
        glGetProgramiv(variant->id, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << "entries " << entries;
        EXPECT_NE(variant->modelViewProjectionMatrixLocation, -1);
        EXPECT_NE(variant->ambientColorLocation, -1);
        // GL keeps an array as long as its last used entry, so only the
        // entries past the last light built in are certainly gone.
        int last = -1;
        for (int i = 0; i < QXProgram::spotLightCount; ++i) {
            const bool built = (entries >> i) & 1u;
            if (!built) continue;
            last = i;
            EXPECT_NE(variant->spotLights[i].isOn, -1) << entries << " entry " << i;
            EXPECT_NE(variant->spotLights[i].shadowMap, -1) << entries << " entry " << i;
        }
        for (int i = last + 1; i < QXProgram::spotLightCount; ++i) {
            EXPECT_EQ(variant->spotLights[i].isOn, -1) << entries << " entry " << i;
            EXPECT_EQ(variant->spotLights[i].shadowMap, -1) << entries << " entry " << i;
        }
    }
}

} // namespace
