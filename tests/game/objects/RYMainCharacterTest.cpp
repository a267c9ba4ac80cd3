// The player's rules without a window: set-up, hits and death, firing with
// and without ammo (sounds through the sound code's record of requests),
// jumping only when supported or low, braking into the cell, the per-pass
// timers and where its shadow lies. The character is the fixture "Pip".
#include "tests/game/objects/RYMainCharacterTestSupport.h"

#include <cmath>
#include <vector>

#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYObjectKind.h"

namespace {

using namespace player_test;
using Sounds = std::vector<int32_t>;

constexpr int jumpSound = 111, fireGraySound = 113, fireRedSound = 114, fireDestroySound = 115,
              noAmmoSound = 116, painSound = 117, deathSound = 118;

TEST(RYMainCharacter, InitSetsUpTheBodyAndResetsTheState) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    EXPECT_TRUE(p.boxMin.equals(QXVec4(-14, -15, -14, 1)));
    EXPECT_TRUE(p.boxMax.equals(QXVec4(14, 15, 14, 1)));
    EXPECT_EQ(p.mobility, 1.0f);
    EXPECT_TRUE(p.collidable);
    EXPECT_TRUE(p.gravity);
    EXPECT_EQ(p.kind, RYObjectKind::Player);
    EXPECT_EQ(p.number, p.id);
    ASSERT_NE(p.physicsObject, nullptr);
    EXPECT_TRUE(p.physicsObject->position.equals(QXVec4(300, 15, 300, 1)));

    // A second init (what a new game could do) starts from scratch again.
    p.health = -3;
    p.dying = p.deathFinished = p.goalReached = p.wasSupported = true;
    p.deathTimer = 7;
    p.invulnerableTimer = 9;
    p.grayAmmo = p.redAmmo = p.destroyAmmo = 12;
    level.initAgain();
    EXPECT_EQ(p.health, 4);
    EXPECT_FALSE(p.dying || p.deathFinished || p.goalReached || p.wasSupported);
    EXPECT_EQ(p.deathTimer, -1);
    EXPECT_EQ(p.invulnerableTimer, 0);
    EXPECT_EQ(p.grayAmmo + p.redAmmo + p.destroyAmmo, 0);
    ASSERT_NE(p.skeleton, nullptr);
    EXPECT_EQ(p.currentStanceSet(), p.standSet); // the choreography's starting set
}

TEST(RYMainCharacter, HandlesAreTheChoreographysSetsByName) {
    PlayerLevel level;
    const RYMainCharacter& p = level.player;
    const struct {
        int32_t handle;
        const char* name;
    } handles[] = {
        {p.standSet, "Stand"},
        {p.attack1Set, "Attack1"},
        {p.attack2Set, "Attack2"},
        {p.attackFlight1Set, "AttackFlight1"},
        {p.attackFlight2Set, "AttackFlight2"},
        {p.attackRun1Set, "AttackRun1"},
        {p.attackRun2Set, "AttackRun2"},
        {p.deathSet, "Death"},
        {p.deadStandSet, "DeadStand"},
        {p.deathWalkSet, "DeathWalk"},
        {p.deadWalkSet, "DeadWalk"},
        {p.deathFlightSet, "DeathFlight"},
        {p.deathFallSet, "DeathFall"},
        {p.landDeathSet, "LandDeath"},
        {p.deadLandSet, "DeadLand"},
        {p.jumpSet, "Jump"},
        {p.flightSet, "Flight"},
        {p.landSet, "Land"},
        {p.painSet, "Pain"},
        {p.painFlightSet, "PainFlight"},
        {p.painWalkSet, "PainWalk"},
        {p.walkSet, "Walk"},
        {p.standToWalkSet, "StandToWalk"},
        {p.walkToStandSet, "WalkToStand"},
        {p.crankDatSet, "CrankDat"},
        {p.standToFlightSet, "StandToFlight"},
    };
    std::set<int32_t> distinct;
    for (const auto& h : handles) {
        EXPECT_EQ(setName(h.handle), h.name);
        distinct.insert(h.handle);
    }
    EXPECT_EQ(distinct.size(), 26u);
}

// Without character data (a tool, or files that failed to load) the player
// has no figure but every rule still runs.
TEST(RYMainCharacter, WithoutCharacterDataThePlayerStillPlays) {
    PlayerLevel level;
    MainCharacterSkeleton = nullptr;
    MainCharacterChoreography = nullptr;
    RYMainCharacter& p = level.player;
    level.initAgain();
    EXPECT_EQ(p.skeleton, nullptr);
    EXPECT_EQ(p.currentStanceSet(), -1);
    EXPECT_EQ(p.currentGroup(), RYMainCharacter::StanceGroup::None);
    p.jump();
    p.takeHit();
    p.destroyAmmo = 1;
    p.fire(RYMainCharacter::destroyColour);
    p.animateMove();
    p.animateStop();
    p.brake();
    level.passes(3);
    EXPECT_EQ(p.health, 3);
    EXPECT_EQ(p.destroyAmmo, 0);
    EXPECT_EQ(requestedSounds(), (Sounds{jumpSound, painSound, fireDestroySound}));
}

