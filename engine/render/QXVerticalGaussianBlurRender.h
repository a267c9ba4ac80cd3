// The vertical direction of the separable 7-tap Gaussian blur; it differs
// from the horizontal pass only in the program it runs.
#pragma once

#include "engine/render/QXTextureProcessingRender.h"

struct QXVerticalGaussianBlurRender : QXTextureProcessingRender {
    float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f}; // centre, then 1, 2, 3 texels away
    int densityLocation = -1;

    using QXTextureProcessingRender::init;
    void begin() override;
    // The library's vertical blur program from input into output.
    void init(const QXTexture2D& input, QXTexture2D& output, float sigma);
};
