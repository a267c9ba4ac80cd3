// A pass that runs a program over the full-screen quad, reading one texture
// on unit 0 and writing another through a frame buffer of its own. Input
// and output must be different textures; neither is owned, nor the program.
#pragma once

#include "engine/render/QXRender.h"

struct QXProgram;

struct QXTextureProcessingRender : QXRender {
    const QXTexture2D* input = nullptr;
    const QXTexture2D* output = nullptr;
    int vertexLocation = -1;
    int textureInputLocation = -1;
    QXProgram* program = nullptr;

    void begin() override; // clear, the program current, the output's viewport
    void draw() override;
    virtual void init(const QXTexture2D& input, QXTexture2D& output, QXProgram& program);
};
