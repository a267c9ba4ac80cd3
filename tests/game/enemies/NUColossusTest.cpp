// The Colossus in a small level: its attack bands, the laser beam's walk
// forward and down with its timing, bursts, chained explosions and hits on
// the player, the swing and the crush (unchained, by cells), pain cancelling
// a blow, death, and its straight run at the player.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYParticlePool.h"
#include "tests/game/enemies/NUEnemyTestSupport.h"

using namespace nu_test;

namespace {

const float centre = cellCentre(10); // the Colossus stands in cell (10, 10), layer 1
const float bodyHeight = 45.0f;

// A Colossus that has seen the player, with the player lined up along +z at
// `distance` on the floor.
struct BossFight {
    EnemyLevel level;
    NUColossus* boss;

    explicit BossFight(float distance) : level(QXVec4(centre, 15.0f, centre + distance, 1.0f)) {
        boss = level.enemy<NUColossus>(centre, bodyHeight, centre);
        boss->aiState = VOAiState::Engaged;
        clearRequestedSounds();
    }
};

void expectNear(const QXVec4& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
    EXPECT_NEAR(v.z, z, 1e-3f);
}

} // namespace

TEST(NUColossus, SetUpGivesItsBodyAndValues) {
    EnemyLevel level;
    NUColossus* boss = level.enemy<NUColossus>(centre, bodyHeight, centre);
    EXPECT_EQ(boss->kind, RYObjectKind::Colossus);
    EXPECT_EQ(boss->boxMin.z, -45.0f);
    EXPECT_EQ(boss->boxMax.x, 45.0f);
    EXPECT_EQ(boss->mobility, 1.0f);
    EXPECT_EQ(boss->health, 50);
    EXPECT_EQ(boss->attackType, 0);
    EXPECT_EQ(boss->laserSteps, 30); // no beam
    EXPECT_EQ(boss->laserClock, 0);
    const float ranges[] = {300.0f, 200.0f, 150.0f, 100.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boss->attackRange(i), ranges[i]);
    EXPECT_TRUE(boss->canSee());
}