TEST(RYMainCharacter, TwoHitsInOnePassCostOneHealth) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    p.takeHit(); // an explosion
    p.takeHit(); // and a Zealot in the same pass
    EXPECT_EQ(p.health, 3);
    EXPECT_EQ(p.invulnerableTimer, 60);
    EXPECT_EQ(requestedSounds(), (Sounds{painSound}));
    EXPECT_EQ(setName(requested(p)), "Pain");

    // Hits bounce off for 60 passes, then count again.
    level.passes(59);
    p.takeHit();
    EXPECT_EQ(p.health, 3);
    level.passes(1);
    EXPECT_EQ(p.invulnerableTimer, 0);
    p.takeHit();
    EXPECT_EQ(p.health, 2);
    EXPECT_FALSE(p.dying);
}

TEST(RYMainCharacter, TheFatalHitStartsDyingOnce) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    p.health = 1;
    p.takeHit();
    EXPECT_TRUE(p.dying);
    EXPECT_EQ(p.health, -1);
    EXPECT_EQ(p.deathTimer, 150);
    EXPECT_EQ(requestedSounds(), (Sounds{painSound, deathSound}));
    // Pain was asked for first, death replaced it in the queue.
    EXPECT_EQ(setName(requested(p)), "Death");

    // deathFinished on the 151st update after the hit, and once.
    for (int pass = 1; pass <= 150; ++pass) {
        level.world.runPass();
        ASSERT_FALSE(p.deathFinished) << pass;
    }
    EXPECT_EQ(p.deathTimer, 0);
    level.world.runPass();
    EXPECT_TRUE(p.deathFinished);
    EXPECT_EQ(p.deathTimer, -1);

    // Still hit-tested while dead: health sinks after each invulnerable
    // spell, but the death sound and stance never come again.
    clearRequestedSounds();
    p.takeHit();
    EXPECT_EQ(p.health, -2);
    level.passes(60);
    p.takeHit();
    EXPECT_EQ(p.health, -3);
    EXPECT_EQ(requestedSounds(), (Sounds{painSound, painSound}));
    EXPECT_TRUE(p.dying);
}

TEST(RYMainCharacter, FireSpendsTheColoursAmmo) {
    const struct {
        int32_t colour;
        int32_t RYMainCharacter::*ammo;
        int sound;
        int32_t kind;
    } cases[] = {
        {RYMainCharacter::grayColour, &RYMainCharacter::grayAmmo, fireGraySound,
         RYObjectKind::BlockMissile},
        {RYMainCharacter::redColour, &RYMainCharacter::redAmmo, fireRedSound,
         RYObjectKind::RedMissile},
        {RYMainCharacter::destroyColour, &RYMainCharacter::destroyAmmo, fireDestroySound,
         RYObjectKind::DestroyMissile},
    };
    for (const auto& c : cases) {
        PlayerLevel level(QXVec4(300, 45, 300, 1));
        RYMainCharacter& p = level.player;
        // Facing +x: a quarter turn about the vertical axis.
        p.orientation = QXQuat(1.5707964f, 0.0f, 1.0f, 0.0f);

        // Empty: only the no-ammo sound, no stance, no missile.
        p.fire(c.colour);
        EXPECT_EQ(requestedSounds(), (Sounds{noAmmoSound})) << c.colour;
        EXPECT_EQ(requested(p), -1);
        EXPECT_EQ(level.world.objects.size(), 1u);

        clearRequestedSounds();
        p.*c.ammo = 1;
        p.fire(c.colour);
        EXPECT_EQ(p.*c.ammo, 0);
        EXPECT_EQ(requestedSounds(), (Sounds{c.sound}));
        EXPECT_EQ(setName(requested(p)), "Attack1");
        ASSERT_EQ(level.world.objects.size(), 2u);
        auto* missile = dynamic_cast<RYBlockMissile*>(level.world.objects.rbegin()->second);
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->colour, c.colour);
        EXPECT_EQ(missile->kind, c.kind);
        EXPECT_EQ(missile->number, missile->id); // added, then set up
        // 25 ahead along the facing and 5 below the centre.
        EXPECT_NEAR(missile->position.x, 325.0f, 1e-3f);
        EXPECT_NEAR(missile->position.y, 40.0f, 1e-3f);
        EXPECT_NEAR(missile->position.z, 300.0f, 1e-3f);
        EXPECT_TRUE(missile->orientation.equals(p.orientation));
        ASSERT_NE(missile->physicsObject, nullptr);
        EXPECT_NEAR(missile->physicsObject->velocity.x, 10.0f, 1e-3f); // flies the same way
    }
}

