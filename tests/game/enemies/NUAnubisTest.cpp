// The Anubis in a small level: its body and values after set-up, the shot
// on the 51st update after an attack (a red missile that costs the player a
// hit), a pain or a death between attack and shot cancelling it, death with
// its red-ammo pickup, and the stance sets it asks its figure for.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYPickup.h"
#include "tests/game/enemies/NUEnemyTestSupport.h"

using namespace nu_test;

namespace {

// An Anubis in floor cell (10, 10) that has seen the player, with the player
// lined up along +z at distance 120: the next pass attacks.
struct AnubisDuel {
    EnemyLevel level;
    NUAnubis* anubis;

    AnubisDuel() : level(QXVec4(cellCentre(10), 15.0f, cellCentre(10) + 120.0f, 1.0f)) {
        anubis = level.enemy<NUAnubis>(cellCentre(10), 15.0f, cellCentre(10));
        anubis->aiState = VOAiState::Engaged;
        clearRequestedSounds();
    }

    RYBlockMissile* missile() const {
        for (const auto& entry : level.world.objects)
            if (entry.second->kind == RYObjectKind::RedMissile)
                return dynamic_cast<RYBlockMissile*>(entry.second);
        return nullptr;
    }
};

} // namespace

TEST(NUAnubis, SetUpGivesItsBodyAndValues) {
    EnemyLevel level;
    NUAnubis* anubis = level.enemy<NUAnubis>(cellCentre(3), 15.0f, cellCentre(4));
    EXPECT_EQ(anubis->kind, RYObjectKind::Anubis);
    EXPECT_EQ(anubis->boxMin.x, -15.0f);
    EXPECT_EQ(anubis->boxMax.y, 15.0f);
    EXPECT_EQ(anubis->mobility, 1.0f);
    EXPECT_TRUE(anubis->collidable && anubis->gravity);
    EXPECT_EQ(anubis->health, 4);
    EXPECT_EQ(anubis->aiState, VOAiState::Unaware);
    EXPECT_EQ(anubis->shotTimer, 0);
    EXPECT_EQ(anubis->attackRange(0), 150.0f);
    EXPECT_EQ(anubis->attackRange(1), 0.0f);
    EXPECT_EQ(anubis->sightRange(), 250.0f);
    EXPECT_EQ(anubis->number, anubis->id);
    EXPECT_NE(anubis->physicsObject, nullptr);
    // No character data loaded: no figure, and the loop runs all the same.
    EXPECT_EQ(anubis->skeleton, nullptr);
    level.passes(3);
    EXPECT_EQ(anubis->currentStanceSet(), -1);
}

TEST(NUAnubis, FiresARedMissileOnThe51stUpdateAfterItsAttack) {
    AnubisDuel duel;
    duel.level.passes(1);
    ASSERT_EQ(duel.anubis->aiState, VOAiState::FirstAttack);
    EXPECT_EQ(duel.anubis->shotTimer, 60);
    EXPECT_EQ(duel.anubis->delay, 100);

    duel.level.passes(50);
    EXPECT_EQ(duel.missile(), nullptr);
    EXPECT_EQ(soundCount(NUAnubis::shotSound), 0);
    const QXVec4 from = duel.anubis->position; // where the 51st update finds it

    duel.level.passes(1);
    RYBlockMissile* missile = duel.missile();
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(soundCount(NUAnubis::shotSound), 1);
    EXPECT_EQ(missile->colour, 10);
    // Facing the player along +z: just below its face and 20 in front.
    EXPECT_NEAR(missile->position.x, from.x, 1e-3f);
    EXPECT_NEAR(missile->position.y, from.y - 5.0f, 1e-3f);
    EXPECT_NEAR(missile->position.z, from.z + 20.0f, 1e-3f);
    EXPECT_NEAR(missile->physicsObject->velocity.z, 10.0f, 1e-3f);

    // The missile reaches the player (about 70 units at 10 a pass) and costs one hit.
    duel.level.passes(12);
    EXPECT_EQ(duel.level.player.health, 3);
    // One shot per attack: the 100-pass pause holds the next decision.
    duel.level.passes(100 - 64);
    EXPECT_EQ(soundCount(NUAnubis::shotSound), 1);
}

