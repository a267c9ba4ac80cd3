// Blurs a texture in place: horizontally into an intermediate texture of the
// same kind, then vertically back. After draw the texture holds the blurred
// image and the intermediate the horizontally blurred one. Each pass reads
// its input with nearest sampling (every tap is on a texel centre) and gives
// the texture its own sampling back afterwards.
#pragma once

#include "engine/render/QXHorizontalGaussianBlurRender.h"
#include "engine/render/QXTexture2D.h"
#include "engine/render/QXTextureProcessingRender.h"
#include "engine/render/QXVerticalGaussianBlurRender.h"

struct QXGaussianBlurRender : QXTextureProcessingRender {
    QXHorizontalGaussianBlurRender horizontal;
    QXVerticalGaussianBlurRender vertical;
    QXTexture2D intermediate;

    using QXTextureProcessingRender::init;
    void begin() override {} // each direction binds its own target
    void draw() override;    // horizontal pass, then vertical pass
    void end() override {}
    void init(QXTexture2D& texture, float sigma);
};
