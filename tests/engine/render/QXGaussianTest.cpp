// The blur weights: the published values for sigma 1, a kernel that always
// sums to 1 over its seven taps, the flat limit of a wide kernel, and a
// harmless answer for sigmas that would divide by zero.
#include "engine/render/QXGaussian.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

float kernelSum(const float w[4]) {
    return w[0] + 2.0f * (w[1] + w[2] + w[3]);
}

TEST(QXGaussian, DensityIsTheNormalDistribution) {
    EXPECT_NEAR(gaussianDensity(1.0f, 0.0f), 0.3989423f, 1e-7f);
    EXPECT_NEAR(gaussianDensity(1.0f, 1.0f), 0.2419707f, 1e-6f);
    EXPECT_NEAR(gaussianDensity(2.0f, 2.0f), 0.1209854f, 1e-6f);
    EXPECT_FLOAT_EQ(gaussianDensity(1.5f, -2.0f), gaussianDensity(1.5f, 2.0f));
}

TEST(QXGaussian, SigmaOneGivesThePublishedWeights) {
    float w[4];
    gaussianWeights(1.0f, w);
    EXPECT_NEAR(w[0], 0.3991f, 1e-4f);
    EXPECT_NEAR(w[1], 0.2420f, 1e-4f);
    EXPECT_NEAR(w[2], 0.0540f, 1e-4f);
    EXPECT_NEAR(w[3], 0.0044f, 1e-4f);
    EXPECT_NEAR(kernelSum(w), 1.0f, 1e-6f);
}

TEST(QXGaussian, KernelSumsToOneAndFlattensForWideSigmas) {
    for (float sigma : {0.3f, 0.5f, 1.0f, 2.0f, 10.0f, 1000.0f, 1.0e6f}) {
        float w[4];
        gaussianWeights(sigma, w);
        EXPECT_NEAR(kernelSum(w), 1.0f, 1e-5f) << "sigma " << sigma;
        EXPECT_GE(w[0], w[1]) << "sigma " << sigma;
        EXPECT_GE(w[1], w[2]) << "sigma " << sigma;
        EXPECT_GE(w[2], w[3]) << "sigma " << sigma;
    }
    float w[4];
    gaussianWeights(1.0e6f, w);
    for (float weight : w)
        EXPECT_NEAR(weight, 1.0f / 7.0f, 1e-5f);
}

TEST(QXGaussian, SigmasThatWouldDivideByZeroGiveNoBlur) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float sigma : {0.0f, -1.0f, std::nanf(""), inf, 1.0e-39f}) {
        float w[4] = {9.0f, 9.0f, 9.0f, 9.0f};
        gaussianWeights(sigma, w);
        EXPECT_EQ(w[0], 1.0f) << "sigma " << sigma;
        EXPECT_EQ(w[1], 0.0f) << "sigma " << sigma;
        EXPECT_EQ(w[2], 0.0f) << "sigma " << sigma;
        EXPECT_EQ(w[3], 0.0f) << "sigma " << sigma;
    }
}

} // namespace
