// The horizontal blur pass; see QXHorizontalGaussianBlurRender.h.
#include "engine/render/QXHorizontalGaussianBlurRender.h"

#include "engine/render/QXGaussian.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"

void QXHorizontalGaussianBlurRender::begin() {
    QXTextureProcessingRender::begin();
    // glUniform1fv writes to the program in use, so this follows the base begin.
    glUniform1fv(densityLocation, 4, weights);
}

void QXHorizontalGaussianBlurRender::init(const QXTexture2D& input, QXTexture2D& output,
                                          float sigma) {
    QXProgram* blurProgram = qxLibrary.horizontalGaussianBlurProgram();
    // On this return, weights and densityLocation keep their earlier values.
    if (blurProgram == nullptr) return; // the library is not initialised: nothing to run
    QXTextureProcessingRender::init(input, output, *blurProgram);
    densityLocation = blurProgram->uniformLocation("qx_gaussian_density_distribution", -1);
    // For sigma 1 the weights come to about 0.399, 0.242, 0.054 and 0.004; the last three count
    // twice in the sum of 1.
    gaussianWeights(sigma, weights);
}
