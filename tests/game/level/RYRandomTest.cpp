// The seeded generator the rules and the effects draw from: rand()'s range,
// one sequence per seed and stream, and a state that tells every draw apart.
#include "game/level/RYRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

std::vector<int32_t> draws(RYRandom random, int count) {
    std::vector<int32_t> out;
    for (int n = 0; n < count; ++n)
        out.push_back(random.next());
    return out;
}

TEST(RYRandom, DrawsCoverRandsRangeAndNothingElse) {
    RYRandom random(12345);
    int32_t low = RYRandom::range, high = 0;
    long long sum = 0;
    constexpr int count = 200000;
    for (int n = 0; n < count; ++n) {
        const int32_t v = random.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RYRandom::range);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, RYRandom::range);
    EXPECT_NEAR(static_cast<double>(sum) / count, RYRandom::range / 2.0, 100.0);
    // The low bits the rules' "% 32768" keeps are as varied as the high ones.
    std::set<int32_t> lowBits;
    for (int32_t v : draws(RYRandom(3), 64))
        lowBits.insert(v & 7);
    EXPECT_EQ(lowBits.size(), 8u);
}

TEST(RYRandom, SeedAndStreamFixTheSequence) {
    struct Case {
        uint32_t seedA, seedB;
        uint64_t streamA, streamB;
        bool same;
    };
    const Case cases[] = {
        {7, 7, 0, 0, true}, {7, 8, 0, 0, false}, {7, 7, 0, 1, false},
        {0, 0, 0, 0, true}, {0, 1, 0, 0, false}, {0xffffffffu, 0xffffffffu, 1, 1, true},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> a = draws(RYRandom(c.seedA, c.streamA), 32);
        const std::vector<int32_t> b = draws(RYRandom(c.seedB, c.streamB), 32);
        EXPECT_EQ(a == b, c.same) << c.seedA << "/" << c.streamA << " vs " << c.seedB << "/"
                                  << c.streamB;
    }
    // Seeding anew restarts the sequence, whatever was drawn before.
    RYRandom random(7);
    random.next();
    random.seed(7);
    EXPECT_EQ(draws(random, 32), draws(RYRandom(7), 32));
}

TEST(RYRandom, EveryDrawMovesTheState) {
    RYRandom random(42);
    std::set<uint64_t> states{random.state};
    for (int n = 0; n < 1000; ++n) {
        random.next();
        EXPECT_TRUE(states.insert(random.state).second) << "draw " << n;
    }
}

} // namespace