// Lined up, the distance picks the attack; from 150 to 200 there is none and
// it keeps closing in.
TEST(NUColossus, TheDistanceBandPicksTheAttack) {
    struct Case {
        float distance;
        int32_t state;
        int32_t attackType;
        int32_t startSound; // -1: none of the three plays
    };
    const Case cases[] = {
        {90.0f, VOAiState::ThirdAttack, NUColossus::Melee, NUColossus::meleeSound},
        {120.0f, VOAiState::SecondAttack, NUColossus::Swing, NUColossus::swingSound},
        {170.0f, VOAiState::Engaged, NUColossus::NoAttack, -1},
        {250.0f, VOAiState::FirstAttack, NUColossus::Laser, NUColossus::attackStartSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        BossFight fight(c.distance);
        fight.level.passes(1);
        EXPECT_EQ(fight.boss->aiState, c.state);
        EXPECT_EQ(fight.boss->attackType, c.attackType);
        const int starts = soundCount(NUColossus::meleeSound) + soundCount(NUColossus::swingSound) +
                           soundCount(NUColossus::attackStartSound);
        EXPECT_EQ(starts, c.startSound < 0 ? 0 : 1);
        if (c.startSound >= 0) {
            EXPECT_EQ(soundCount(c.startSound), 1);
        }
        if (c.state == VOAiState::Engaged) {
            // Still running at the player: pushed along +z.
            EXPECT_GT(fight.boss->physicsObject->velocity.z, 0.1f);
        }
    }
}

TEST(NUColossus, TheLaserBeamWalksForwardAndDownInThirtySteps) {
    FigureSlots slots;
    BossFight fight(250.0f);
    // A blue block on the floor ahead, first reached by the tenth step
    // (cell z 13 then; the ninth is still in cell 12).
    RYBlock* block = fight.level.block(10, 14, 0, 1);
    fight.level.passes(1);
    NUColossus& boss = *fight.boss;
    ASSERT_EQ(boss.attackType, NUColossus::Laser);
    EXPECT_EQ(requestedSet(boss.skeleton.get()), boss.standToLaserSet);
    EXPECT_EQ(boss.laserSteps, 0);
    EXPECT_EQ(boss.laserClock, -70);
    expectNear(boss.laserPoint, centre, bodyHeight + 50.0f, centre);
    expectNear(boss.laserStep, 0.0f, -5.0f, 8.0f); // facing +z

    fight.level.passes(70);
    EXPECT_EQ(soundCount(NUColossus::attackFireSound), 0);
    fight.level.passes(1);
    EXPECT_EQ(soundCount(NUColossus::attackFireSound), 1); // the 71st update

    fight.level.passes(4);
    EXPECT_EQ(boss.laserSteps, 0);
    const RYParticlePool& pool = *fight.level.world.particlePool;
    const int32_t emitter = pool.nextEmitter;
    fight.level.passes(1); // the 76th update: the first step
    EXPECT_EQ(boss.laserSteps, 1);
    expectNear(boss.laserPoint, centre, bodyHeight + 45.0f, centre + 8.0f);
    EXPECT_EQ(soundCount(NUColossus::laserFlySound), 1);
    EXPECT_EQ(pool.nextEmitter, emitter + 1); // one burst of 50
    EXPECT_EQ(pool.emitters[emitter].count, 50);

    // One step every 6 updates.
    fight.level.passes(5);
    EXPECT_EQ(boss.laserSteps, 1);
    fight.level.passes(1);
    EXPECT_EQ(boss.laserSteps, 2);

    fight.level.passes(6 * 7);
    EXPECT_EQ(boss.laserSteps, 9);
    EXPECT_FALSE(block->exploded);
    fight.level.passes(6);
    EXPECT_EQ(boss.laserSteps, 10);
    // Set off as a chain: it waits for the next explosion batch.
    EXPECT_TRUE(block->exploded);
    EXPECT_EQ(soundCount(RYContactSound::BlockExplode), 1);

    // A laser attack while the beam runs (the Colossus decides again after
    // 100 passes, still in the band) starts no second beam.
    fight.level.passes(6 * 20);
    EXPECT_EQ(boss.laserSteps, 30);
    EXPECT_GE(soundCount(NUColossus::attackStartSound), 2);
    expectNear(boss.laserPoint, centre, bodyHeight + 50.0f - 150.0f, centre + 240.0f);
    EXPECT_EQ(soundCount(NUColossus::laserFlySound), 30);
    fight.level.passes(6);
    EXPECT_EQ(soundCount(NUColossus::laserFlySound), 30);
}

TEST(NUColossus, ABeamStepNearThePlayerHitsItAndThrowsIt) {
    struct Case {
        const char* name;
        float offset; // from the player to the step's point, along x
        int32_t health;
        int32_t invulnerable;
        int32_t healthAfter;
        bool pushed;
    };
    const Case cases[] = {
        {"within 75", 70.0f, 4, 0, 3, true},
        {"already at 0", 70.0f, 0, 0, 0, true},
        {"invulnerable", 70.0f, 4, 30, 4, true},
        {"beyond 75", 76.0f, 4, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyLevel level;
        NUColossus* boss = level.enemy<NUColossus>(100.0f, bodyHeight, 100.0f);
        RYMainCharacter& player = level.player;
        player.health = c.health;
        player.invulnerableTimer = c.invulnerable;
        // Dead, so that only the beam acts: it runs on after death.
        boss->dead = true;
        boss->laserSteps = 0;
        boss->laserClock = 5;
        boss->laserStep = QXVec4(8.0f, -5.0f, 0.0f, 1.0f);
        boss->laserPoint = player.position + QXVec4(c.offset - 8.0f, 5.0f, 0.0f, 1.0f);
        const QXVec4 before = player.physicsObject->velocity;
        boss->update();
        EXPECT_EQ(boss->laserSteps, 1);
        EXPECT_EQ(player.health, c.healthAfter);
        const QXVec4 after = player.physicsObject->velocity;
        // 8 along the beam and 5 up.
        EXPECT_FLOAT_EQ(after.x - before.x, c.pushed ? 8.0f : 0.0f);
        EXPECT_FLOAT_EQ(after.y - before.y, c.pushed ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(after.z - before.z, 0.0f);
    }
}

// The swing and the crush land when attackTimer reads 10 and remove the red
// and blue blocks they reach, unchained; the player in a reached cell is hit.
TEST(NUColossus, SwingAndCrushRemoveBlocksByCellsWithoutAChain) {
    struct Case {
        const char* name;
        float distance;
        int radius;        // cells on x and z
        int landing;       // the update after the attack on which the blow lands
        int32_t landSound; // -1: none
    };
    const Case cases[] = {
        {"swing", 120.0f, 4, 41, -1},
        {"crush", 90.0f, 3, 71, NUColossus::crushSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossFight fight(c.distance);
        const int r = c.radius;
        EnemyLevel& level = fight.level;
        // Ids, not blocks: a removed block is deleted.
        const int32_t reached[] = {
            level.block(10 + r, 10, 0, 0)->id, level.block(10 - r, 10, 0, 1)->id,
            level.block(10, 10 - r, 0, 0)->id, level.block(10 + r, 10 - r, 2, 1)->id};
        const int32_t spared[] = {
            level.block(10 + r + 1, 10, 0, 0)->id, level.block(10, 10 - r - 1, 0, 1)->id,
            level.block(10 - r, 10, 3, 0)->id, level.block(10 - r, 10 - r, 0, 4)->id}; // grey
        level.passes(1);
        ASSERT_TRUE(fight.boss->aiState == VOAiState::SecondAttack ||
                    fight.boss->aiState == VOAiState::ThirdAttack);

        level.passes(c.landing - 1);
        for (int32_t id : reached)
            EXPECT_TRUE(level.has(id));
        EXPECT_EQ(level.player.health, 4);
        level.passes(1);
        for (int32_t id : reached)
            EXPECT_FALSE(level.has(id));
        for (int32_t id : spared)
            EXPECT_TRUE(level.has(id));
        EXPECT_EQ(soundCount(RYContactSound::BlockDestroy), 4);
        EXPECT_EQ(soundCount(RYContactSound::BlockExplode), 0);
        EXPECT_TRUE(level.world.pendingExplosions.empty());
        if (c.landSound >= 0) {
            EXPECT_EQ(soundCount(c.landSound), 1);
        }
        EXPECT_EQ(level.player.health, 3);
        EXPECT_EQ(fight.boss->health, 50); // its own blow does not touch it
    }
}

TEST(NUColossus, APainCancelsABlowThatHasNotLanded) {
    FigureSlots slots;
    BossFight fight(90.0f);
    const int32_t block = fight.level.block(13, 10, 0, 0)->id;
    fight.level.passes(1);
    ASSERT_EQ(fight.boss->attackType, NUColossus::Melee);
    EXPECT_EQ(requestedSet(fight.boss->skeleton.get()), fight.boss->attack1Set);
    fight.level.passes(30);
    fight.boss->hurt(1);
    EXPECT_EQ(fight.boss->health, 49);
    EXPECT_EQ(soundCount(NUColossus::painSound), 1);
    EXPECT_EQ(requestedSet(fight.boss->skeleton.get()), fight.boss->painSet);
    fight.level.passes(60);
    EXPECT_EQ(soundCount(NUColossus::crushSound), 0);
    EXPECT_TRUE(fight.level.has(block));
    EXPECT_EQ(fight.level.player.health, 4);
}

TEST(NUColossus, APainDuringALaserAttackEndsTheLaserStanceButNotTheBeam) {
    FigureSlots slots;
    BossFight fight(250.0f);
    fight.level.passes(11);
    ASSERT_EQ(fight.boss->attackType, NUColossus::Laser);
    fight.boss->hurt(1);
    EXPECT_EQ(requestedSet(fight.boss->skeleton.get()), fight.boss->painSet);
    fight.level.passes(1); // the figure may take the request up at once
    EXPECT_TRUE(askedFor(fight.boss->skeleton.get(), fight.boss->laserToStandSet));
    EXPECT_EQ(fight.boss->attackTimer, -1);
    fight.level.passes(70);
    EXPECT_EQ(soundCount(NUColossus::attackFireSound), 0);
    EXPECT_EQ(fight.boss->laserSteps, 1); // the 76th update after the attack
}

TEST(NUColossus, FiftyHitsKillItOnceAndARunningBeamFinishes) {
    FigureSlots slots;
    BossFight fight(250.0f);
    fight.level.passes(1);
    ASSERT_EQ(fight.boss->laserSteps, 0);
    for (int hit = 0; hit < 51; ++hit)
        fight.boss->hurt(1);
    EXPECT_TRUE(fight.boss->dead);
    EXPECT_EQ(fight.boss->aiState, VOAiState::Dead);
    EXPECT_EQ(soundCount(NUColossus::deathSound), 1);
    EXPECT_EQ(soundCount(NUColossus::painSound), 49);
    EXPECT_EQ(requestedSet(fight.boss->skeleton.get()), fight.boss->deathSet);
    EXPECT_FALSE(fight.boss->collidable);

    fight.level.passes(80);
    // The pending fire sound and the stance back from the laser are a live
    // Colossus's; the beam is not.
    EXPECT_EQ(soundCount(NUColossus::attackFireSound), 0);
    const int32_t shown = fight.boss->currentStanceSet();
    EXPECT_TRUE(shown == fight.boss->deathSet || shown == fight.boss->deadSet) << shown;
    EXPECT_EQ(requestedSet(fight.boss->skeleton.get()), -1);
    fight.level.passes(175);
    EXPECT_EQ(fight.boss->laserSteps, 30);
    EXPECT_TRUE(fight.level.has(fight.boss->id));
    EXPECT_EQ(fight.level.objectsOfKind(RYObjectKind::Pickup), 0);
}

TEST(NUColossus, RunsStraightAtThePlayerOffTheGrid) {
    BossFight fight(0.0f);
    RYMainCharacter& player = fight.level.player;
    EnemyLevel::place(player, centre + 100.0f, 15.0f, centre + 200.0f);
    NUColossus& boss = *fight.boss;
    boss.pursue();
    const float length = std::sqrt(100.0f * 100.0f + 200.0f * 200.0f);
    expectNear(boss.heading, 100.0f / length, 0.0f, 200.0f / length);
    expectNear(boss.physicsObject->velocity, 0.15f * 100.0f / length, 0.0f,
               0.15f * 200.0f / length);
    EXPECT_NEAR(boss.orientation.rotate(QXVec4(0.0f, 0.0f, 1.0f, 1.0f)).x, 100.0f / length, 1e-4f);

    // Straight above it there is no way to run: nothing moves, nothing turns NaN.
    EnemyLevel::place(player, centre, 200.0f, centre);
    boss.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    boss.pursue();
    expectNear(boss.physicsObject->velocity, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(std::isnan(boss.orientation.w));
}
