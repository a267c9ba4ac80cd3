// Texture-to-texture passes; see QXTextureProcessingRender.h.
#include "engine/render/QXTextureProcessingRender.h"

#include "engine/render/QXProgram.h"
#include "engine/render/QXTexture2D.h"

// init stores the textures and program and looks up their locations once; begin then makes the
// program current and fits the viewport to the output before draw uses those locations.
void QXTextureProcessingRender::begin() {
    QXRender::begin();
    // Both pointers stay null until init has run, so a pass not yet set up skips these two steps.
    if (program != nullptr) program->use();
    if (output != nullptr) glViewport(0, 0, output->width, output->height);
}

void QXTextureProcessingRender::draw() {
    drawQuad(input, vertexLocation, textureInputLocation);
}

void QXTextureProcessingRender::init(const QXTexture2D& input, QXTexture2D& output,
                                     QXProgram& program) {
    setOffscreenTarget();
    this->input = &input;
    this->output = &output;
    this->program = &program;
    frameBuffer.attachTexture(output, 0);
    vertexLocation = program.attributeLocation("qx_vertex", -1);
    textureInputLocation = program.uniformLocation("qx_texture_input", -1);
}
