// Engine library start-up; see QXLibrary.h. The program slots are built and
// reported in slot order; the default render program, the one most shader
// work goes into, is reported in full first.
#include "engine/render/QXLibrary.h"

#include <iostream>

#include "engine/model/QXOBJData.h"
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

void initializeLibrary(std::string root) {
    std::cout << "INITIALIZING" << std::endl;
    fillParameters(qxLibrary.repeatParameters, GL_REPEAT);
    fillParameters(qxLibrary.clampParameters, GL_CLAMP);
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