TEST(RYMainCharacter, ADeadPlayerSpendsAmmoButMakesNoMissile) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    p.health = 1;
    p.takeHit();
    playNow(p, p.deadStandSet);
    clearRequestedSounds();
    p.redAmmo = 3;
    p.fire(RYMainCharacter::redColour);
    EXPECT_EQ(p.redAmmo, 2);
    EXPECT_TRUE(requestedSounds().empty());
    EXPECT_EQ(setName(requested(p)), "Attack1"); // "DeadStand" is a standing set
    EXPECT_EQ(level.world.objects.size(), 1u);
}

TEST(RYMainCharacter, AmmoStaysWithinItsRange) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    p.health = 0; // no missiles, only the counting
    p.grayAmmo = 5000;
    p.fire(RYMainCharacter::grayColour);
    EXPECT_EQ(p.grayAmmo, 999);
    p.grayAmmo = -4;
    playNow(p, p.standSet);
    p.fire(RYMainCharacter::grayColour);
    EXPECT_EQ(p.grayAmmo, -4); // nothing to fire: left as it is
    // A colour the player has no ammo of does nothing at all.
    clearRequestedSounds();
    p.fire(4);
    EXPECT_TRUE(requestedSounds().empty());
    EXPECT_EQ(requested(p), -1);
}

TEST(RYMainCharacter, JumpNeedsSupportOrALowCentre) {
    const struct {
        float y;
        bool supported;
        float impulse; // vertical
    } cases[] = {
        {15.0f, true, 7.9f},               // standing on the floor
        {14.9f, false, 7.9f + 2.6333334f}, // sunk a little into the floor
        {29.9f, false, 7.9f},              // low in the air still counts
        {30.0f, false, 0.0f},              // high in the air: nothing
        {200.0f, false, 0.0f},
        {45.0f, true, 7.9f}, // standing on a block
    };
    for (const auto& c : cases) {
        PlayerLevel level;
        RYMainCharacter& p = level.player;
        level.place(300, c.y, 300);
        p.supported = c.supported;
        p.jump();
        EXPECT_FLOAT_EQ(level.velocity().y, c.impulse) << c.y;
        EXPECT_EQ(level.velocity().x, 0.0f);
        if (c.impulse > 0.0f) {
            EXPECT_FALSE(p.supported);
        }
        // The sound and, from a standing stance, the jump stance every time.
        EXPECT_EQ(requestedSounds(), (Sounds{jumpSound})) << c.y;
        EXPECT_EQ(setName(requested(p)), "Jump") << c.y;
    }
}

TEST(RYMainCharacter, ADeadPlayerCanStillJump) {
    PlayerLevel level;
    level.player.health = -1;
    level.player.jump();
    EXPECT_FLOAT_EQ(level.velocity().y, 7.9f);
}

TEST(RYMainCharacter, BrakeDrawsAStandingPlayerToItsCellCentre) {
    const struct {
        QXVec4 at;
        QXVec4 velocity;
        QXVec4 impulse;
    } cases[] = {
        {QXVec4(40, 15, 100, 1), QXVec4(0, 0, 0, 1), QXVec4(0.1f, 0, 0.1f, 1)},
        {QXVec4(59, 15, 61, 1), QXVec4(0.2f, -1, 0.2f, 1), QXVec4(-0.28f, 0, 0.28f, 1)},
        {QXVec4(45, 15, 105, 1), QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1)},    // centred
        {QXVec4(40, 15, 100, 1), QXVec4(0.3f, 0, 0, 1), QXVec4(0, 0, 0, 1)}, // still moving
        {QXVec4(40, 15, 100, 1), QXVec4(0.2f, 0, 0.25f, 1), QXVec4(0, 0, 0, 1)},
        {QXVec4(40, 45, 100, 1), QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1)},        // nothing below
        {QXVec4(-10, 15, 20, 1), QXVec4(0, 0, 0, 1), QXVec4(0.5f, 0, -0.1f, 1)}, // trunc to zero
    };
    for (const auto& c : cases) {
        PlayerLevel level;
        level.place(c.at.x, c.at.y, c.at.z);
        level.player.physicsObject->velocity = c.velocity;
        level.player.brake();
        const QXVec4 change = level.velocity() - c.velocity;
        EXPECT_NEAR(change.x, c.impulse.x, 1e-6f) << c.at.x << " " << c.at.z;
        EXPECT_EQ(change.y, 0.0f);
        EXPECT_NEAR(change.z, c.impulse.z, 1e-6f) << c.at.x << " " << c.at.z;
    }
}

