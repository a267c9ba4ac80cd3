// The AI base on small worlds: grid path steps with their neighbour order,
// blocks that do and do not stand in the way, sight lines, the attack bands,
// the order of think and act, and patrol destinations. A probe subclass
// records which behaviours the loop called and supplies the numbers.
#include "tests/game/enemies/EnemyTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "game/enemies/VOIntelligence.h"

namespace {

using namespace enemy_test;

struct Probe : VOIntelligence {
    std::vector<std::string> calls;
    float sight = 1000.0f;

    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
               int32_t upperY) override {
        boxMin = QXVec4(-12.0f, -14.0f, -12.0f, 1.0f);
        boxMax = QXVec4(12.0f, 14.0f, 12.0f, 1.0f);
        mobility = 0.2f;
        collidable = true;
        gravity = true;
        setUpIntelligence(physicsWorld, world, player, reserved, lowerX, lowerY, upperX, upperY);
        aiState = VOAiState::Unaware;
        health = 2;
    }
    void update() override { finishUpdate(); }
    void idle() override { calls.push_back("idle"); }
    void onSight() override { calls.push_back("onSight"); }
    void search() override { calls.push_back("search"); }
    void pursue() override { calls.push_back("pursue"); }
    void attack() override { calls.push_back("attack"); }
    void attack2() override { calls.push_back("attack2"); }
    void attack3() override { calls.push_back("attack3"); }
    void hurt(int32_t amount) override { health -= amount; }
    void die() override { dead = true; }
    float wanderSpeed() override { return 0.3f; }
    float chaseSpeed() override { return 0.5f; }
    float sightRange() override { return sight; }
};

struct ProbeLevel : EnemyLevel {
    Probe* probe = new Probe;

    // The probe on the floor in cell (i, j), the player far off unless placed.
    ProbeLevel(int32_t i, int32_t j, float height = 14.0f)
        : EnemyLevel(QXVec4(585.0f, 15.0f, 585.0f, 1.0f)) {
        probe->position = QXVec4(cellCentre(i), height, cellCentre(j), 1.0f);
        world.addObject(probe);
        probe->setUp(&physics, &world, &player, 1, 0, 0, 20, 20);
    }

    QXVec4 stepTo(int32_t i, int32_t j) {
        return probe->pathStep(QXVec4(cellCentre(i), 0.0f, cellCentre(j), 1.0f));
    }
};

void expectVector(const QXVec4& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST(VOIntelligencePath, FreeCellsStepByTheNeighbourOrderOfStartAndGoal) {
    struct Case {
        int32_t goalI, goalJ;
        float x, z;
    };
    // From cell (5, 5). With |dx| < |dz| x moves are tried first, otherwise z
    // moves: among equally short paths that order picks the first step.
    const Case cases[] = {
        {5, 9, 0.0f, 1.0f},  {7, 9, 1.0f, 0.0f},  {9, 7, 0.0f, 1.0f},
        {9, 5, 1.0f, 0.0f},  {1, 5, -1.0f, 0.0f}, {5, 1, 0.0f, -1.0f},
        {3, 1, -1.0f, 0.0f}, {1, 3, 0.0f, -1.0f}, {5, 5, 0.0f, 0.0f}, // already there
    };
    ProbeLevel level(5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goalI) + "," + std::to_string(c.goalJ));
        expectVector(level.stepTo(c.goalI, c.goalJ), c.x, 0.0f, c.z);
    }
}

TEST(VOIntelligencePath, WalksAroundBlocksAtItsHeightOnly) {
    // A wall across row 7 with its only gap at x = 0: the way to (5, 9)
    // starts away from the goal's column.
    {
        ProbeLevel level(5, 5);
        for (int32_t i = 1; i < 20; ++i)
            level.block(i, 7);
        expectVector(level.stepTo(5, 9), -1.0f, 0.0f, 0.0f);
    }
    // The same wall one layer below an enemy standing on the layer above is
    // ground, not an obstacle.
    {
        ProbeLevel level(5, 5, 44.0f);
        for (int32_t i = 1; i < 20; ++i)
            level.block(i, 7);
        expectVector(level.stepTo(5, 9), 0.0f, 0.0f, 1.0f);
    }
    // A block right in front: the straight step is not taken.
    {
        ProbeLevel level(5, 5);
        level.block(5, 6);
        const QXVec4 step = level.stepTo(5, 9);
        EXPECT_FLOAT_EQ(step.z, 0.0f);
        EXPECT_FLOAT_EQ(std::fabs(step.x), 1.0f);
    }
}

