// Missiles in a real world: their kinds, the launch, the block they leave in
// front of what stopped them (or not: too low, stopped too soon, a destroy
// missile), and the end past the arena's far limit.
#include "game/objects/RYBlockMissile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/objects/RYInteractionRules.h"
#include "tests/game/objects/RYRulesTestWorld.h"

namespace {

using rules_test::facingPlusX;
using rules_test::RulesWorld;
namespace Sound = RYContactSound;
using Kind = RYObjectKind;

TEST(RYBlockMissileTest, InitSetsKindBoxAndLaunchVelocity) {
    struct Case {
        int32_t colour;
        int32_t kind;
    };
    const Case cases[] = {{9, Kind::DestroyMissile}, {0, Kind::RedMissile},
                          {10, Kind::RedMissile},    {1, Kind::BlockMissile},
                          {4, Kind::BlockMissile},   {2, Kind::BlockMissile},
                          {-3, Kind::BlockMissile}};
    RulesWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        RYBlockMissile* missile = w.missile(c.colour, QXVec4(100, 40, 200, 1), facingPlusX());
        EXPECT_EQ(missile->kind, c.kind);
        EXPECT_TRUE(missile->alive);
        EXPECT_TRUE(missile->collidable);
        EXPECT_FALSE(missile->gravity);
        EXPECT_EQ(missile->mobility, 10.0f);
        EXPECT_EQ(missile->boxMin.x, -6.0f);
        EXPECT_EQ(missile->boxMax.y, 6.0f);
        EXPECT_EQ(missile->steps, 0);
        EXPECT_EQ(missile->spin, 0.0f);
        EXPECT_EQ(missile->number, missile->id);
        const QXVec4& v = missile->physicsObject->velocity;
        EXPECT_NEAR(v.x, 10.0f, 1e-4f);
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    }
}

