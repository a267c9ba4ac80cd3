// Engine library start-up; see QXLibrary.h. The program slots are built and
// reported in slot order; the default render program, the one most shader
// work goes into, is reported in full first.
#include "engine/render/QXLibrary.h"

#include <iostream>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXGLProfile.h"
#include "engine/render/QXProgram.h"

QXLibrary qxLibrary;

namespace {

// Base names of the programs' shader files, in slot order.
const char* const programBaseNames[QXLibrary::ProgramCount] = {
    "qx_horizontal_gaussian_blur",  "qx_vertical_gaussian_blur", "qx_screen_debug_display",
    "qx_spot_light_shadow_mapping", "qx_default_render",         "qx_screen_render"};
const char* const cubeBackgroundPiece = "\\Models\\qx_cube_background.obj";
const char* const objectMarkerPiece = "\\Models\\qx_object_marker.obj";

void fillParameters(QXTextureParameters& parameters, GLenum wrap) {
    parameters.wrapS = wrap;
    parameters.wrapT = wrap;
    parameters.magFilter = GL_LINEAR;
    parameters.minFilter = GL_LINEAR;
}

} // namespace

QXProgram* QXLibrary::defaultRenderProgramFor(unsigned litEntries) {
    constexpr unsigned allEntries = (1u << QXProgram::spotLightCount) - 1u;
    litEntries &= allEntries;
    if (defaultRenderProgram() == nullptr || litEntries == allEntries)
        return defaultRenderProgram();
    QXProgram*& variant = defaultRenderVariants[litEntries];
    if (variant == nullptr) {
        // Both shaders compile a light in where QX_SPOT_LIGHT_<i> is 1.
        std::string preamble = "#define QX_SPOT_LIGHT_SET";
        for (int i = 0; i < QXProgram::spotLightCount; ++i)
            preamble += "\n#define QX_SPOT_LIGHT_" + std::to_string(i) +
                        ((litEntries >> i) & 1u ? " 1" : " 0");
        const std::string base = root + "\\GLSL\\" + programBaseNames[DefaultRender];
        variant = new QXProgram;
        variant->addVertexShader(base + ".vs", preamble);
        variant->addFragmentShader(base + ".fs", preamble);
        variant->link();
        variant->bindNames();
    }
    return variant;
}

void initializeLibrary(std::string root) {
    std::cout << "INITIALIZING" << std::endl;
    qxLibrary.root = root;
    // Variants of an earlier call belong to its programs; they stay alive
    // (nothing here is released) but are built anew from this root.
    for (QXProgram*& variant : qxLibrary.defaultRenderVariants)
        variant = nullptr;
    fillParameters(qxLibrary.repeatParameters, GL_REPEAT);
    fillParameters(qxLibrary.clampParameters, clampWrap());
    fillParameters(qxLibrary.clampNearestParameters, clampWrap());
    qxLibrary.clampNearestParameters.magFilter = GL_NEAREST;
    qxLibrary.clampNearestParameters.minFilter = GL_NEAREST;
    fillParameters(qxLibrary.mipmapClampParameters, GL_CLAMP_TO_EDGE);
    fillParameters(qxLibrary.mipmapRepeatParameters, GL_REPEAT);
    qxLibrary.mipmapClampParameters.minFilter = GL_LINEAR_MIPMAP_NEAREST;
    qxLibrary.mipmapRepeatParameters.minFilter = GL_LINEAR_MIPMAP_NEAREST;
    // Made anew on every call, as the programs are: a call after the window
    // was made again has a new GL context, where the old name means nothing.
    // Repeating, so every coordinate reads the one texel (GL_CLAMP would
    // blend in the black border towards the image's edges).
    const unsigned char white[4] = {255, 255, 255, 255};
    qxLibrary.whiteTexture.create(1, 1, &qxLibrary.repeatParameters, white, GL_RGBA, GL_RGBA,
                                  GL_TEXTURE_2D, 0, 0, GL_UNSIGNED_BYTE);
    const float quad[8] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    for (int i = 0; i < 8; ++i)
        qxLibrary.fullScreenQuad[i] = quad[i];

    for (int slot = 0; slot < QXLibrary::ProgramCount; ++slot) {
        QXProgram* program = new QXProgram;
        qxLibrary.programs[slot] = program;
        const std::string base = root + "\\GLSL\\" + programBaseNames[slot];
        program->addVertexShader(base + ".vs");
        program->addFragmentShader(base + ".fs");
        program->link();
        program->bindNames();
    }

    QXProgram* defaultRender = qxLibrary.defaultRenderProgram();
    defaultRender->printInfoLog();
    defaultRender->printInfo();
    defaultRender->printShaderInfoLogs();
    defaultRender->printShaderInfos();
    for (const QXProgram* program : qxLibrary.programs)
        program->printInfoLog();

    qxLibrary.cubeBackgroundModel = new QXOBJData;
    qxLibrary.cubeBackgroundModel->read(root + cubeBackgroundPiece);
    qxLibrary.objectMarkerModel = new QXOBJData;
    qxLibrary.objectMarkerModel->read(root + objectMarkerPiece);
}

std::vector<std::string> libraryFiles(const std::string& root) {
    std::vector<std::string> files;
    for (const char* base : programBaseNames) {
        files.push_back(root + "\\GLSL\\" + base + ".vs");
        files.push_back(root + "\\GLSL\\" + base + ".fs");
    }
    files.push_back(root + cubeBackgroundPiece);
    files.push_back(root + objectMarkerPiece);
    return files;
}