TEST(VOIntelligencePath, EnclosedGoalHasNoStepAndDropsTheDestination) {
    ProbeLevel level(5, 5);
    level.block(9, 8);
    level.block(9, 10);
    level.block(8, 9);
    level.block(10, 9);
    expectVector(level.stepTo(9, 9), 0.0f, 0.0f, 0.0f);

    level.probe->hasDestination = true;
    const QXVec4 move = level.probe->stepToward(QXVec4(cellCentre(9), 0.0f, cellCentre(9), 1.0f));
    expectVector(move, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(level.probe->hasDestination);
}

TEST(VOIntelligencePath, WhatStandsInTheGoalCellNeverHidesIt) {
    ProbeLevel level(5, 5);
    level.block(5, 6);
    expectVector(level.stepTo(5, 6), 0.0f, 0.0f, 1.0f);
    // An object outside the map blocks the nearest edge cell.
    ProbeLevel edge(1, 5);
    RYBlock* outside = edge.block(0, 5);
    EnemyLevel::place(*outside, -100.0f, 15.0f, cellCentre(5));
    expectVector(edge.stepTo(0, 5), 0.0f, 0.0f, 0.0f);
}

TEST(VOIntelligencePath, StepTowardKeepsTheCentringPullAcrossTheStep) {
    ProbeLevel level(5, 5);
    // 6 units off centre on x and 3 on z, heading along +z.
    EnemyLevel::place(*level.probe, cellCentre(5) + 6.0f, 14.0f, cellCentre(5) - 3.0f);
    const QXVec4 correction = level.probe->cellCorrection();
    expectVector(correction, -6.0f / 15.0f, 0.0f, 3.0f / 15.0f);
    const QXVec4 move = level.probe->stepToward(QXVec4(cellCentre(5), 0.0f, cellCentre(9), 1.0f));
    expectVector(move, -6.0f / 15.0f, 0.0f, 1.0f);
}

TEST(VOIntelligenceSight, BlocksOnTheLineHideThePlayerAndOthersDoNot) {
    struct Case {
        const char* what;
        float x, z; // a block's world x, z on the floor layer
        bool seen;
    };
    // Probe at cell (5, 2), player at (5, 10): the line runs along x = 165.
    const Case cases[] = {
        {"nothing in the way", -1.0f, -1.0f, true},
        {"block on the line", 165.0f, 255.0f, false},
        {"block 20 off the line, within its half-diagonal of 26", 185.0f, 255.0f, false},
        {"block 60 off the line", 225.0f, 255.0f, true},
        {"block on the line behind the player", 165.0f, 375.0f, true},
        {"block on the line behind the enemy", 165.0f, 45.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeLevel level(5, 2);
        level.placePlayer(165.0f, 15.0f, cellCentre(10));
        if (c.x >= 0.0f) EnemyLevel::place(*level.block(0, 0), c.x, 15.0f, c.z);
        EXPECT_EQ(level.probe->canSee(), c.seen);
        level.probe->perceive();
        EXPECT_EQ(level.probe->seesPlayer, c.seen);
    }
}

TEST(VOIntelligencePerceive, AttackChoiceByRangeBandsWhenLinedUp) {
    struct Case {
        float ranges[4];
        float dx, dz;
        int32_t choice;
    };
    const float colossus[4] = {300.0f, 200.0f, 150.0f, 100.0f};
    const float zealot[4] = {120.0f, 0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {{colossus[0], colossus[1], colossus[2], colossus[3]}, 0.0f, 60.0f, 3},
        {{colossus[0], colossus[1], colossus[2], colossus[3]}, 0.0f, 120.0f, 2},
        {{colossus[0], colossus[1], colossus[2], colossus[3]}, 170.0f, 0.0f, 0},
        {{colossus[0], colossus[1], colossus[2], colossus[3]}, 0.0f, 250.0f, 1},
        {{colossus[0], colossus[1], colossus[2], colossus[3]}, 0.0f, 330.0f, 0},
        {{zealot[0], zealot[1], zealot[2], zealot[3]}, 14.0f, 100.0f, 1},
        {{zealot[0], zealot[1], zealot[2], zealot[3]}, 0.0f, 130.0f, 0},
        // Not lined up: |dx| and |dz| both 15 or more.
        {{zealot[0], zealot[1], zealot[2], zealot[3]}, 30.0f, 100.0f, 0},
        {{zealot[0], zealot[1], zealot[2], zealot[3]}, 15.0f, 15.0f, 0},
        // Unset bands are no bands: at distance 0 the only attack is attack 1.
        {{zealot[0], zealot[1], zealot[2], zealot[3]}, 0.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dz) + " R0 " +
                     std::to_string(c.ranges[0]));
        ProbeLevel level(3, 3);
        for (int i = 0; i < 4; ++i)
            level.probe->attackRanges[i] = c.ranges[i];
        const QXVec4& at = level.probe->position;
        level.placePlayer(at.x + c.dx, at.y, at.z + c.dz);
        level.probe->perceive();
        EXPECT_TRUE(level.probe->seesPlayer);
        EXPECT_EQ(level.probe->attackChoice, c.choice);
    }
}

TEST(VOIntelligencePerceive, DestinationIsThePlayersCellUntilArrival) {
    ProbeLevel level(3, 3);
    level.placePlayer(cellCentre(3) + 4.0f, 15.0f, cellCentre(8) - 7.0f);
    level.probe->perceive();
    EXPECT_TRUE(level.probe->hasDestination);
    expectVector(level.probe->destination, cellCentre(3), 15.0f, cellCentre(8));
    // Out of sight range: not seen, the old destination kept.
    level.probe->sight = 100.0f;
    level.probe->perceive();
    EXPECT_FALSE(level.probe->seesPlayer);
    EXPECT_TRUE(level.probe->hasDestination);
    // Within 31 of the destination it has arrived.
    EnemyLevel::place(*level.probe, cellCentre(3), 14.0f, cellCentre(8) - 31.0f);
    level.probe->perceive();
    EXPECT_FALSE(level.probe->hasDestination);
}

TEST(VOIntelligenceLoop, FirstSightingRunsOnSightAndSearchInOneAct) {
    ProbeLevel level(3, 3);
    level.probe->act();
    EXPECT_EQ(level.probe->calls, std::vector<std::string>({"idle"}));

    level.placePlayer(cellCentre(3), 15.0f, cellCentre(9)); // lined up, 180 away
    level.probe->calls.clear();
    level.probe->perceive();
    level.probe->think();
    EXPECT_EQ(level.probe->aiState, VOAiState::Alerted);
    level.probe->act();
    EXPECT_EQ(level.probe->calls, std::vector<std::string>({"onSight", "search"}));
    EXPECT_EQ(level.probe->aiState, VOAiState::Searching);

    // Still seen: Searching -> Engaged; no attack band set, so it pursues.
    level.probe->calls.clear();
    level.probe->update();
    EXPECT_EQ(level.probe->aiState, VOAiState::Engaged);
    EXPECT_EQ(level.probe->calls, std::vector<std::string>({"pursue"}));
}

TEST(VOIntelligenceLoop, ThinkTransitionsInTheirOrder) {
    struct Case {
        const char* what;
        int32_t state;
        bool sees, attacking;
        int32_t choice, delay;
        int32_t expected;
        bool expectedAttacking;
    };
    const Case cases[] = {
        {"unaware, unseen", VOAiState::Unaware, false, false, 0, 0, VOAiState::Unaware, false},
        {"searching, seen, attack chosen: engages and attacks in one think", VOAiState::Searching,
         true, false, 1, 0, VOAiState::FirstAttack, true},
        {"engaged, attack 2", VOAiState::Engaged, true, false, 2, 0, VOAiState::SecondAttack, true},
        {"engaged, attack 3", VOAiState::Engaged, true, false, 3, 0, VOAiState::ThirdAttack, true},
        {"engaged, no attack", VOAiState::Engaged, true, false, 0, 0, VOAiState::Engaged, false},
        {"engaged, lost sight overrides the attack", VOAiState::Engaged, false, false, 1, 0,
         VOAiState::Searching, true},
        {"attack done, delay run out", VOAiState::FirstAttack, true, false, 1, 0,
         VOAiState::Engaged, false},
        {"attack done, delay running", VOAiState::SecondAttack, true, false, 0, 5,
         VOAiState::SecondAttack, false},
        {"attack under way", VOAiState::ThirdAttack, false, true, 0, 0, VOAiState::ThirdAttack,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeLevel level(3, 3);
        Probe& probe = *level.probe;
        probe.aiState = c.state;
        probe.seesPlayer = c.sees;
        probe.attacking = c.attacking;
        probe.attackChoice = c.choice;
        probe.delay = c.delay;
        probe.think();
        EXPECT_EQ(probe.aiState, c.expected);
        EXPECT_EQ(probe.attacking, c.expectedAttacking);
    }
}

TEST(VOIntelligenceLoop, ActRunsTheStatesBehaviourOrOnlyCountsTheDelay) {
    const std::pair<int32_t, const char*> behaviours[] = {
        {VOAiState::Searching, "search"},    {VOAiState::Engaged, "pursue"},
        {VOAiState::FirstAttack, "attack"},  {VOAiState::SecondAttack, "attack2"},
        {VOAiState::ThirdAttack, "attack3"},
    };
    for (const auto& [state, name] : behaviours) {
        ProbeLevel level(3, 3);
        level.probe->aiState = state;
        level.probe->delay = 2;
        level.probe->act();
        level.probe->act();
        EXPECT_TRUE(level.probe->calls.empty()) << name;
        EXPECT_EQ(level.probe->delay, 0);
        level.probe->act();
        EXPECT_EQ(level.probe->calls, std::vector<std::string>({name}));
    }
}

TEST(VOIntelligenceMoves, GridHelpers) {
    expectVector(VOIntelligence::dominantAxis(QXVec4(0.5f, 3.0f, -0.2f, 1.0f)), 0.5f, 0.0f, 0.0f);
    expectVector(VOIntelligence::dominantAxis(QXVec4(0.5f, 0.0f, -0.5f, 1.0f)), 0.0f, 0.0f, -0.5f);
    // cellCentre floors (a negative coordinate is in cell -1), y kept.
    expectVector(VOIntelligence::cellCentre(QXVec4(-10.0f, 7.0f, 59.0f, 1.0f)), -15.0f, 7.0f,
                 45.0f);

    ProbeLevel level(3, 3);
    Probe& probe = *level.probe;
    probe.heading = QXVec4(1.0f, 0.0f, 0.0f, 1.0f);
    probe.face();
    const QXVec4 ahead = probe.orientation.rotate(QXVec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(ahead.x, 1.0f, 1e-6f);
    EXPECT_NEAR(ahead.z, 0.0f, 1e-6f);

    // centreInCell pushes a fiftieth of the way to the centre (times mobility).
    EnemyLevel::place(probe, cellCentre(3) + 10.0f, 14.0f, cellCentre(3) - 5.0f);
    probe.centreInCell();
    EXPECT_FLOAT_EQ(probe.physicsObject->velocity.x, -10.0f / 50.0f * 0.2f);
    EXPECT_FLOAT_EQ(probe.physicsObject->velocity.z, 5.0f / 50.0f * 0.2f);
}

TEST(VOIntelligenceMoves, WanderPicksCellCentresOfItsAreaAndWalksThere) {
    ProbeLevel level(4, 5);
    level.world.seedPlay(7);
    Probe& probe = *level.probe;
    probe.areaLowerX = 2, probe.areaLowerY = 3, probe.areaUpperX = 6, probe.areaUpperY = 8;
    for (int draw = 0; draw < 50; ++draw) {
        probe.hasDestination = false;
        probe.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
        probe.wander();
        const QXVec4& d = probe.destination;
        EXPECT_EQ(std::fmod(d.x, 30.0f), 15.0f);
        EXPECT_EQ(std::fmod(d.z, 30.0f), 15.0f);
        EXPECT_GE(d.x, cellCentre(2));
        EXPECT_LE(d.x, cellCentre(6));
        EXPECT_GE(d.z, cellCentre(3));
        EXPECT_LE(d.z, cellCentre(8));
        EXPECT_EQ(d.y, 0.0f);
        // Heading is one grid axis, and the push follows the path step.
        EXPECT_TRUE(probe.heading.x == 0.0f || probe.heading.z == 0.0f);
        if (!probe.hasDestination) continue; // drew its own cell: no step
        const QXVec4& v = probe.physicsObject->velocity;
        EXPECT_FLOAT_EQ(std::fabs(v.x) + std::fabs(v.z), 0.3f * 0.2f);
    }
}

// Patrols draw from the play generator alone: bursts of particles between the
// searches (as explosions and help signs make them) leave every target where
// it was, while another play seed moves them.
TEST(VOIntelligenceMoves, PatrolTargetsIgnoreParticlesButFollowThePlaySeed) {
    auto targets = [](uint32_t seed, int32_t burstsBetween) {
        ProbeLevel level(4, 5);
        level.world.seedPlay(seed);
        level.world.seedLooks(seed);
        Probe& probe = *level.probe;
        probe.areaLowerX = 0, probe.areaLowerY = 0, probe.areaUpperX = 19, probe.areaUpperY = 19;
        std::vector<QXVec4> found;
        for (int draw = 0; draw < 20; ++draw) {
            for (int32_t b = 0; b < burstsBetween; ++b)
                level.world.spawnBurst(50, probe.position, 5.0f);
            probe.hasDestination = false;
            probe.wander();
            found.push_back(probe.destination);
        }
        return found;
    };
    const std::vector<QXVec4> quiet = targets(7, 0);
    const std::vector<QXVec4> busy = targets(7, 3);
    const std::vector<QXVec4> reseeded = targets(8, 0);
    bool anotherSeedMoves = false;
    for (size_t n = 0; n < quiet.size(); ++n) {
        EXPECT_EQ(busy[n].x, quiet[n].x) << "search " << n;
        EXPECT_EQ(busy[n].z, quiet[n].z) << "search " << n;
        anotherSeedMoves = anotherSeedMoves || reseeded[n].x != quiet[n].x;
    }
    EXPECT_TRUE(anotherSeedMoves);
}

TEST(VOIntelligenceMoves, ChaseHeadsAlongThePathToThePlayer) {
    ProbeLevel level(5, 5);
    level.placePlayer(cellCentre(5), 15.0f, cellCentre(12));
    level.probe->chase();
    expectVector(level.probe->heading, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(level.probe->physicsObject->velocity.z, 0.5f * 0.2f);
}

TEST(VOIntelligenceMoves, WildBoundsAndPositionsStayDefined) {
    // Script bounds at the int limits, targets and objects far off, infinite
    // or not a number: no step is invented and nothing overflows.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ProbeLevel level(5, 5);
    Probe& probe = *level.probe;
    probe.areaLowerX = probe.areaLowerY = std::numeric_limits<int32_t>::min();
    probe.areaUpperX = probe.areaUpperY = std::numeric_limits<int32_t>::max();
    for (int n = 0; n < 5; ++n) {
        probe.hasDestination = false;
        probe.wander();
    }
    EnemyLevel::place(*level.block(0, 0), nan, 15.0f, inf);
    for (const QXVec4& target : {QXVec4(nan, 0.0f, nan, 1.0f), QXVec4(inf, 0.0f, -inf, 1.0f),
                                 QXVec4(1e30f, 0.0f, -1e30f, 1.0f)}) {
        const QXVec4 step = probe.pathStep(target);
        const float length = std::fabs(step.x) + std::fabs(step.z);
        EXPECT_TRUE(length == 0.0f || length == 1.0f);
        EXPECT_EQ(step.y, 0.0f);
    }
    level.placePlayer(nan, nan, nan);
    probe.perceive();
    EXPECT_FALSE(probe.seesPlayer);
    EXPECT_EQ(probe.attackChoice, 0);
}

} // namespace