TEST(RYMainCharacter, BrakeAboveTheFloorNeedsSomethingInTheCellBelow) {
    PlayerLevel level(QXVec4(40, 46, 100, 1));
    level.block(45, 15, 105);
    level.passes(20); // lands on the block; the grid now holds it
    ASSERT_TRUE(level.player.supported);
    ASSERT_NEAR(level.player.physicsObject->position.y, 45.0f, 0.01f);
    const QXVec4 before = level.velocity();
    const QXVec4 at = level.player.physicsObject->position;
    level.player.brake();
    const QXVec4 change = level.velocity() - before;
    EXPECT_NEAR(change.x, (45.0f - at.x) / 50.0f, 1e-6f);
    EXPECT_EQ(change.y, 0.0f);
    EXPECT_NEAR(change.z, (105.0f - at.z) / 50.0f, 1e-6f);
    EXPECT_GT(change.x, 0.0f);

    // Held there, the pull settles the player in the middle of the block.
    for (int pass = 0; pass < 300; ++pass) {
        level.player.brake();
        level.world.runPass();
    }
    EXPECT_NEAR(level.player.position.x, 45.0f, 0.5f);
    EXPECT_NEAR(level.player.position.z, 105.0f, 0.5f);
}

TEST(RYMainCharacter, UpdateKeepsTheArenaAndAUnitOrientation) {
    PlayerLevel level;
    RYMainCharacter& p = level.player;
    p.orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f) * 2.0f;
    p.physicsObject->position = QXVec4(-5, 15, 700, 1);
    p.update();
    EXPECT_TRUE(p.position.equals(QXVec4(16, 15, 584, 1)));
    EXPECT_FLOAT_EQ(p.orientation.w, 1.0f);
    p.orientation = QXQuat(0.7f, 0.0f, 1.0f, 0.0f) * 3.0f;
    p.update();
    EXPECT_NEAR(p.orientation.x * p.orientation.x + p.orientation.y * p.orientation.y +
                    p.orientation.z * p.orientation.z + p.orientation.w * p.orientation.w,
                1.0f, 1e-6f);
}

// Shadow heights from the grid of the last physics step: the top of the
// highest block-like object in the player's column at or below its layer,
// plus 2; 2 on the floor when there is none.
TEST(RYMainCharacter, ShadowLiesOnTheHighestBlockBelow) {
    const struct {
        const char* what;
        float playerY;
        std::vector<std::pair<float, int>> column; // block centre heights and colours
        float height;
    } cases[] = {
        {"on the floor", 15.0f, {}, 2.0f},
        {"on a block", 45.0f, {{15.0f, 4}}, 32.0f},
        {"jumping above a block", 75.0f, {{15.0f, 1}}, 32.0f},
        {"above two blocks", 80.0f, {{15.0f, 0}, {45.0f, 5}}, 62.0f},
        {"above a gap over a block", 110.0f, {{15.0f, 2}}, 32.0f},
        {"in the air over the floor", 45.0f, {}, 2.0f},
        {"high over the floor", 500.0f, {}, 2.0f},
        {"goal blocks take no shadow", 45.0f, {{15.0f, 6}}, 2.0f},
        {"blocks above do not count", 15.0f, {{75.0f, 4}}, 2.0f},
    };
    for (const auto& c : cases) {
        PlayerLevel level;
        for (const auto& [y, colour] : c.column)
            level.block(315.0f, y, 315.0f, colour);
        level.physics.step(); // bins the objects into the grid
        level.player.position = QXVec4(310.0f, c.playerY, 320.0f, 1.0f);
        EXPECT_FLOAT_EQ(level.player.shadowHeight(), c.height) << c.what;
    }
}

TEST(RYMainCharacter, ShadowLiesOnPickupsButNotOnCharacters) {
    PlayerLevel level;
    const struct {
        int32_t kind;
        float height;
    } cases[] = {{RYObjectKind::Pickup, 32.0f},
                 {RYObjectKind::Zealot, 2.0f},
                 {RYObjectKind::RedMissile, 2.0f},
                 {RYObjectKind::Elevator, 2.0f}};
    float x = 15.0f;
    for (const auto& c : cases) {
        RYGameObject* below = new RYGameObject; // the world owns it
        below->kind = c.kind;
        below->position = QXVec4(x, 15, 75, 1);
        level.world.addObject(below);
        below->init(&level.physics, &level.world);
        x += 60.0f;
    }
    level.physics.step();
    x = 15.0f;
    for (const auto& c : cases) {
        level.player.position = QXVec4(x, 45, 75, 1);
        EXPECT_FLOAT_EQ(level.player.shadowHeight(), c.height) << c.kind;
        x += 60.0f;
    }
}

} // namespace