TEST(RYBlockMissileTest, FliesAtTenUnitsPerPassWithoutGravity) {
    RulesWorld w;
    RYBlockMissile* missile = w.missile(1, QXVec4(100, 40, 200, 1), facingPlusX());
    w.passes(5);
    EXPECT_NEAR(missile->position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(missile->position.y, 40.0f, 1e-3f);
    EXPECT_NEAR(missile->previousPosition.x, 140.0f, 1e-3f)
        << "taken before the physics position is copied";
    EXPECT_EQ(missile->steps, 5);
    EXPECT_NEAR(missile->spin, 0.25f, 1e-5f);
}

// Fired at a grey wall 90 units ahead: stopped in front of it, and one pass
// later a block of its colour fills the cell in front of the wall.
TEST(RYBlockMissileTest, LeavesABlockInFrontOfTheWallOnePassAfterStopping) {
    struct Case {
        int32_t colour;
        int32_t blockKind;
        int32_t hitSound;
    };
    const Case cases[] = {{1, Kind::BlueBlock, Sound::BlueBlockHit},
                          {0, Kind::RedBlock, Sound::RedBlockHit},
                          {4, Kind::InertBlock, Sound::BlueBlockHit},
                          {10, Kind::RedBlock, Sound::RedBlockHit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        RulesWorld w;
        RYBlock* wall = w.blockInCell(5, 1, 2, 4);
        RYBlockMissile* missile = w.missile(c.colour, QXVec4(75, 45, 75, 1), facingPlusX());
        const int32_t id = missile->id;
        int pass = 0;
        while (w.present(id) && !missile->touched && pass < 20) {
            w.world.runPass();
            ++pass;
        }
        ASSERT_TRUE(w.present(id)) << "spent by a rule";
        ASSERT_TRUE(missile->touched);
        EXPECT_LT(missile->position.x, wall->position.x - 15 - 6 + 0.01f) << "pushed back out";
        EXPECT_TRUE(requestedSounds().empty());
        EXPECT_EQ(w.ofKind(c.blockKind).size(), c.blockKind == Kind::InertBlock ? 1u : 0u);

        w.world.runPass();
        EXPECT_FALSE(w.present(id));
        EXPECT_EQ(requestedSounds(), (std::vector<int32_t>{Sound::BlockCreate, c.hitSound}));
        std::vector<RYGameObject*> made = w.ofKind(c.blockKind);
        ASSERT_FALSE(made.empty());
        RYBlock* block = static_cast<RYBlock*>(made.back());
        EXPECT_NE(block, wall);
        EXPECT_EQ(block->colour, c.colour);
        EXPECT_EQ(block->position.x, 135.0f);
        EXPECT_EQ(block->position.y, 45.0f);
        EXPECT_EQ(block->position.z, 75.0f);
        EXPECT_EQ(block->number, block->id);
    }
}

// An Anubis shot stopped by the player: the block goes into the cell in front
// of the player when that cell is free, and is not made when the player's own
// box reaches into it, which would hold the player inside the block and throw
// it out of a face, most of a cell in one pass.
TEST(RYBlockMissileTest, AShotStoppedByThePlayerNeverBuildsAroundThePlayer) {
    struct Case {
        float playerX; // the shot stops about 6 short of the player's face, playerX - 14
        bool builds;   // whether the cell of that point (120..150) is free of the player
    };
    // At 163.5 the player's box reaches half a unit into that cell: it is
    // nudged out, as by any contact, and the block is made.
    for (const Case& c : {Case{150, false}, Case{163.5f, true}, Case{165, true}}) {
        SCOPED_TRACE(c.playerX);
        RulesWorld w;
        for (int i = 2; i <= 6; ++i)
            w.blockInCell(i, 0, 2, 4); // ground for the player to stand on
        w.player.position = QXVec4(c.playerX, 45, 75, 1);
        w.player.physicsObject->position = w.player.position;
        w.missile(10, QXVec4(60, 45, 75, 1), facingPlusX());
        QXVec4 before = w.player.position;
        float longestStep = 0.0f;
        for (int pass = 0; pass < 30; ++pass) {
            w.world.runPass();
            longestStep =
                std::max(longestStep, std::sqrt(lengthSquared(w.player.position - before)));
            before = w.player.position;
        }
        EXPECT_LT(w.player.health, RYMainCharacter::startHealth) << "the shot still hurts";
        EXPECT_EQ(w.count(Sound::RedBlockHit), 1);
        EXPECT_EQ(w.count(Sound::BlockCreate), c.builds ? 1 : 0);
        const std::vector<RYGameObject*> made = w.ofKind(Kind::RedBlock);
        ASSERT_EQ(made.size(), c.builds ? 1u : 0u);
        if (c.builds) {
            EXPECT_EQ(made[0]->position.x, 135.0f);
        }
        EXPECT_LT(longestStep, 2.0f) << "the player stays put but for the shot's small push";
    }
}

// A shot from a player on the floor flies at height 10 and builds nothing;
// from a player on a block layer (centre 45) it flies at 40 and builds.
TEST(RYBlockMissileTest, OnlyAMissileAboveHeightFourteenBuilds) {
    struct Case {
        float height;
        bool builds;
    };
    for (const Case& c : {Case{10, false}, Case{14, false}, Case{14.5f, true}, Case{40, true}}) {
        SCOPED_TRACE(c.height);
        RulesWorld w;
        w.blockInCell(5, 0, 2, 4);
        w.blockInCell(5, 1, 2, 4);
        w.missile(1, QXVec4(75, c.height, 75, 1), facingPlusX());
        w.passes(12);
        EXPECT_EQ(w.ofKind(Kind::BlueBlock).size(), c.builds ? 1u : 0u);
        EXPECT_EQ(w.count(Sound::BlueBlockHit), 1);
        EXPECT_EQ(w.count(Sound::BlockCreate), c.builds ? 1 : 0);
        EXPECT_TRUE(w.ofKind(Kind::BlockMissile).empty());
    }
}

// Stopped in its first pass, a missile ends in its second update: no block.
// Stopped in its second pass, it ends in its third and builds.
TEST(RYBlockMissileTest, StoppedInItsFirstTwoPassesItBuildsNothing) {
    struct Case {
        float startX; // the wall's face is at x = 120
        bool builds;
    };
    for (const Case& c : {Case{108, false}, Case{110, false}, Case{100, true}}) {
        SCOPED_TRACE(c.startX);
        RulesWorld w;
        w.blockInCell(4, 1, 2, 4);
        w.missile(1, QXVec4(c.startX, 40, 75, 1), facingPlusX());
        w.passes(6);
        EXPECT_EQ(w.ofKind(Kind::BlueBlock).size(), c.builds ? 1u : 0u);
        EXPECT_EQ(w.count(Sound::BlueBlockHit), 1);
    }
}

TEST(RYBlockMissileTest, DestroyMissileOnAGreenBlockEndsWithNothingLeft) {
    RulesWorld w;
    RYBlock* green = w.blockInCell(5, 1, 2, 2);
    w.missile(9, QXVec4(75, 45, 75, 1), facingPlusX());
    w.passes(12);
    EXPECT_EQ(requestedSounds(), std::vector<int32_t>{Sound::DestroyHit});
    EXPECT_TRUE(w.present(green->id));
    EXPECT_TRUE(w.ofKind(Kind::DestroyMissile).empty());
    EXPECT_EQ(w.world.objects.size(), 2u) << "the player and the green block";
}

TEST(RYBlockMissileTest, EndsSilentlyPastTheArenaLimit) {
    RulesWorld w;
    RYBlockMissile* missile = w.missile(1, QXVec4(950, 45, 75, 1), facingPlusX());
    const int32_t id = missile->id;
    int pass = 0;
    while (w.present(id) && pass < 20) {
        w.world.runPass();
        ++pass;
    }
    EXPECT_FALSE(w.present(id));
    // Out at 1010 after the sixth step; the update of that pass still sees 1000.
    EXPECT_EQ(pass, 7);
    EXPECT_TRUE(requestedSounds().empty());
    EXPECT_TRUE(w.ofKind(Kind::BlueBlock).empty());
}

TEST(RYBlockMissileTest, RemovedByARuleItNeverEndsItself) {
    RulesWorld w;
    w.blockInCell(5, 1, 2, 5); // black: swallows it
    w.missile(0, QXVec4(75, 45, 75, 1), facingPlusX());
    w.passes(12);
    EXPECT_EQ(requestedSounds(), std::vector<int32_t>{Sound::RedBlockHit});
    EXPECT_TRUE(w.ofKind(Kind::RedMissile).empty());
    EXPECT_TRUE(w.ofKind(Kind::RedBlock).empty());
}

} // namespace
