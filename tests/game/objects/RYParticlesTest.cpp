// The particle pool with the game's own colour ramp: a burst's course from
// white through yellow and red to black in 90 updates, its motion, the
// emitter search (consecutive, wrapping, skipping busy ones) and the burst
// dropped when every emitter is busy.
#include "game/objects/RYParticlePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/assets/RYAssets.h"
#include "game/assets/RYParticleColourRamp.h"
#include "game/level/RYRandom.h"

namespace {

// Runs bursts through a particle pool update by update and checks the state left in its emitters.
// A burst claims a free emitter, searching from nextEmitter, and starts its particles at the
// centre; later updates move, slow and recolour them until the ramp is used up, and the emitter is
// free again in that same update. Each test gets a fresh pool and a fixed random seed, so its
// first burst lands in emitter 0.
struct RYParticlesTest : testing::Test {
    RYRandom looks{7};
    // Has to follow looks, because members are initialised in declaration order and the pool is
    // built from it.
    std::unique_ptr<RYParticlePool> pool{new RYParticlePool(looks)};

    // Runs after the pool member is constructed but before the test body, so the ramp is filled in
    // time for the first burst.
    void SetUp() override { createParticleColourRamp(); }

    void updates(int count) {
        for (int n = 0; n < count; ++n)
            pool->update();
    }
};

// The three material colours must fade together, while w stays exactly 1 whatever the ramp does to
// the other channels.
void expectColour(const RYParticle& particle, float r, float g, float b) {
    for (const QXVec4* colour : {&particle.material.ambientColor, &particle.material.diffuseColor,
                                 &particle.material.specularColor}) {
        EXPECT_NEAR(colour->x, r, 1e-4f);
        EXPECT_NEAR(colour->y, g, 1e-4f);
        EXPECT_NEAR(colour->z, b, 1e-4f);
        EXPECT_EQ(colour->w, 1.0f);
    }
}

TEST_F(RYParticlesTest, BurstRunsWhiteYellowRedBlackInNinetyUpdates) {
    const QXVec4 centre(100, 50, 100, 1);
    pool->spawnBurst(60, centre, 6);
    RYParticleEmitter& emitter = pool->emitters[0];
    ASSERT_TRUE(emitter.active);
    ASSERT_EQ(emitter.count, 60);
    for (int n = 0; n < 60; ++n) {
        const RYParticle& p = emitter.particles[n];
        EXPECT_TRUE(p.alive);
        EXPECT_EQ(p.position.x, 100.0f);
        EXPECT_EQ(p.position.y, 50.0f);
        EXPECT_EQ(p.position.z, 100.0f);
        expectColour(p, 1, 1, 1);
        // The burst's last argument bounds the speed: directions and speeds are random, so only
        // the upper limit of 6 can be checked.
        EXPECT_LE(std::sqrt(lengthSquared(p.velocity)), 6.0f + 1e-4f);
        EXPECT_NEAR(dot(p.rotation, p.rotation), 1.0f, 1e-5f);
        EXPECT_EQ(p.scale, 1.0f);
    }
    EXPECT_FALSE(emitter.particles[60].alive) << "slots past count stay unused";

    struct Stage {
        int after;
        float r, g, b;
    };
    // Stages count updates from the spawn, so done turns them into differences: 30, 30, 29 and
    // finally 1 update.
    int done = 0;
    // Each colour segment lasts 30 updates. At 89 the red channel is 29 steps into its last
    // segment, 1 - 29/30 = 0.0333, and the next update ends the particle at black.
    for (const Stage& stage : {Stage{30, 1, 1, 0}, Stage{60, 1, 0, 0}, Stage{89, 0.0333333f, 0, 0},
                               Stage{90, 0, 0, 0}}) {
        updates(stage.after - done);
        done = stage.after;
        SCOPED_TRACE(stage.after);
        // Still valid at 90, as a finished particle keeps its last colour in its slot.
        for (int n = 0; n < 60; ++n)
            expectColour(emitter.particles[n], stage.r, stage.g, stage.b);
        EXPECT_EQ(emitter.active, stage.after < 90);
        EXPECT_EQ(emitter.particles[0].alive, stage.after < 90);
    }
    EXPECT_EQ(pool->activeEmitters(), 0);
    // After its last update the drawing has shrunk to 0.985^89 of the
    // rotation's length, which the drawing squares (about 0.066 of the size).
    EXPECT_NEAR(std::sqrt(dot(emitter.particles[0].rotation, emitter.particles[0].rotation)),
                std::pow(0.985f, 89.0f), 1e-4f);
}

TEST_F(RYParticlesTest, ParticleRisesSlowerEveryUpdate) {
    pool->spawnBurst(1, QXVec4(0, 0, 0, 1), 1);
    RYParticle& p = pool->emitters[0].particles[0];
    // Replaces the random velocity, so the path can be computed exactly.
    p.velocity = QXVec4(0, 5, 0, 1);
    // A particle moves first and is slowed to 0.95 of its speed afterwards, so the first rise is
    // the full 5: 5, 4.75, 4.5125.
    const float rises[] = {5.0f, 4.75f, 4.5125f};
    float height = 0.0f;
    for (float rise : rises) {
        pool->update();
        height += rise;
        EXPECT_NEAR(p.position.y, height, 1e-4f);
    }
    // With the three updates above this makes 90, a whole life. The rises sum towards 5 / 0.05 =
    // 100 without reaching it, ending near 99.
    updates(87);
    EXPECT_FALSE(p.alive);
    EXPECT_LT(p.position.y, 100.0f);
    EXPECT_GT(p.position.y, 98.0f);
    const float y = p.position.y;
    pool->update();
    EXPECT_EQ(p.position.y, y) << "a dead particle no longer moves";
}

TEST_F(RYParticlesTest, BurstsUseConsecutiveEmittersWrappingAndSkippingBusyOnes) {
    pool->spawnBurst(10, QXVec4(0, 0, 0, 1), 6);
    pool->spawnBurst(10, QXVec4(0, 0, 0, 1), 6);
    EXPECT_TRUE(pool->emitters[0].active);
    EXPECT_TRUE(pool->emitters[1].active);
    EXPECT_EQ(pool->nextEmitter, 2);

    // Emitters 98 and 99 free, 0 and 1 busy, 2 free: the search from 98
    // takes 98, 99, then wraps past the busy 0 and 1 to 2.
    pool->nextEmitter = 98;
    const int expected[] = {98, 99, 2};
    for (int slot : expected) {
        pool->spawnBurst(10, QXVec4(0, 0, 0, 1), 6);
        EXPECT_TRUE(pool->emitters[slot].active) << slot;
        // The index is not wrapped when stored: after slot 99 it is 100, and the next search
        // brings it back into range.
        EXPECT_EQ(pool->nextEmitter, slot + 1);
    }
    EXPECT_EQ(pool->activeEmitters(), 5);
}

TEST_F(RYParticlesTest, BurstIsDroppedWhenEveryEmitterIsBusy) {
    for (int n = 0; n < RYParticlePool::emitterCount; ++n)
        pool->spawnBurst(20, QXVec4(0, 0, 0, 1), 6);
    ASSERT_EQ(pool->activeEmitters(), 100);
    updates(10);
    const int32_t next = pool->nextEmitter;
    // A copy, not a reference, so it keeps the state from before the refused burst. The modulo is
    // needed because next is 100 here, which stands for slot 0.
    const RYParticle before = pool->emitters[next % 100].particles[0];
    pool->spawnBurst(60, QXVec4(300, 300, 300, 1), 6);
    EXPECT_EQ(pool->nextEmitter, next);
    for (const RYParticleEmitter& emitter : pool->emitters) {
        EXPECT_EQ(emitter.count, 20);
        EXPECT_NE(emitter.particles[0].position.x, 300.0f);
    }
    // A restarted particle would be back at the beginning of its segment, so an equal step shows
    // that the running burst was left alone.
    EXPECT_EQ(pool->emitters[next % 100].particles[0].stepInSegment, before.stepInSegment);
    // Once they have run out, the pool takes bursts again.
    updates(80);
    EXPECT_EQ(pool->activeEmitters(), 0);
    pool->spawnBurst(60, QXVec4(300, 300, 300, 1), 6);
    EXPECT_EQ(pool->activeEmitters(), 1);
}

// A count of 250 is cut to the capacity and -5 is raised to 0; the empty burst still claims
// emitter 1 until the next update.
TEST_F(RYParticlesTest, CountsOutsideTheEmitterAreClamped) {
    pool->spawnBurst(250, QXVec4(0, 0, 0, 1), 6);
    EXPECT_EQ(pool->emitters[0].count, RYParticleEmitter::capacity);
    pool->spawnBurst(-5, QXVec4(0, 0, 0, 1), 6);
    EXPECT_EQ(pool->emitters[1].count, 0);
    pool->update();
    EXPECT_FALSE(pool->emitters[1].active) << "an empty burst frees its emitter at once";
    EXPECT_TRUE(pool->emitters[0].active);
}

TEST_F(RYParticlesTest, WithoutARampParticlesDieAtOnce) {
    RYParticleColourRamp empty;
    // Swaps the ramp for this pool only; with no colour segments to run through, one update ends
    // all 30 particles.
    pool->ramp = &empty;
    pool->spawnBurst(30, QXVec4(0, 0, 0, 1), 6);
    pool->update();
    EXPECT_EQ(pool->activeEmitters(), 0);
}

} // namespace
