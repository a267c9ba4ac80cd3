// Gaussian weights of the blur passes; see QXGaussian.h.
#include "engine/render/QXGaussian.h"

#include <cmath>

float gaussianDensity(float sigma, float x) {
    return std::exp(-x * x / 2.0f / sigma / sigma) * (0.3989423f / sigma);
}

namespace {

void noBlur(float weights[4]) {
    weights[0] = 1.0f;
    weights[1] = weights[2] = weights[3] = 0.0f;
}

} // namespace

void gaussianWeights(float sigma, float weights[4]) {
    if (!(sigma > 0.0f)) return noBlur(weights);
    weights[0] = gaussianDensity(sigma, 0.0f);
    float sum = weights[0];
    for (int i = 1; i < 4; ++i) {
        weights[i] = gaussianDensity(sigma, static_cast<float>(i));
        sum += 2.0f * weights[i];
    }
    // Extreme sigmas overflow the centre density or underflow every density;
    // either way the division below would give NaNs.
    if (!std::isfinite(sum) || !(sum > 0.0f)) return noBlur(weights);
    for (int i = 0; i < 4; ++i)
        weights[i] /= sum;
}
