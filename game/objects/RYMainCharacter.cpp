// The player's set-up, its per-pass update and its movement rules (hits,
// jump, brake). Positions and velocities are the physics record's, in world
// units per pass; the grid cell is 30 units. The stance transitions are in
// RYMainCharacter_stances.cpp, firing in _fire, drawing in _render.
#include "game/objects/RYMainCharacter.h"

#include <cmath> // Required for: std::sqrt, std::trunc

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

constexpr float cellSize = 30.0f;
// A jump lifts the centre from 15 to about 55: the feet clear one block, not two.
constexpr float jumpImpulse = 7.9f;
// Below the floor layer's rest height the floor's bounce eats part of the
// jump, so a player sunk into the floor gets this much more.
constexpr float lowJumpBonus = 2.6333334f;
// The player may jump while its centre is below this height even when the
// support flag is not set, so it never gets stuck on the floor layer.
constexpr float lowJumpHeight = 30.0f;
constexpr float floorRestHeight = 15.0f;
// brake only acts at a near standstill, and then pulls the player a
// fiftieth of the way to its cell's centre per pass.
constexpr float brakeSpeedLimit = 0.3f;
constexpr float brakePull = 50.0f;

constexpr int jumpSound = 111;  // "Data\Sounds\Player\PlayerJump.wav"
constexpr int painSound = 117;  // "Data\Sounds\Player\PlayerPain.wav"
constexpr int deathSound = 118; // "Data\Sounds\Player\PlayerDeath.wav"

// The handles in the order the player looks them up.
struct StanceSetName {
    int32_t RYMainCharacter::*handle;
    const char* name;
};
const StanceSetName stanceSetNames[] = {
    {&RYMainCharacter::standSet, "Stand"},
    {&RYMainCharacter::attack1Set, "Attack1"},
    {&RYMainCharacter::attack2Set, "Attack2"},
    {&RYMainCharacter::attackFlight1Set, "AttackFlight1"},
    {&RYMainCharacter::attackFlight2Set, "AttackFlight2"},
    {&RYMainCharacter::attackRun1Set, "AttackRun1"},
    {&RYMainCharacter::attackRun2Set, "AttackRun2"},
    {&RYMainCharacter::deathSet, "Death"},
    {&RYMainCharacter::deadStandSet, "DeadStand"},
    {&RYMainCharacter::deathWalkSet, "DeathWalk"},
    {&RYMainCharacter::deadWalkSet, "DeadWalk"},
    {&RYMainCharacter::deathFlightSet, "DeathFlight"},
    {&RYMainCharacter::deathFallSet, "DeathFall"},
    {&RYMainCharacter::landDeathSet, "LandDeath"},
    {&RYMainCharacter::deadLandSet, "DeadLand"},
    {&RYMainCharacter::jumpSet, "Jump"},
    {&RYMainCharacter::flightSet, "Flight"},
    {&RYMainCharacter::landSet, "Land"},
    {&RYMainCharacter::painSet, "Pain"},
    {&RYMainCharacter::painFlightSet, "PainFlight"},
    {&RYMainCharacter::painWalkSet, "PainWalk"},
    {&RYMainCharacter::walkSet, "Walk"},
    {&RYMainCharacter::standToWalkSet, "StandToWalk"},
    {&RYMainCharacter::walkToStandSet, "WalkToStand"},
    {&RYMainCharacter::crankDatSet, "CrankDat"},
    {&RYMainCharacter::standToFlightSet, "StandToFlight"},
};

} // namespace

RYMainCharacter::RYMainCharacter() = default;
RYMainCharacter::~RYMainCharacter() = default;

