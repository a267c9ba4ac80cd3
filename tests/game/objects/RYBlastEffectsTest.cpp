// A blast's flash and chips: the chips take the block's colour, fly up and
// out, fall, bounce and come to rest on the floor, and are gone after their
// life; the flash and the light pulse end within a few passes; a blast when
// every slot is in use takes the oldest; a new level clears them; and the
// world's blasts draw only from its looks generator, so play never moves.
#include "game/objects/RYBlastEffects.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/level/RYRandom.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYObjectKind.h"

namespace {

struct RYBlastEffectsTest : testing::Test {
    RYRandom looks{3};
    std::unique_ptr<RYBlastEffects> blasts{new RYBlastEffects(looks)};
    const QXVec4 at{150.0f, 45.0f, 150.0f, 1.0f};

    int liveChips() const {
        int live = 0;
        for (const RYDebrisChip& chip : blasts->chips)
            live += chip.life > 0;
        return live;
    }
    int liveFlashes() const {
        int live = 0;
        for (const RYBlastFlash& flash : blasts->flashes)
            live += flash.age >= 0;
        return live;
    }
    void updates(int count) {
        for (int n = 0; n < count; ++n)
            blasts->update();
    }
};

TEST_F(RYBlastEffectsTest, ChipsTakeTheBlocksColourFlyOutFallAndRestOnTheFloor) {
    const struct {
        int32_t kind;
        bool redder; // red over blue, or the other way
    } cases[] = {{RYObjectKind::RedBlock, true}, {RYObjectKind::BlueBlock, false}};
    for (const auto& c : cases) {
        blasts->clear();
        blasts->spawn(at, c.kind);
        ASSERT_EQ(liveChips(), RYBlastEffects::chipsPerBlast);
        for (int n = 0; n < RYBlastEffects::chipsPerBlast; ++n) {
            const RYDebrisChip& chip = blasts->chips[n];
            EXPECT_EQ(chip.colour.x > chip.colour.z, c.redder) << c.kind;
            EXPECT_GT(chip.velocity.y, 0.0f) << "thrown upwards";
        }
        updates(3);
        float highest = 0.0f;
        for (int n = 0; n < RYBlastEffects::chipsPerBlast; ++n)
            highest = std::max(highest, blasts->chips[n].position.y);
        EXPECT_GT(highest, at.y) << "up and out first";
        updates(RYBlastEffects::chipPasses - 4);
        for (int n = 0; n < RYBlastEffects::chipsPerBlast; ++n) {
            EXPECT_NEAR(blasts->chips[n].position.y, 2.0f, 0.5f) << "lying on the floor";
            EXPECT_LT(std::abs(blasts->chips[n].velocity.x), 0.1f) << "and at rest";
        }
        updates(1);
        EXPECT_EQ(liveChips(), 0) << "gone after their life";
    }
}

TEST_F(RYBlastEffectsTest, FlashAndPulseEndWithinAFewPasses) {
    blasts->spawn(at, 0);
    EXPECT_EQ(liveFlashes(), 1);
    EXPECT_EQ(blasts->pulse, 1.0f);
    updates(1);
    EXPECT_LT(blasts->pulse, 1.0f) << "the light falls off at once";
    updates(RYBlastEffects::flashPasses - 2);
    EXPECT_EQ(liveFlashes(), 1);
    updates(1);
    EXPECT_EQ(liveFlashes(), 0);
    updates(10);
    EXPECT_EQ(blasts->pulse, 0.0f) << "and ends";
}

TEST_F(RYBlastEffectsTest, AFullRingTakesTheOldestAndClearEmptiesIt) {
    const int blastsToFill = RYBlastEffects::chipCapacity / RYBlastEffects::chipsPerBlast;
    for (int n = 0; n < blastsToFill + 3; ++n)
        blasts->spawn(at, RYObjectKind::RedBlock);
    EXPECT_EQ(liveChips(), RYBlastEffects::chipCapacity);
    EXPECT_EQ(liveFlashes(), blastsToFill + 3);
    EXPECT_EQ(blasts->nextChip, 3 * RYBlastEffects::chipsPerBlast) << "wrapped to the oldest";
    blasts->clear();
    EXPECT_EQ(liveChips(), 0);
    EXPECT_EQ(liveFlashes(), 0);
    EXPECT_EQ(blasts->pulse, 0.0f);
}

TEST(RYWorldBlasts, DrawOnlyFromTheLooksGeneratorAndEndWithTheLevel) {
    RYWorld world;
    world.seedPlay(5);
    world.seedLooks(5);
    const uint64_t play = world.playRandom.state, looks = world.looksRandom.state;
    world.spawnBlast(QXVec4(90.0f, 45.0f, 90.0f, 1.0f), RYObjectKind::BlueBlock);
    EXPECT_EQ(world.playRandom.state, play) << "play is not moved by a blast";
    EXPECT_NE(world.looksRandom.state, looks);
    world.clearLevel();
    EXPECT_EQ(world.blasts->pulse, 0.0f);
    for (const RYDebrisChip& chip : world.blasts->chips)
        EXPECT_EQ(chip.life, 0);
}

} // namespace
