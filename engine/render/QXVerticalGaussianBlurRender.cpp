// The vertical blur pass; see QXVerticalGaussianBlurRender.h.
#include "engine/render/QXVerticalGaussianBlurRender.h"

#include "engine/render/QXGaussian.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"

// Adds one uniform to the base pass: init derives the weights from sigma and finds their location,
// and begin uploads them ahead of the inherited draw.
void QXVerticalGaussianBlurRender::begin() {
    QXTextureProcessingRender::begin();
    // glUniform1fv writes to the current program, so the base begin must come first.
    glUniform1fv(densityLocation, 4, weights);
}

void QXVerticalGaussianBlurRender::init(const QXTexture2D& input, QXTexture2D& output,
                                        float sigma) {
    QXProgram* blurProgram = qxLibrary.verticalGaussianBlurProgram();
    if (blurProgram == nullptr) return; // the library is not initialised: nothing to run
    QXTextureProcessingRender::init(input, output, *blurProgram);
    densityLocation = blurProgram->uniformLocation("qx_gaussian_density_distribution", -1);
    // Four weights serve seven taps: the centre once, the other three on both sides, 1 + 2 * 3.
    gaussianWeights(sigma, weights);
}
