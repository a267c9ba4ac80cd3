// The Zealot in small worlds: set-up, the wind-up aimed where the player
// stood as it began, the charge along one grid axis, 30 passes as a
// ChargingZealot and 150 without decisions, pain, death with its pickup,
// the active sound, and its stance transitions on the test figure
// fixtures/Zealot (every set the Zealot asks for, all of equal priority so
// that each request waits in the queue where the test can see it).
#include "tests/game/enemies/EnemyTestSupport.h"

#include <map>
#include <string>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"
#include "engine/animation/QXStanceSetPlayerList.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/VOZealot.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYPickup.h"

namespace {

using namespace enemy_test;

constexpr int32_t sightSound = 119, activeSound = 121, prepSound = 122, chargeSound = 123;
constexpr int32_t recoverSound = 124, painSound = 128, deathSound = 129;

// Puts the figure into the Zealot's slots for the life of the object.
struct FigureSlots {
    QXQXSSkeletonData* savedSkeleton = PrismaticEnemySkeleton;
    QXQXAChoreographyManagerData* savedChoreography = PrismaticEnemyChoreography;
    FigureSlots() {
        static FigureData data("Zealot", "Zealot.ryc", "Choreography\\Zealot.qxa");
        PrismaticEnemySkeleton = &data.skeleton;
        PrismaticEnemyChoreography = &data.choreography;
    }
    ~FigureSlots() {
        PrismaticEnemySkeleton = savedSkeleton;
        PrismaticEnemyChoreography = savedChoreography;
    }
};

struct ZealotLevel : EnemyLevel {
    VOZealot* zealot = new VOZealot;

    // The Zealot on the floor in cell (i, j); the player where asked.
    ZealotLevel(int32_t i, int32_t j, const QXVec4& playerAt) : EnemyLevel(playerAt) {
        zealot->position = QXVec4(cellCentre(i), 14.0f, cellCentre(j), 1.0f);
        world.addObject(zealot);
        testing::internal::CaptureStdout(); // a figure's player list names its sets
        zealot->setUp(&physics, &world, &player, 1, 0, 0, 20, 20);
        testing::internal::GetCapturedStdout();
    }

