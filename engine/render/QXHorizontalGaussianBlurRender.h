// One direction of the separable 7-tap Gaussian blur: the weights of
// gaussianWeights go to "qx_gaussian_density_distribution" in begin.
#pragma once

#include "engine/render/QXTextureProcessingRender.h"

struct QXHorizontalGaussianBlurRender : QXTextureProcessingRender {
    float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f}; // centre, then 1, 2, 3 texels away
    int densityLocation = -1;

    using QXTextureProcessingRender::init;
    void begin() override;
    // The library's horizontal blur program from input into output.
    void init(const QXTexture2D& input, QXTexture2D& output, float sigma);
};