void RYMainCharacter::init(RYPhysicsWorld* physicsWorld, RYWorld* world) {
    boxMin = QXVec4(-14.0f, -15.0f, -14.0f, 1.0f);
    boxMax = QXVec4(14.0f, 15.0f, 14.0f, 1.0f);
    mobility = 1.0f;
    collidable = true;
    gravity = true;
    kind = RYObjectKind::Player;

    wasSupported = false;
    deathFinished = false;
    goalReached = false;
    dying = false;
    deathTimer = -1;
    invulnerableTimer = 0;
    health = startHealth;
    grayAmmo = 0;
    redAmmo = 0;
    destroyAmmo = 0;

    // Without the character data (a tool, or files that failed to load) the
    // player still plays; it just has no figure to animate or draw.
    skeleton.reset();
    if (MainCharacterSkeleton && MainCharacterChoreography)
        skeleton = MainCharacterSkeleton->createSkeleton(*MainCharacterChoreography);
    for (const StanceSetName& set : stanceSetNames)
        this->*set.handle =
            MainCharacterChoreography ? MainCharacterChoreography->stanceSetIndex(set.name) : 0;

    RYGameObject::init(physicsWorld, world);
}

void RYMainCharacter::update() {
    if (invulnerableTimer > 0) --invulnerableTimer;
    if (deathTimer > 0) {
        --deathTimer;
    } else if (deathTimer == 0) {
        deathFinished = true;
        deathTimer = -1;
    }
    keepInArena();
    // supported still tells the previous pass here (floor or a contact).
    if (!wasSupported && supported) animateStop();
    if (wasSupported && !supported) animateLeaveGround();
    wasSupported = supported;
    RYGameObject::update();
    // The scene sets the orientation from products of turns every pass;
    // keep it a unit quaternion. A zero one (never set) is left alone.
    const float length = std::sqrt(orientation.x * orientation.x + orientation.y * orientation.y +
                                   orientation.z * orientation.z + orientation.w * orientation.w);
    if (length > 0.0f) {
        orientation.x /= length;
        orientation.y /= length;
        orientation.z /= length;
        orientation.w /= length;
    }
    if (skeleton) skeleton->update();
}

void RYMainCharacter::takeHit() {
    if (invulnerableTimer > 0) return;
    health -= 1;
    playSound(painSound);
    animatePain();
    invulnerableTimer = invulnerablePasses;
    if (health <= 0 && !dying) {
        dying = true;
        playSound(deathSound);
        animateDeath();
        health -= 1;
        deathTimer = deathPasses;
    }
}

void RYMainCharacter::jump() {
    if (physicsObject && (supported || physicsObject->position.y < lowJumpHeight)) {
        applyImpulse(QXVec4(0.0f, jumpImpulse, 0.0f, 1.0f));
        if (physicsObject->position.y < floorRestHeight)
            applyImpulse(QXVec4(0.0f, lowJumpBonus, 0.0f, 1.0f));
        supported = false;
    }
    playSound(jumpSound);
    animateJump();
}

void RYMainCharacter::brake() {
    if (!physicsObject) return;
    const QXVec4& at = physicsObject->position;
    const QXVec4& velocity = physicsObject->velocity;
    const QXVec4 target(std::trunc(at.x / cellSize) * cellSize + cellSize / 2.0f, at.y,
                        std::trunc(at.z / cellSize) * cellSize + cellSize / 2.0f, 1.0f);
    if (std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) >= brakeSpeedLimit) return;
    // Above the floor layer only a player standing on something is drawn
    // to the centre; one in the air keeps its course.
    if (at.y >= cellSize) {
        if (!physicsWorld) return;
        const QXVec4 below(target.x, target.y - cellSize, target.z, 1.0f);
        RYPhysicsGrid& grid = physicsWorld->grid;
        const RYPhysicsCellIndex cell = grid.cellIndex(below);
        if (!grid.isValidIndex(cell.i, cell.j, cell.k)) return;
        if (grid.cellAt(cell.i, cell.j, cell.k).size() == 0) return;
    }
    applyImpulse(QXVec4((target.x - at.x) / brakePull, 0.0f, (target.z - at.z) / brakePull, 1.0f));
}
