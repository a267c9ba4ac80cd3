// The weights of the 7-tap Gaussian blur, in single precision as the
// shaders receive them.
#pragma once

// exp(-x^2 / 2 / sigma^2) / (sqrt(2 pi) sigma).
float gaussianDensity(float sigma, float x);
// weights[0] for the centre tap and weights[i] for the taps i = 1, 2, 3
// texels away on each side, normalised so that the seven taps sum to 1. A
// sigma that is not positive (or not a number) gives (1, 0, 0, 0): no blur.
void gaussianWeights(float sigma, float weights[4]);
