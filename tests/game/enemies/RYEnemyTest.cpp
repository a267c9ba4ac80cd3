// The basic enemies in small worlds: the elevator carrying the player to its
// top level and falling when left; the pet's greeting hops, its lift with the
// player on top and its climbing jumps; the shooter's push, facing and fire
// band. Whole passes where physics matters; single updates (the body held
// still) where a distance must stay exact.
#include "tests/game/enemies/EnemyTestSupport.h"

#include <cmath>
#include <string>

#include "game/enemies/RYEnemy.h"
#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYObjectKind.h"

namespace {

using namespace enemy_test;

constexpr int32_t elevatorUp = 147;
constexpr int32_t petHop = 149, petClimb = 150, petLift = 151;
constexpr int32_t blobHop = 152;

RYEnemy* makeEnemy(EnemyLevel& level, int32_t variant, float x, float y, float z,
                   int32_t topLevel = 0) {
    RYEnemy* enemy = new RYEnemy;
    enemy->position = QXVec4(x, y, z, 1.0f);
    enemy->startPosition = enemy->position;
    enemy->topLevel = topLevel;
    level.world.addObject(enemy);
    enemy->setUp(&level.physics, &level.world, &level.player, variant);
    return enemy;
}

TEST(RYEnemySetUp, EachVariantsKindMobilityAndBody) {
    struct Case {
        int32_t variant, kind;
        float mobility;
    };
    const Case cases[] = {
        {RYEnemy::basic, RYObjectKind::BasicEnemy, 0.2f},
        {RYEnemy::shooter, RYObjectKind::BasicEnemy, 0.2f},
        {RYEnemy::elevator, RYObjectKind::Elevator, 0.01f},
        {RYEnemy::blob, RYObjectKind::Blob, 0.2f},
        {7, RYObjectKind::BasicEnemy, 0.2f}, // unknown variants act like the pet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        EnemyLevel level;
        RYEnemy* enemy = makeEnemy(level, c.variant, 105.0f, 15.0f, 105.0f);
        EXPECT_EQ(enemy->kind, c.kind);
        EXPECT_FLOAT_EQ(enemy->mobility, c.mobility);
        EXPECT_EQ(enemy->number, enemy->id);
        EXPECT_TRUE(enemy->collidable && enemy->gravity);
        EXPECT_FLOAT_EQ(enemy->boxMax.x, 15.0f);
        EXPECT_FLOAT_EQ(enemy->boxMin.y, -15.0f);
        EXPECT_EQ(enemy->fireCooldown, 200);
        EXPECT_EQ(enemy->liftCounter, -5);
        EXPECT_EQ(enemy->hopsLeft, -5);
        ASSERT_NE(enemy->physicsObject, nullptr);
    }
}

TEST(RYEnemyElevator, CarriesThePlayerToItsTopLevelAndFallsWhenLeft) {
    EnemyLevel level(QXVec4(75.0f, 46.0f, 75.0f, 1.0f));
    RYEnemy* elevator = makeEnemy(level, RYEnemy::elevator, 75.0f, 15.0f, 75.0f, 3);
    const float top = 3 * 30.0f + 15.0f; // T = 105

    // Rising, it plays its sound on every pass it is pushed.
    int pass = 0;
    for (; pass < 400 && elevator->physicsObject->position.y <= top + 2.0f; ++pass)
        level.passes(1);
    ASSERT_LT(pass, 400) << "the elevator never got above its top level";
    EXPECT_GE(soundCount(elevatorUp), pass - 2);
    EXPECT_GT(level.player.position.y, top + 2.0f); // the player rode up on it

    // Held at T + 7 while the player stays on it; x and z never move.
    const int pushes = soundCount(elevatorUp);
    for (int n = 0; n < 60; ++n) {
        level.passes(1);
        EXPECT_FLOAT_EQ(elevator->position.y, top + 7.0f) << "pass " << n;
        EXPECT_FLOAT_EQ(elevator->position.x, 75.0f);
        EXPECT_FLOAT_EQ(elevator->position.z, 75.0f);
    }
    EXPECT_EQ(soundCount(elevatorUp), pushes);

    // Left alone it falls back to the floor.
    level.placePlayer(450.0f, 15.0f, 450.0f);
    level.passes(200);
    EXPECT_NEAR(elevator->position.y, 15.0f, 1.0f);
    EXPECT_FLOAT_EQ(elevator->position.x, 75.0f);
}

TEST(RYEnemyPet, GreetsFourTimesAndAgainAfterThePlayerWasAway) {
    EnemyLevel level(QXVec4(cellCentre(10), 15.0f, cellCentre(10) + 60.0f, 1.0f));
    RYEnemy* pet = makeEnemy(level, RYEnemy::basic, cellCentre(10), 15.0f, cellCentre(10));
    level.passes(300);
    EXPECT_EQ(soundCount(petHop), 4);
    EXPECT_TRUE(pet->greeted);
    EXPECT_EQ(pet->hopsLeft, 0);
    // It stood its ground: still in its cell.
    EXPECT_NEAR(pet->position.x, cellCentre(10), 1.0f);
    EXPECT_NEAR(pet->position.z, cellCentre(10), 1.0f);

    // 80 away (h = 6400): it forgets the greeting and walks after the player.
    level.placePlayer(pet->position.x, 15.0f, pet->position.z + 80.0f);
    level.passes(1);
    EXPECT_FALSE(pet->greeted);
    level.placePlayer(pet->position.x, 15.0f, pet->position.z + 60.0f);
    level.passes(300);
    EXPECT_EQ(soundCount(petHop), 8);
}

TEST(RYEnemyPet, LiftsThePlayer41PassesAfterItStepsOn) {
    // The player waits on a block beside the pet (near, 30 above: it brakes
    // only), then steps onto it 5 off its centre.
    EnemyLevel level(QXVec4(cellCentre(10), 45.0f, cellCentre(11), 1.0f));
    level.block(10, 11);
    RYEnemy* pet = makeEnemy(level, RYEnemy::basic, cellCentre(10), 15.0f, cellCentre(10));
    level.passes(20);
    EXPECT_EQ(pet->liftCounter, -5);

    level.placePlayer(cellCentre(10) + 5.0f, 45.0f, cellCentre(10));
    level.passes(1);
    ASSERT_EQ(pet->liftCounter, 40);
    // Both slide toward lining up at once.
    EXPECT_NEAR(level.player.physicsObject->velocity.x, -5.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(pet->physicsObject->velocity.x, 5.0f / 30.0f, 1e-4f);

    level.passes(40);
    EXPECT_EQ(pet->liftCounter, 0);
    EXPECT_EQ(soundCount(petLift), 0);
    level.passes(1); // pass 41: the first push, silent
    EXPECT_EQ(pet->liftCounter, -1);
    EXPECT_EQ(soundCount(petLift), 0);
    EXPECT_GT(pet->physicsObject->velocity.y, 5.0f);
    level.passes(1); // the second push brings the sound
    EXPECT_EQ(soundCount(petLift), 1);
    level.passes(3);
    EXPECT_EQ(pet->liftCounter, -5);
    EXPECT_EQ(soundCount(petLift), 1);
    EXPECT_GT(level.player.position.y, 60.0f); // the player went up with it
}

TEST(RYEnemyPet, ClimbsTowardAPlayerAboveAtMostEvery36Passes) {
    for (const int32_t variant : {RYEnemy::basic, RYEnemy::blob}) {
        SCOPED_TRACE(variant);
        EnemyLevel level(QXVec4(cellCentre(10), 45.0f, cellCentre(10) + 70.0f, 1.0f));
        RYEnemy* pet = makeEnemy(level, variant, cellCentre(10), 15.0f, cellCentre(10));
        const int32_t climbSound = variant == RYEnemy::blob ? 153 : petClimb;
        pet->update(); // supported from now on, as a pet on the floor is
        pet->climbWait = 0;
        std::vector<int> climbs;
        for (int n = 1; n <= 100; ++n) {
            const float before = pet->physicsObject->velocity.y;
            pet->update();
            if (pet->physicsObject->velocity.y > before) {
                climbs.push_back(n);
                EXPECT_FLOAT_EQ(pet->physicsObject->velocity.y - before, 40.0f * 0.2f);
            }
        }
        EXPECT_EQ(climbs, std::vector<int>({36, 72}));
        EXPECT_EQ(soundCount(climbSound), 2);
    }
}

TEST(RYEnemyPet, TheBlobGreetsWithItsOwnSound) {
    EnemyLevel level(QXVec4(cellCentre(10), 15.0f, cellCentre(10) + 60.0f, 1.0f));
    makeEnemy(level, RYEnemy::blob, cellCentre(10), 15.0f, cellCentre(10));
    level.passes(300);
    EXPECT_EQ(soundCount(blobHop), 4);
    EXPECT_EQ(soundCount(petHop), 0);
}

TEST(RYEnemyShooter, FiresGrayMissilesEvery20PassesWithinItsBand) {
    struct Case {
        float distance;
        int missiles; // in 260 updates: at 200, 220, 240 and 260 when in the band
    };
    const Case cases[] = {{20.0f, 0}, {40.0f, 4}, {100.0f, 4}, {141.0f, 4}, {150.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EnemyLevel level(QXVec4(cellCentre(10), 15.0f, cellCentre(5) + c.distance, 1.0f));
        RYEnemy* shooter = makeEnemy(level, RYEnemy::shooter, cellCentre(10), 15.0f, cellCentre(5));
        for (int n = 1; n <= 260; ++n) {
            shooter->update();
            if (n == 199) {
                EXPECT_EQ(level.objectsOfKind(RYObjectKind::BlockMissile), 0);
            }
        }
        EXPECT_EQ(level.objectsOfKind(RYObjectKind::BlockMissile), c.missiles);
        if (c.missiles == 0) continue;
        // Gray, from just in front of and below its centre, facing the player.
        const RYBlockMissile* missile =
            static_cast<const RYBlockMissile*>(level.world.objects.rbegin()->second);
        EXPECT_EQ(missile->colour, 4);
        EXPECT_NEAR(missile->position.x, cellCentre(10), 1e-3f);
        EXPECT_NEAR(missile->position.y, 10.0f, 1e-3f);
        EXPECT_NEAR(missile->position.z, cellCentre(5) + 20.0f, 1e-3f);
        EXPECT_GT(missile->physicsObject->velocity.z, 9.9f);
    }
}

TEST(RYEnemyShooter, PushesTowardThePlayerAndClimbsOnlyFromAfar) {
    struct Case {
        const char* what;
        float dx, dy, dz;
        float climb; // the upward impulse before mobility
    };
    const float far = std::sqrt(100.0f * 100.0f + 30.0f * 30.0f);
    const Case cases[] = {
        {"30 below, 100 away", 0.0f, 30.0f, 100.0f, 3.0f * 30.0f / far},
        {"10 below, 40 away (closer than 44.7)", 40.0f, 10.0f, 0.0f, 0.0f},
        {"30 above, 100 away", 0.0f, -30.0f, 100.0f, -3.0f * 30.0f / far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyLevel level(QXVec4(300.0f + c.dx, 100.0f + c.dy, 200.0f + c.dz, 1.0f));
        RYEnemy* shooter = makeEnemy(level, RYEnemy::shooter, 300.0f, 100.0f, 200.0f);
        shooter->update();
        const float length = std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz);
        const QXVec4& v = shooter->physicsObject->velocity;
        EXPECT_NEAR(v.x, 0.25f * c.dx / length * 0.2f, 1e-6f);
        EXPECT_NEAR(v.y, c.climb * 0.2f, 1e-6f);
        EXPECT_NEAR(v.z, 0.25f * c.dz / length * 0.2f, 1e-6f);
    }
}

TEST(RYEnemyShooter, FacesThePlayerAndKeepsItsFacingWithoutABearing) {
    struct Case {
        float dx, dz;
        float aheadX, aheadZ;
    };
    // The bearing is atan(dx / dz), turned by pi unless dz > 0; with dz exactly
    // 0 that turn makes the shooter face away from a player on its +x side.
    const Case cases[] = {{0.0f, 100.0f, 0.0f, 1.0f},  {-60.0f, -80.0f, -0.6f, -0.8f},
                          {30.0f, 40.0f, 0.6f, 0.8f},  {0.0f, -50.0f, 0.0f, -1.0f},
                          {100.0f, 0.0f, -1.0f, 0.0f}, {-100.0f, 0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dz));
        EnemyLevel level(QXVec4(300.0f + c.dx, 15.0f, 300.0f + c.dz, 1.0f));
        RYEnemy* shooter = makeEnemy(level, RYEnemy::shooter, 300.0f, 15.0f, 300.0f);
        shooter->update();
        const QXVec4 ahead = shooter->orientation.rotate(QXVec4(0.0f, 0.0f, 1.0f, 1.0f));
        EXPECT_NEAR(ahead.x, c.aheadX, 1e-5f);
        EXPECT_NEAR(ahead.z, c.aheadZ, 1e-5f);

        // The player straight above, then at the shooter's very position:
        // no bearing and no direction, so nothing changes.
        const QXQuat facing = shooter->orientation;
        for (const float dy : {40.0f, 0.0f}) {
            level.placePlayer(300.0f, 15.0f + dy, 300.0f);
            shooter->physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
            shooter->update();
            EXPECT_TRUE(shooter->orientation.equals(facing));
            EXPECT_FLOAT_EQ(shooter->physicsObject->velocity.x, 0.0f);
            EXPECT_FLOAT_EQ(shooter->physicsObject->velocity.z, 0.0f);
        }
    }
}

TEST(RYEnemyBrake, PullsASlowEnemyToItsCellCentreOnly) {
    EnemyLevel level(QXVec4(585.0f, 15.0f, 585.0f, 1.0f));
    RYEnemy* pet = makeEnemy(level, RYEnemy::basic, 100.0f, 15.0f, -10.0f);
    pet->brake(); // cell centre by truncation: (105, 15) on x and z
    EXPECT_FLOAT_EQ(pet->physicsObject->velocity.x, 5.0f / 50.0f * 0.2f);
    EXPECT_FLOAT_EQ(pet->physicsObject->velocity.z, 25.0f / 50.0f * 0.2f);
    pet->physicsObject->velocity = QXVec4(0.3f, 0.0f, 0.0f, 1.0f);
    pet->brake();
    EXPECT_FLOAT_EQ(pet->physicsObject->velocity.x, 0.3f);
}

} // namespace
