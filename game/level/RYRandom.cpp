// The generator of RYRandom.h: a 64-bit linear congruential step with a
// permuted output (the PCG XSH-RR form), whose top 15 bits are the draw. The
// low bits of a plain congruential generator repeat with short periods; the
// output permutation is there so that "% 32768" still looks random.
#include "game/level/RYRandom.h"

namespace {

constexpr uint64_t multiplier = 6364136223846793005ull;

} // namespace

RYRandom::RYRandom(uint32_t seed, uint64_t stream) {
    this->seed(seed, stream);
}

void RYRandom::seed(uint32_t seed, uint64_t stream) {
    increment = (stream << 1u) | 1u;
    state = 0;
    next();
    state += seed;
    next();
}

float RYRandom::fraction() {
    return static_cast<float>(next() % 32768) / static_cast<float>(range);
}

int32_t RYRandom::next() {
    const uint64_t old = state;
    state = old * multiplier + increment;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    const uint32_t output = (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    return static_cast<int32_t>(output >> 17u);
}
