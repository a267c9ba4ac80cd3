// The pieces the Anubis, the Colossus and the creeper share: the AI loop's active
// sound every 500 searches or pursuits, and the push toward the player on
// the floor plane that follows an attack.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/NUEnemyPieces.h"
#include "tests/game/enemies/NUEnemyTestSupport.h"

using namespace nu_test;

TEST(NUEnemyPieces, TheActiveSoundPlaysOnceEvery500Counts) {
    const std::pair<int, int> cases[] = {{499, 0}, {500, 1}, {999, 1}, {1000, 2}};
    for (const auto& [counts, sounds] : cases) {
        clearRequestedSounds();
        int32_t counter = 0;
        for (int n = 0; n < counts; ++n)
            VOIntelligence::countActive(counter, NUAnubis::activeSound);
        EXPECT_EQ(soundCount(NUAnubis::activeSound), sounds) << counts;
        EXPECT_EQ(counter, counts % 500);
    }
}

// Every search and pursuit of all three kinds counts toward it.
TEST(NUEnemyPieces, SearchAndPursuitOfEachKindCountTowardTheActiveSound) {
    EnemyLevel level(QXVec4(cellCentre(10), 15.0f, cellCentre(18), 1.0f));
    NUAnubis* anubis = level.enemy<NUAnubis>(cellCentre(2), 15.0f, cellCentre(2));
    NUColossus* boss = level.enemy<NUColossus>(cellCentre(10), 45.0f, cellCentre(4));
    NUCreeper* creeper = level.enemy<NUCreeper>(cellCentre(17), 15.0f, cellCentre(2));
    anubis->activeCounter = boss->activeCounter = creeper->activeCounter = 498;
    clearRequestedSounds();
    anubis->search();
    boss->search();
    creeper->search();
    anubis->pursue();
    boss->pursue();
    creeper->pursue();
    EXPECT_EQ(soundCount(NUAnubis::activeSound), 1);
    EXPECT_EQ(soundCount(NUColossus::activeSound), 1);
    EXPECT_EQ(soundCount(NUCreeper::activeSound), 1);
    EXPECT_EQ(anubis->activeCounter, 0);
}

TEST(NUEnemyPieces, ThePushTowardThePlayerIsLevelAndOfTheFactorsLength) {
    EnemyLevel level(QXVec4(300.0f, 15.0f, 300.0f, 1.0f));
    NUAnubis* anubis = level.enemy<NUAnubis>(270.0f, 115.0f, 260.0f);
    NUEnemyPieces::pushTowardPlayer(*anubis, 0.5f);
    const QXVec4& v = anubis->physicsObject->velocity;
    EXPECT_NEAR(v.x, 0.5f * 0.6f, 1e-5f); // (30, -100, 40) without its height: 3-4-5
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_NEAR(v.z, 0.5f * 0.8f, 1e-5f);

    // Straight above the player: no direction, no push, no NaN.
    EnemyLevel::place(*anubis, 300.0f, 115.0f, 300.0f);
    NUEnemyPieces::pushTowardPlayer(*anubis, 0.5f);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
}

// The three kinds at once in a level with blocks, for long enough that each
// does its worst: the creepers reach the player and leave the world, the
// Anubis fires, the Colossus attacks, and every body stays a number.
TEST(NUEnemyPieces, ASkirmishRunsItsCourse) {
    EnemyLevel level(QXVec4(cellCentre(10), 15.0f, cellCentre(10), 1.0f));
    level.player.health = 1000; // it must live through the skirmish to be hunted all along
    for (int i = 4; i <= 16; i += 3)
        level.block(i, 6, 0, i % 2);
    NUAnubis* anubis = level.enemy<NUAnubis>(cellCentre(3), 15.0f, cellCentre(10));
    NUColossus* boss = level.enemy<NUColossus>(cellCentre(3), 45.0f, cellCentre(16));
    const int32_t creepers[] = {level.enemy<NUCreeper>(cellCentre(17), 15.0f, cellCentre(10))->id,
                                level.enemy<NUCreeper>(cellCentre(14), 15.0f, cellCentre(15))->id};
    clearRequestedSounds();
    level.passes(1500);
    for (int32_t id : creepers)
        EXPECT_FALSE(level.has(id));
    EXPECT_GE(soundCount(NUCreeper::blastSound), 2);
    EXPECT_GE(soundCount(NUAnubis::shotSound), 1);
    EXPECT_GE(soundCount(NUColossus::attackStartSound) + soundCount(NUColossus::swingSound) +
                  soundCount(NUColossus::meleeSound),
              1);
    EXPECT_LT(level.player.health, 1000);
    for (const auto& entry : level.world.objects) {
        const QXVec4& p = entry.second->position;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << entry.first;
    }
    EXPECT_TRUE(level.has(anubis->id) && level.has(boss->id));
}