TEST(NUAnubis, AHitBetweenAttackAndShotCancelsTheShot) {
    struct Case {
        const char* name;
        int32_t healthBefore;
        int32_t sound; // what the hit plays
        bool dies;
    };
    const Case cases[] = {
        {"pain", 4, NUAnubis::painSound, false},
        {"death", 1, NUAnubis::deathSound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnubisDuel duel;
        duel.level.passes(1);
        ASSERT_EQ(duel.anubis->shotTimer, 60);
        duel.level.passes(30);
        duel.anubis->health = c.healthBefore;
        duel.anubis->hurt(1);
        EXPECT_EQ(soundCount(c.sound), 1);
        EXPECT_EQ(duel.anubis->dead, c.dies);
        duel.level.passes(60);
        EXPECT_EQ(duel.missile(), nullptr);
        EXPECT_EQ(soundCount(NUAnubis::shotSound), 0);
        EXPECT_EQ(duel.level.player.health, 4);
        if (!c.dies) {
            EXPECT_EQ(duel.anubis->shotTimer, -1);
        }
    }
}

TEST(NUAnubis, FourHitsKillItOnceAndLeaveARedAmmoPickup) {
    EnemyLevel level;
    NUAnubis* anubis = level.enemy<NUAnubis>(cellCentre(3), 15.0f, cellCentre(4));
    for (int hit = 0; hit < 3; ++hit)
        anubis->hurt(1);
    EXPECT_FALSE(anubis->dead);
    EXPECT_EQ(soundCount(NUAnubis::painSound), 3);
    anubis->physicsObject->velocity = QXVec4(1.0f, 2.0f, 3.0f, 1.0f);
    anubis->hurt(1);
    anubis->hurt(1); // a hit on the body changes nothing more
    EXPECT_TRUE(anubis->dead);
    EXPECT_EQ(anubis->aiState, VOAiState::Dead);
    EXPECT_FALSE(anubis->collidable);
    EXPECT_FALSE(anubis->gravity);
    EXPECT_EQ(anubis->physicsObject->velocity.x, 0.0f);
    EXPECT_EQ(anubis->physicsObject->velocity.y, 0.0f);
    EXPECT_EQ(anubis->physicsObject->velocity.z, 0.0f);
    EXPECT_EQ(soundCount(NUAnubis::deathSound), 1);
    EXPECT_EQ(soundCount(NUAnubis::painSound), 3);

    ASSERT_EQ(level.objectsOfKind(RYObjectKind::Pickup), 1);
    NURedAmmoPickup* pickup = nullptr;
    for (const auto& entry : level.world.objects)
        if (!pickup) pickup = dynamic_cast<NURedAmmoPickup*>(entry.second);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->position.x, cellCentre(3));
    EXPECT_EQ(pickup->position.z, cellCentre(4));

    // The body stays where it fell and no longer thinks.
    level.passes(5);
    EXPECT_TRUE(level.has(anubis->id));
    EXPECT_EQ(anubis->aiState, VOAiState::Dead);
    EXPECT_EQ(level.objectsOfKind(RYObjectKind::Pickup), 1);
}

TEST(NUAnubis, AsksItsFigureForTheStanceOfWhatItDoes) {
    FigureSlots slots;
    AnubisDuel duel;
    NUAnubis& anubis = *duel.anubis;
    ASSERT_NE(anubis.skeleton, nullptr);
    const QXQXAChoreographyManagerData& choreography = *FortressEnemyChoreography;
    const std::pair<const char*, int32_t> handles[] = {
        {"Stand", anubis.standSet},
        {"Attack1", anubis.attack1Set},
        {"Attack2", anubis.attack2Set},
        {"Death", anubis.deathSet},
        {"Dead", anubis.deadSet},
        {"Pain", anubis.painSet},
        {"Walk", anubis.walkSet},
        {"StandToWalk", anubis.standToWalkSet},
        {"WalkToStand", anubis.walkToStandSet},
    };
    for (const auto& [name, handle] : handles)
        EXPECT_EQ(handle, choreography.stanceSetIndex(name)) << name;

    // The walk-stance test after a pursuit step: only from a standing,
    // attacking or dying set does it ask for StandToWalk.
    const std::pair<int32_t, bool> walkCases[] = {
        {anubis.standSet, true},   {anubis.walkToStandSet, true},  {anubis.attack1Set, true},
        {anubis.attack2Set, true}, {anubis.deathSet, true},        {anubis.walkSet, false},
        {anubis.painSet, false},   {anubis.standToWalkSet, false}, {anubis.deadSet, false},
    };
    for (const auto& [current, walks] : walkCases) {
        showSet(anubis.skeleton.get(), current);
        anubis.pursue();
        EXPECT_EQ(requestedSet(anubis.skeleton.get()), walks ? anubis.standToWalkSet : -1)
            << "current set " << current;
    }

    showSet(anubis.skeleton.get(), anubis.walkSet);
    anubis.idle();
    EXPECT_EQ(requestedSet(anubis.skeleton.get()), anubis.standSet);
    anubis.attack();
    EXPECT_EQ(requestedSet(anubis.skeleton.get()), anubis.attack1Set);
    anubis.hurt(1);
    EXPECT_EQ(requestedSet(anubis.skeleton.get()), anubis.painSet);
    anubis.health = 1;
    anubis.hurt(1);
    EXPECT_EQ(requestedSet(anubis.skeleton.get()), anubis.deathSet);
}
