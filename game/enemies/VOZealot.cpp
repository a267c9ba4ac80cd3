// The Zealot's set-up, its per-pass update with the wind-up and charge
// timers, its behaviours for the shared loop, pain and death. Passes are
// 16 ms frames; the charge pushes along the dominant grid axis only.
#include "game/enemies/VOZealot.h"

#include <cmath> // Required for: std::sqrt

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYPickup.h"
#include "game/physics/RYPhysicsObject.h"

namespace {

constexpr int32_t sightSound = 119;  // "Data\Sounds\Zealot\ZealotSight.wav"
constexpr int32_t activeSound = 121; // "Data\Sounds\Zealot\ZealotActive.wav"
constexpr int32_t prepSound = 122;   // "Data\Sounds\Zealot\ZealotPrep.wav"
constexpr int32_t chargeSound = 123; // "Data\Sounds\Zealot\ZealotCharge.wav"
constexpr int32_t painSound = 128;   // "Data\Sounds\Zealot\ZealotPain.wav"
constexpr int32_t deathSound = 129;  // "Data\Sounds\Zealot\ZealotDeath.wav"

constexpr int32_t startHealth = 3;
constexpr float attackReach = 120.0f; // attack 1 within this of a lined-up player

// The handles in the order the Zealot looks them up.
struct StanceSetName {
    int32_t VOZealot::*handle;
    const char* name;
};
const StanceSetName stanceSetNames[] = {
    {&VOZealot::standSet, "Stand"},
    {&VOZealot::spawnSet, "Spawn"},
    {&VOZealot::spawnToStandSet, "SpawnToStand"},
    {&VOZealot::attackSet, "Attack"},
    {&VOZealot::flightAttackSet, "FlightAttack"},
    {&VOZealot::attackReturnSet, "AttackReturn"},
    {&VOZealot::deathSet, "Death"},
    {&VOZealot::deadSet, "Dead"},
    {&VOZealot::painSet, "Pain"},
    {&VOZealot::walkSet, "Walk"},
    {&VOZealot::standToWalkSet, "StandToWalk"},
    {&VOZealot::walkToStandSet, "WalkToStand"},
};

} // namespace

VOZealot::VOZealot() = default;
VOZealot::~VOZealot() = default;

void VOZealot::setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                     int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                     int32_t upperY) {
    setUpBody(12.0f, 14.0f, 12.0f, 0.2f, RYObjectKind::Zealot);
    chargeTimer = 0;
    attackStarted = false;
    health = startHealth;
    prepTimer = -1;

    setUpIntelligence(physicsWorld, world, player, reserved, lowerX, lowerY, upperX, upperY);

    // Without the character data (a tool, or files that failed to load) the
    // Zealot still plays; it just has no figure to animate or draw.
    skeleton.reset();
    if (PrismaticEnemySkeleton && PrismaticEnemyChoreography)
        skeleton = PrismaticEnemySkeleton->createSkeleton(*PrismaticEnemyChoreography);
    attackRanges[0] = attackReach;
    activeCounter = 0;
    for (const StanceSetName& set : stanceSetNames)
        this->*set.handle =
            PrismaticEnemyChoreography ? PrismaticEnemyChoreography->stanceSetIndex(set.name) : 0;
}

void VOZealot::update() {
    if (chargeTimer > 0) {
        --chargeTimer;
    } else if (chargeTimer == 0) {
        kind = RYObjectKind::Zealot;
        chargeTimer = -1;
    }
    if (prepTimer > 0) {
        // The aim is taken as the wind-up begins, so a player who moves
        // during the 50 passes is missed.
        if (prepTimer == windUpPasses && player) chargeTarget.assignPoint(player->position);
        --prepTimer;
    } else if (prepTimer == 0) {
        if (!dead) charge(chargeTarget);
        attackStarted = false;
        prepTimer = -1;
    }
    if (skeleton) skeleton->update();
    finishUpdate();
}

void VOZealot::idle() {
    playStanceSet(spawnSet);
}

void VOZealot::onSight() {
    playSound(sightSound);
    if (currentStanceSet() == spawnSet) playStanceSet(spawnToStandSet);
    delay = sightPause;
    face();
}

void VOZealot::search() {
    searchOnFoot(activeCounter, activeSound);
    animateWalk();
}

void VOZealot::pursue() {
    pursueOnFoot(activeCounter, activeSound);
    animateWalk();
}

void VOZealot::attack() {
    if (!attackStarted && player) {
        playSound(prepSound);
        heading = dominantAxis(player->position - position);
        face();
        animateAttack();
        prepTimer = windUpPasses;
        attackStarted = true;
    }
    centreInCell();
}

void VOZealot::charge(const QXVec4& target) {
    playSound(chargeSound);
    delay = chargePause;
    attacking = false;
    chargeTimer = chargePasses;
    face();
    heading = dominantAxis(target - position);
    face();
    // A target straight above or below leaves no axis to rush along.
    QXVec4 direction = heading;
    if (normalize(direction) > 0.0f) {
        applyImpulse(QXVec4(direction.x * chargeImpulse, direction.y * chargeImpulse,
                            direction.z * chargeImpulse, 1.0f));
    }
    kind = RYObjectKind::ChargingZealot;
}

void VOZealot::hurt(int32_t amount) {
    health -= amount;
    if (health <= 0) {
        die();
    } else {
        playSound(painSound);
        animatePain();
    }
}

void VOZealot::die() {
    if (dead) return;
    playSound(deathSound);
    dead = true;
    aiState = VOAiState::Dead;
    playStanceSet(deathSet);
    // The body stays where it fell, drawn, neither colliding nor falling.
    collidable = false;
    gravity = false;
    if (physicsObject) physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    if (world) {
        NUDestroyAmmoPickup* pickup = new NUDestroyAmmoPickup;
        pickup->position = position;
        world->addObject(pickup);
        pickup->init(physicsWorld, world);
    }
}
