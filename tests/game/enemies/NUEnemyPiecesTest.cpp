// The pieces the Anubis, the Colossus and the creeper share: the active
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
            NUEnemyPieces::countActive(counter, NUAnubis::activeSound);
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
