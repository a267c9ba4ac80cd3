// Shared checks for the math tests: element-wise float comparison with a
// tolerance, seeded random values, and stdout capture for the print formats.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/math/QXTuple.h"

namespace cellbreaker::test {

template <int N>
::testing::AssertionResult nearTuple(const QXTuple<N, float>& actual,
                                     const QXTuple<N, float>& expected, float tolerance) {
    for (int i = 0; i < N; ++i) {
        float a = actual.element(i), e = expected.element(i);
        if (!(std::abs(a - e) <= tolerance))
            return ::testing::AssertionFailure() << "element " << i << " is " << a << ", expected "
                                                 << e << " (tolerance " << tolerance << ")";
    }
    return ::testing::AssertionSuccess();
}

// Deterministic values in [low, high); each test seeds its own generator.
struct RandomFloats {
    unsigned state;
    explicit RandomFloats(unsigned seed) : state(seed) {}
    float next(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

template <class Print> std::string captureStdout(Print print) {
    ::testing::internal::CaptureStdout();
    print();
    return ::testing::internal::GetCapturedStdout();
}

} // namespace cellbreaker::test
