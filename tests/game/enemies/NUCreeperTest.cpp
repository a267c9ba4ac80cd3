// The creeper in a small level: the lunge (lined up within 40 or touching the
// player) and the blast two passes later that takes it out of the world,
// hits and the stunned spin, its path step through obstacles with the hop
// when stuck, and the tumbling orientation it is drawn with.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYObjectKind.h"
#include "tests/game/enemies/NUEnemyTestSupport.h"

using namespace nu_test;

namespace {

const float centre = cellCentre(10); // the creeper starts in floor cell (10, 10)

int creeperSounds() {
    int count = soundCount(NUCreeper::blastSound);
    for (int32_t n = NUCreeper::sightSound; n <= NUCreeper::deathSound; ++n)
        count += soundCount(n);
    return count;
}

void expectNear(const QXVec4& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

} // namespace

TEST(NUCreeper, SetUpGivesItsBodyAndValues) {
    EnemyLevel level;
    NUCreeper* creeper = level.enemy<NUCreeper>(centre, 15.0f, centre);
    EXPECT_EQ(creeper->kind, RYObjectKind::Creeper);
    EXPECT_EQ(creeper->boxMax.z, 15.0f);
    EXPECT_EQ(creeper->health, 2);
    EXPECT_EQ(creeper->attackRange(0), 40.0f);
    EXPECT_EQ(creeper->chaseSpeed(), 0.2f);
    EXPECT_FALSE(creeper->rolling || creeper->stunned || creeper->lunged);
    EXPECT_EQ(creeper->fuse, 0);
    // Every creeper shows the one model read at the first set-up.
    NUCreeper* second = level.enemy<NUCreeper>(centre + 60.0f, 15.0f, centre);
    EXPECT_NE(creeper->model, nullptr);
    EXPECT_EQ(creeper->model, second->model);
}

// However it comes to lunge, it says nothing, then two passes later blows
// up: the suicide and blast sounds, red and blue blocks in the 26 cells
// around it removed without a chain, the player next to it hit, and the
// creeper out of the world. Touching it again in between changes nothing.
TEST(NUCreeper, BlowsUpTwoPassesAfterItsLungeAndLeavesTheWorld) {
    struct Case {
        const char* name;
        float playerDistance; // along +z
        int32_t delay;        // a pause keeps the AI from lunging by itself
    };
    const Case cases[] = {
        {"lined up within 40", 35.0f, 0},
        {"touching the player", 27.0f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyLevel level(QXVec4(centre, 15.0f, centre + c.playerDistance, 1.0f));
        NUCreeper* creeper = level.enemy<NUCreeper>(centre, 15.0f, centre);
        const int32_t id = creeper->id;
        const int32_t near = level.block(9, 10, 0, 0)->id; // ids: removed blocks are deleted
        const int32_t nearAbove = level.block(11, 9, 1, 1)->id;
        const int32_t far = level.block(8, 10, 0, 0)->id;
        creeper->aiState = VOAiState::Engaged;
        creeper->delay = c.delay;
        clearRequestedSounds();

        level.passes(1);
        ASSERT_TRUE(creeper->lunged);
        EXPECT_EQ(creeper->fuse, 2);
        EXPECT_TRUE(creeper->stunned);
        EXPECT_FALSE(creeper->rolling);
        EXPECT_EQ(creeperSounds(), 0);

        level.passes(1);
        ASSERT_TRUE(level.has(id));
        EXPECT_EQ(creeper->fuse, 1);
        creeper->attack(); // touched again
        EXPECT_EQ(creeper->fuse, 1);
        EXPECT_EQ(creeperSounds(), 0);
        EXPECT_EQ(level.player.health, 4);

        level.passes(1);
        EXPECT_FALSE(level.has(id));
        EXPECT_EQ(soundCount(NUCreeper::suicideSound), 1);
        EXPECT_EQ(soundCount(NUCreeper::blastSound), 1);
        EXPECT_FALSE(level.has(near));
        EXPECT_FALSE(level.has(nearAbove));
        EXPECT_TRUE(level.has(far));
        EXPECT_EQ(soundCount(RYContactSound::BlockDestroy), 2);
        EXPECT_TRUE(level.world.pendingExplosions.empty());
        EXPECT_EQ(level.player.health, 3);
        EXPECT_EQ(level.objectsOfKind(RYObjectKind::Creeper), 0);
    }
}

TEST(NUCreeper, AHitStunsItForTwentyPassesAndASecondOneSetsItOff) {
    // The player far out of sight: the creeper stays unaware and still.
    EnemyLevel level(QXVec4(centre, 15.0f, cellCentre(0), 1.0f));
    NUCreeper* creeper = level.enemy<NUCreeper>(centre, 15.0f, centre);
    const int32_t id = creeper->id;
    creeper->rolling = true;
    clearRequestedSounds();

    creeper->takeHit();
    EXPECT_EQ(creeper->health, 1);
    EXPECT_EQ(soundCount(NUCreeper::painSound), 1);
    EXPECT_TRUE(creeper->stunned);
    EXPECT_FALSE(creeper->rolling);
    EXPECT_EQ(creeper->painTimer, 20);

    level.passes(19);
    EXPECT_TRUE(creeper->stunned);
    EXPECT_FLOAT_EQ(creeper->headingAngle, 19.0f); // one radian a pass about the vertical
    level.passes(1);
    EXPECT_FALSE(creeper->stunned);
    EXPECT_EQ(creeper->painTimer, 0);
    // It rolls again on its next search.
    creeper->aiState = VOAiState::Searching;
    level.passes(1);
    EXPECT_TRUE(creeper->rolling);

    creeper->takeHit();
    EXPECT_EQ(soundCount(NUCreeper::deathSound), 1);
    EXPECT_EQ(soundCount(NUCreeper::blastSound), 1);
    EXPECT_EQ(soundCount(NUCreeper::suicideSound), 0);
    EXPECT_TRUE(creeper->dead);
    EXPECT_LE(creeper->healthLeft(), 0); // the missile that did it is spent
    creeper->takeHit();                  // a later contact of the same pass
    EXPECT_EQ(soundCount(NUCreeper::deathSound), 1);
    EXPECT_EQ(soundCount(NUCreeper::blastSound), 1);
    level.passes(1);
    EXPECT_FALSE(level.has(id));
}

TEST(NUCreeper, ItsPathStepIgnoresObstacles) {
    EnemyLevel level;
    NUCreeper* creeper = level.enemy<NUCreeper>(cellCentre(5), 15.0f, cellCentre(5));
    // A wall across its way that the other enemies would walk around.
    for (int i = 3; i <= 7; ++i)
        level.block(i, 6);
    struct Case {
        int goalX, goalZ;
        float stepX, stepZ;
    };
    const Case cases[] = {
        {5, 9, 0.0f, 1.0f},    // straight through the wall
        {7, 9, 1.0f, 0.0f},    // |dx| 2 < |dz| 4: x first
        {9, 6, 0.0f, 1.0f},    // |dx| 4 >= |dz| 1: z first
        {9, 5, 1.0f, 0.0f},    // nothing to do along z
        {2, 5, -1.0f, 0.0f},   //
        {4, 1, -1.0f, 0.0f},   // x first
        {5, 5, 0.0f, 0.0f},    // already there
        {40, -3, 0.0f, -1.0f}, // off the map: the nearest edge cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << c.goalX << "," << c.goalZ);
        creeper->stuckCounter = 0;
        const QXVec4 step =
            creeper->pathStep(QXVec4(cellCentre(c.goalX), 15.0f, cellCentre(c.goalZ), 1.0f));
        expectNear(step, c.stepX, 0.0f, c.stepZ);
    }
}

TEST(NUCreeper, HopsFromItsSixthStepWithoutTwoUnitsOfProgress) {
    EnemyLevel level;
    NUCreeper* creeper = level.enemy<NUCreeper>(cellCentre(5), 15.0f, cellCentre(5));
    const QXVec4 goal(cellCentre(5), 15.0f, cellCentre(12), 1.0f);
    auto stepUp = [&] { return creeper->pathStep(goal).y; };
    for (int step = 1; step <= 5; ++step)
        EXPECT_EQ(stepUp(), 0.0f) << step;
    EXPECT_EQ(stepUp(), 5.0f);
    EXPECT_EQ(creeper->pathStep(goal).z, 1.0f); // still toward the goal
    // Less than 2 units on x and z since the count began: still stuck.
    creeper->position.x += 1.9f;
    creeper->position.z -= 1.9f;
    EXPECT_EQ(stepUp(), 5.0f);
    // 2 units and more: the count starts again.
    creeper->position.x += 0.2f;
    EXPECT_EQ(stepUp(), 0.0f);
    EXPECT_EQ(creeper->stuckCounter, 0);
    for (int step = 1; step <= 5; ++step)
        EXPECT_EQ(stepUp(), 0.0f) << step;
    EXPECT_EQ(stepUp(), 5.0f);
}

// Rolling, the body turns about its own x axis first and then to the heading;
// stunned, it spins about the vertical. Both wrap at 360 radians.
TEST(NUCreeper, TumblesWhileRollingAndSpinsWhileStunned) {
    EnemyLevel level(QXVec4(centre, 15.0f, cellCentre(0), 1.0f));
    NUCreeper* creeper = level.enemy<NUCreeper>(centre, 15.0f, centre);
    creeper->rolling = true;
    creeper->heading = QXVec4(1.0f, 0.0f, 0.0f, 1.0f);
    creeper->update();
    EXPECT_FLOAT_EQ(creeper->rollAngle, -1.0f);
    EXPECT_FLOAT_EQ(creeper->headingAngle, std::atan2(1.0f, 0.0f));
    const QXQuat& q = creeper->displayOrientation;
    // The roll leaves the body's x axis alone; the quarter turn to +x takes it to -z.
    expectNear(q.rotate(QXVec4(1.0f, 0.0f, 0.0f, 1.0f)), 0.0f, 0.0f, -1.0f);
    // Up rolls back by one radian, then turns with the heading.
    expectNear(q.rotate(QXVec4(0.0f, 1.0f, 0.0f, 1.0f)), -std::sin(1.0f), std::cos(1.0f), 0.0f);

    creeper->rollAngle = -359.5f;
    creeper->update();
    EXPECT_EQ(creeper->rollAngle, 0.0f);

    creeper->rolling = false;
    creeper->stunned = true;
    creeper->painTimer = 5;
    creeper->headingAngle = 358.5f;
    creeper->update();
    EXPECT_FLOAT_EQ(creeper->headingAngle, 359.5f);
    creeper->update();
    EXPECT_EQ(creeper->headingAngle, 0.0f);
    EXPECT_EQ(creeper->painTimer, 3);
    expectNear(creeper->displayOrientation.rotate(QXVec4(1.0f, 0.0f, 0.0f, 1.0f)), 1.0f, 0.0f,
               0.0f);
}