    // Runs passes until the sound has been asked for count times; the passes run.
    int passesUntil(int32_t sound, int count, int limit) {
        for (int n = 1; n <= limit; ++n) {
            passes(1);
            if (soundCount(sound) >= count) return n;
        }
        return -1;
    }
};

TEST(VOZealotSetUp, BodyNumbersAndLoopStart) {
    ZealotLevel level(3, 3, QXVec4(585.0f, 15.0f, 585.0f, 1.0f));
    const VOZealot& z = *level.zealot;
    EXPECT_EQ(z.kind, RYObjectKind::Zealot);
    EXPECT_FLOAT_EQ(z.mobility, 0.2f);
    EXPECT_FLOAT_EQ(z.boxMin.x, -12.0f);
    EXPECT_FLOAT_EQ(z.boxMax.y, 14.0f);
    EXPECT_TRUE(z.collidable && z.gravity);
    EXPECT_EQ(z.number, z.id);
    EXPECT_EQ(z.aiState, VOAiState::Unaware);
    EXPECT_EQ(z.health, 3);
    EXPECT_EQ(z.healthLeft(), 3);
    EXPECT_EQ(z.prepTimer, -1);
    EXPECT_EQ(z.chargeTimer, 0);
    EXPECT_EQ(z.reserved, 1);
    EXPECT_EQ(z.areaUpperX, 20);
    const float ranges[4] = {120.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(level.zealot->attackRange(i), ranges[i]);
    EXPECT_EQ(level.zealot->attackRange(4), 0.0f);
    EXPECT_EQ(z.skeleton, nullptr); // no character data loaded: it plays without a figure
}

// Lined up 100 away: sight, 100 passes of pause, then the wind-up. The
// player steps aside once the wind-up has begun; the charge still goes
// where it stood, along the grid axis, and the Zealot is a ChargingZealot
// for the 30 passes after it.
TEST(VOZealotCharge, ChargesWhereThePlayerStoodAsTheWindUpBegan) {
    ZealotLevel level(10, 5, QXVec4(cellCentre(10), 15.0f, cellCentre(5) + 100.0f, 1.0f));
    VOZealot& zealot = *level.zealot;
    const int prepPass = level.passesUntil(prepSound, 1, 300);
    ASSERT_GT(prepPass, 100);
    EXPECT_EQ(soundCount(sightSound), 1);
    EXPECT_EQ(zealot.aiState, VOAiState::FirstAttack);
    EXPECT_TRUE(zealot.attacking);
    EXPECT_EQ(zealot.prepTimer, 50);
    const QXVec4 stood = level.player.position;

    level.passes(1); // the aim is taken
    EXPECT_FLOAT_EQ(zealot.chargeTarget.x, stood.x);
    EXPECT_FLOAT_EQ(zealot.chargeTarget.z, stood.z);
    level.placePlayer(zealot.position.x + 100.0f, 15.0f, zealot.position.z);

    ASSERT_EQ(level.passesUntil(chargeSound, 1, 100), 50); // 51 after the wind-up began
    EXPECT_EQ(zealot.kind, RYObjectKind::ChargingZealot);
    EXPECT_FLOAT_EQ(zealot.heading.x, 0.0f);
    EXPECT_GT(zealot.heading.z, 0.0f);
    EXPECT_NEAR(zealot.physicsObject->velocity.z, 18.0f, 0.5f);
    EXPECT_FALSE(zealot.attacking);
    EXPECT_FALSE(zealot.attackStarted);
    const float startZ = zealot.position.z;

    for (int n = 1; n <= 30; ++n) {
        level.passes(1);
        ASSERT_EQ(zealot.kind, RYObjectKind::ChargingZealot) << "pass " << n;
    }
    EXPECT_GT(zealot.position.z, startZ + 100.0f);
    EXPECT_NEAR(zealot.position.x, cellCentre(10), 1.0f);
    level.passes(1);
    EXPECT_EQ(zealot.kind, RYObjectKind::Zealot);

    // No decisions until 150 passes after the charge.
    level.passes(149 - 31);
    EXPECT_EQ(zealot.aiState, VOAiState::FirstAttack);
    EXPECT_EQ(soundCount(prepSound), 1);
    level.passes(1);
    EXPECT_NE(zealot.aiState, VOAiState::FirstAttack);
}

TEST(VOZealotCharge, NeverAttacksWhileNotLinedUp) {
    // 30 off on x and 100 on z: it sees the player but is not lined up.
    ZealotLevel level(10, 5, QXVec4(cellCentre(10) + 30.0f, 15.0f, cellCentre(5) + 100.0f, 1.0f));
    level.zealot->perceive();
    EXPECT_TRUE(level.zealot->seesPlayer);
    EXPECT_EQ(level.zealot->attackChoice, 0);
    // Once awake it closes in along the grid instead.
    level.passes(101);
    EXPECT_EQ(soundCount(prepSound), 0);
    EXPECT_EQ(level.zealot->aiState, VOAiState::Engaged);
}

TEST(VOZealotHurt, TwoHitsHurtAndTheThirdKillsOnceWithAPickup) {
    // The player in sight, not lined up.
    ZealotLevel level(10, 5, QXVec4(cellCentre(14), 15.0f, cellCentre(9), 1.0f));
    VOZealot& zealot = *level.zealot;
    EnemyLevel::place(zealot, cellCentre(10) + 4.0f, 14.0f, cellCentre(5) - 6.0f);
    zealot.hurt(1);
    zealot.hurt(1);
    EXPECT_EQ(soundCount(painSound), 2);
    EXPECT_FALSE(zealot.dead);
    level.passes(3);
    EXPECT_EQ(zealot.aiState, VOAiState::Engaged); // the loop runs on

    zealot.hurt(1);
    EXPECT_TRUE(zealot.dead);
    EXPECT_EQ(zealot.aiState, VOAiState::Dead);
    EXPECT_FALSE(zealot.collidable);
    EXPECT_FALSE(zealot.gravity);
    EXPECT_FLOAT_EQ(zealot.physicsObject->velocity.y, 0.0f);
    zealot.hurt(1); // a dead body takes no more hits
    EXPECT_EQ(soundCount(deathSound), 1);
    EXPECT_EQ(soundCount(painSound), 2);

    // One destroy-ammo pickup, at the centre of the Zealot's cell.
    ASSERT_EQ(level.objectsOfKind(RYObjectKind::Pickup), 1);
    const RYGameObject* pickup = level.world.objects.rbegin()->second;
    EXPECT_NE(dynamic_cast<const NUDestroyAmmoPickup*>(pickup), nullptr);
    EXPECT_FLOAT_EQ(pickup->position.x, cellCentre(10));
    EXPECT_FLOAT_EQ(pickup->position.z, cellCentre(5));

    // The body stays where it fell, in the world, and no longer acts.
    const QXVec4 at = zealot.position;
    level.passes(50);
    EXPECT_EQ(level.world.findObject(zealot.id), &zealot);
    EXPECT_FLOAT_EQ(zealot.position.y, at.y);
    EXPECT_EQ(zealot.aiState, VOAiState::Dead);
}

TEST(VOZealotHurt, KilledDuringTheWindUpItNeverCharges) {
    ZealotLevel level(10, 5, QXVec4(cellCentre(10), 15.0f, cellCentre(5) + 100.0f, 1.0f));
    VOZealot& zealot = *level.zealot;
    zealot.attack();
    EXPECT_EQ(zealot.prepTimer, 50);
    EXPECT_EQ(soundCount(prepSound), 1);
    level.passes(10);
    zealot.hurt(3);
    level.passes(60);
    EXPECT_EQ(soundCount(chargeSound), 0);
    EXPECT_EQ(zealot.kind, RYObjectKind::Zealot);
    EXPECT_EQ(zealot.prepTimer, -1);
}

TEST(VOZealotSounds, ActiveSoundEvery500PassesOfSearchingOrPursuing) {
    ZealotLevel level(10, 5, QXVec4(585.0f, 15.0f, 585.0f, 1.0f));
    for (int n = 0; n < 499; ++n)
        level.zealot->search();
    EXPECT_EQ(soundCount(activeSound), 0);
    level.zealot->pursue();
    EXPECT_EQ(soundCount(activeSound), 1);
    for (int n = 0; n < 500; ++n)
        level.zealot->search();
    EXPECT_EQ(soundCount(activeSound), 2);
}

// The figure's set names by index, and the set a transition asked for.
std::string setName(const VOZealot& zealot, int32_t index) {
    if (index < 0) return "nothing";
    for (const auto& entry : PrismaticEnemyChoreography->setIndexMap)
        if (entry.second == index) return entry.first;
    (void)zealot;
    return "set " + std::to_string(index);
}

void playNow(VOZealot& zealot, int32_t handle) {
    QXSkeleton& skeleton = *zealot.skeleton;
    skeleton.currentPlayer = skeleton.playerList->player(handle);
    skeleton.currentPlayer->restart();
    skeleton.queuedPlayer = nullptr;
}

std::string requested(const VOZealot& zealot) {
    const QXStanceSetPlayer* queued = zealot.skeleton->queuedPlayer;
    return setName(zealot, queued ? queued->setIndex : -1);
}

TEST(VOZealotStances, EachTransitionFromEachSet) {
    FigureSlots slots;
    ZealotLevel level(10, 5, QXVec4(585.0f, 15.0f, 585.0f, 1.0f));
    VOZealot& zealot = *level.zealot;
    ASSERT_NE(zealot.skeleton, nullptr);
    EXPECT_EQ(setName(zealot, zealot.spawnSet), "Spawn");
    EXPECT_EQ(setName(zealot, zealot.walkToStandSet), "WalkToStand");

    struct Row {
        const char* current;
        const char* attack; // what animateAttack, animatePain and animateWalk ask for
        const char* pain;
        const char* walk;
    };
    const Row rows[] = {
        {"Stand", "Attack", "Pain", "StandToWalk"},
        {"AttackReturn", "Attack", "Pain", "StandToWalk"},
        {"StandToWalk", "Attack", "Pain", "nothing"},
        {"Walk", "Attack", "Pain", "nothing"},
        {"Attack", "nothing", "nothing", "AttackReturn"},
        {"FlightAttack", "nothing", "nothing", "AttackReturn"},
        {"Spawn", "nothing", "nothing", "nothing"},
        {"SpawnToStand", "nothing", "nothing", "nothing"},
        {"Death", "nothing", "nothing", "nothing"},
        {"Dead", "nothing", "nothing", "nothing"},
        {"Pain", "nothing", "nothing", "nothing"},
        {"WalkToStand", "nothing", "nothing", "nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        const int32_t set = PrismaticEnemyChoreography->stanceSetIndex(row.current);
        ASSERT_EQ(setName(zealot, set), row.current);
        playNow(zealot, set);
        zealot.animateAttack();
        EXPECT_EQ(requested(zealot), row.attack);
        playNow(zealot, set);
        zealot.animatePain();
        EXPECT_EQ(requested(zealot), row.pain);
        playNow(zealot, set);
        clearRequestedSounds();
        zealot.animateWalk();
        EXPECT_EQ(requested(zealot), row.walk);
        // Coming out of an attack is heard.
        EXPECT_EQ(soundCount(recoverSound), std::string(row.walk) == "AttackReturn" ? 1 : 0);
    }
}

TEST(VOZealotStances, TheLoopAsksForSpawnSightAndDeath) {
    FigureSlots slots;
    ZealotLevel level(10, 5, QXVec4(585.0f, 15.0f, 585.0f, 1.0f));
    VOZealot& zealot = *level.zealot;
    ASSERT_NE(zealot.skeleton, nullptr);
    playNow(zealot, zealot.standSet);
    zealot.idle();
    EXPECT_EQ(requested(zealot), "Spawn");

    // On sight: "SpawnToStand" only out of "Spawn"; 100 passes of pause.
    playNow(zealot, zealot.spawnSet);
    zealot.onSight();
    EXPECT_EQ(requested(zealot), "SpawnToStand");
    EXPECT_EQ(zealot.delay, 100);
    playNow(zealot, zealot.walkSet);
    zealot.onSight();
    EXPECT_EQ(requested(zealot), "nothing");
    EXPECT_EQ(soundCount(sightSound), 2);

    playNow(zealot, zealot.walkSet);
    zealot.hurt(1);
    EXPECT_EQ(requested(zealot), "Pain");
    playNow(zealot, zealot.walkSet);
    zealot.hurt(2);
    EXPECT_EQ(requested(zealot), "Death");
}

} // namespace
