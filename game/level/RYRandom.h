// A small seeded random generator with rand()'s range (0..32767), so the
// rules can keep their rand() % 32768 arithmetic while each purpose draws
// from its own sequence: the world's play generator decides patrol targets
// and every other draw of the rules, its looks generator only what is drawn.
// The same seed gives the same draws on every platform and compiler.
#pragma once

#include <cstdint>

struct RYRandom {
    static constexpr int32_t range = 32767; // next() runs 0..range, as rand() does here

    uint64_t state = 0;     // advances one step a draw; the state hash reads it
    uint64_t increment = 1; // odd, fixed by the stream: tells apart generators of one seed

    explicit RYRandom(uint32_t seed = 1, uint64_t stream = 0);

    // Starts the sequence anew; stream tells apart generators given one seed.
    void seed(uint32_t seed, uint64_t stream = 0);
    int32_t next(); // 0..range
    // next() % 32768 / 32767: 0 to 1, both ends included. The modulo keeps the
    // rules' arithmetic as it was written for rand(), whatever the source.
    float fraction();
};
