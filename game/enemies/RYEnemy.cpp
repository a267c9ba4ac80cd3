// The per-pass rules of the pet, shooter, elevator and blob. d is the
// player's position minus the enemy's, h its horizontal part squared;
// impulses are scaled by mobility (0.2, the elevator 0.01) as for every
// object. The pet and the blob share one update; only their sounds differ.
#include "game/enemies/RYEnemy.h"

#include <cmath> // Required for: std::sqrt, std::atan, std::trunc

#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"

namespace {

constexpr float cellSize = 30.0f;
constexpr float pi = 3.14159265358979f;

constexpr int32_t elevatorUpSound = 147; // "Data\Sounds\Elevator\ElevatorUp.wav"

struct PetSounds {
    int32_t hop, climb, lift;
};
constexpr PetSounds petSounds = {149, 150, 151};  // PetHappyHop, PetSmallJump, PetJump
constexpr PetSounds blobSounds = {152, 153, 154}; // BlobHappyHop, BlobSmallJump, BlobJump

// The shooter closes in on the player's height only from farther than this
// (squared, about 44.7), and fires between these two (about 31.6 and 141.4).
constexpr float shooterClimbDistanceSquared = 2000.0f;
constexpr float fireNearSquared = 1000.0f;
constexpr float fireFarSquared = 20000.0f;
constexpr float shooterPull = 0.25f;
constexpr float shooterClimb = 3.0f;
const QXVec4 muzzle(0.0f, -5.0f, 20.0f, 1.0f); // shot start, in the shooter's own frame
constexpr int32_t grayMissileColour = 4;

// The elevator carries a player within about 15.8 horizontally who stands
// higher than its centre; its push of 100 x 0.01 outweighs gravity (0.3).
constexpr float carryDistanceSquared = 250.0f;
constexpr float carryHeight = 10.0f;
constexpr float elevatorPush = 100.0f;
constexpr float holdAbove = 2.0f; // above T + 2 it is held at T + 7
constexpr float holdAt = 7.0f;

// Pet and blob distances (squared horizontal, and heights of the player above).
constexpr float onTopDistanceSquared = 400.0f;
constexpr float onTopLow = 10.0f, onTopHigh = 50.0f;
constexpr float farDistanceSquared = 4000.0f;    // about 63.2: walk toward the player
constexpr float forgetDistanceSquared = 5000.0f; // about 70.7: greet again on return
constexpr float climbHeight = 25.0f;             // a player this far above is climbed to
constexpr float climbPlayerRiseLimit = 3.0f;     // ... unless the player is rising fast
constexpr float nearHeightLimit = 15.0f;         // greet only a player about level
constexpr float greetDepthLimit = -5.0f;
constexpr int32_t hopWaitNeeded = 5;   // a hop needs more than this many passes of wait
constexpr int32_t liftWaitNeeded = 10; // so does a new lift
constexpr int32_t climbWaitNeeded = 35;
constexpr float hopPush = 20.0f;
constexpr float liftPush = 30.0f;
constexpr float climbPush = 40.0f;
constexpr int32_t liftIdle = -5; // the lift sequence ends at this count
constexpr int32_t liftSoundAt = -1;
constexpr float lineUpPull = 30.0f; // on top, both slide 1/30 of the gap per pass

constexpr float brakeSpeedLimit = 0.3f;
constexpr float brakePull = 50.0f;

void growWait(int32_t& counter) {
    if (counter < RYEnemy::waitLimit) ++counter;
}

} // namespace

void RYEnemy::setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                    int32_t variant) {
    orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    boxMin = QXVec4(-15.0f, -15.0f, -15.0f, 1.0f);
    boxMax = QXVec4(15.0f, 15.0f, 15.0f, 1.0f);
    if (variant == elevator) {
        kind = RYObjectKind::Elevator;
        mobility = 0.01f;
    } else if (variant == blob) {
        kind = RYObjectKind::Blob;
        mobility = 0.2f;
    } else {
        kind = RYObjectKind::BasicEnemy;
        mobility = 0.2f;
    }
    this->variant = variant;
    liftCounter = liftIdle;
    hopsLeft = -5;
    liftWait = climbWait = hopWait = 0;
    this->player = player;
    // An elevator falls when nobody stands on it, so every variant has gravity.
    collidable = true;
    gravity = true;
    greeted = false;
    fireCooldown = firstFireDelay;
    // world, physics world, number (= id), supported, touched, physics object.
    registerWith(physicsWorld, world);
}

void RYEnemy::update() {
    keepInArena();
    if (player) {
        const QXVec4 d = player->position - position;
        if (variant == shooter)
            updateShooter(d);
        else if (variant == elevator)
            updateElevator(d);
        else
            updatePet(d);
    }
    RYGameObject::update();
}

void RYEnemy::updateShooter(const QXVec4& d) {
    // Only "may it fire" is ever asked, so the count can rest at 0.
    if (fireCooldown > 0) --fireCooldown;
    const float lengthSquared = d.x * d.x + d.y * d.y + d.z * d.z;
    const float length = std::sqrt(lengthSquared);
    // At the player's exact position there is no direction to go in.
    if (length > 0.0f) {
        const float climb = lengthSquared < shooterClimbDistanceSquared ? 0.0f : shooterClimb;
        applyImpulse(QXVec4(shooterPull * d.x / length, climb * d.y / length,
                            shooterPull * d.z / length, 1.0f));
    }
    // With the player straight above or below there is no bearing either:
    // the shooter keeps the facing it had.
    if (d.x != 0.0f || d.z != 0.0f) {
        const float a = d.z > 0.0f ? std::atan(d.x / d.z) : std::atan(d.x / d.z) + pi;
        orientation = QXQuat(a, 0.0f, 1.0f, 0.0f);
    }
    if (fireCooldown <= 0 && lengthSquared > fireNearSquared && lengthSquared < fireFarSquared) {
        fire();
        fireCooldown = firePeriod;
    }
}

void RYEnemy::fire() {
    if (!world) return;
    RYBlockMissile* missile = new RYBlockMissile;
    missile->colour = grayMissileColour;
    missile->position = position + orientation.rotate(muzzle);
    missile->position.w = 1.0f;
    missile->orientation = orientation;
    world->addObject(missile);
    missile->init(physicsWorld, world);
}

void RYEnemy::updateElevator(const QXVec4& d) {
    if (!physicsObject) return;
    QXVec4& body = physicsObject->position;
    body.x = startPosition.x;
    body.z = startPosition.z;
    const float h = d.x * d.x + d.z * d.z;
    if (h < carryDistanceSquared && d.y > carryHeight) {
        const float top = static_cast<float>(topLevel) * cellSize + cellSize / 2.0f;
        if (body.y > top + holdAbove) {
            body.y = top + holdAt;
        } else {
            playSound(elevatorUpSound);
            applyImpulse(QXVec4(0.0f, elevatorPush, 0.0f, 1.0f));
        }
    }
}

void RYEnemy::updatePet(const QXVec4& d) {
    const PetSounds& sounds = variant == blob ? blobSounds : petSounds;
    growWait(liftWait);
    growWait(climbWait);
    growWait(hopWait);
    const float h = d.x * d.x + d.z * d.z;
    QXVec4 push(0.0f, 0.0f, 0.0f, 1.0f);

    if (hopsLeft > 0 && supported && hopWait > hopWaitNeeded) {
        playSound(sounds.hop);
        push.y = hopPush;
        hopsLeft -= 1;
        hopWait = liftWait = climbWait = 0;
        greeted = true;
    } else if (liftCounter > 0) {
        liftCounter -= 1;
        brake();
    } else if ((liftCounter > liftIdle && liftCounter < 0) || (liftCounter == 0 && supported)) {
        // Five pushes on five passes, each adding 6 upward with mobility 0.2.
        if (liftCounter == liftSoundAt) playSound(sounds.lift);
        push.y = liftPush;
        liftCounter -= 1;
        liftWait = 0;
    } else if (supported && h < onTopDistanceSquared && d.y > onTopLow && d.y < onTopHigh &&
               liftWait > liftWaitNeeded) {
        // The player stands on it: both slide toward lining up, then the
        // pet waits and lifts.
        liftCounter = liftPasses;
        if (player->physicsObject) {
            QXVec4& playerVelocity = player->physicsObject->velocity;
            const QXVec4& playerAt = player->physicsObject->position;
            playerVelocity.x = (position.x - playerAt.x) / lineUpPull;
            playerVelocity.z = (position.z - playerAt.z) / lineUpPull;
            if (physicsObject) {
                physicsObject->velocity.x = (playerAt.x - position.x) / lineUpPull;
                physicsObject->velocity.z = (playerAt.z - position.z) / lineUpPull;
            }
        }
    } else if (h > farDistanceSquared) {
        const float playerRise = player->physicsObject ? player->physicsObject->velocity.y : 0.0f;
        if (d.y > climbHeight && supported && climbWait > climbWaitNeeded &&
            playerRise < climbPlayerRiseLimit) {
            playSound(sounds.climb);
            push.y = climbPush;
            climbWait = hopWait = 0;
        } else {
            const float length = std::sqrt(h + d.y * d.y);
            push.x = d.x / length;
            push.z = d.z / length;
            if (h > forgetDistanceSquared) greeted = false;
        }
    } else if (d.y < nearHeightLimit) {
        brake();
        if (!greeted && d.y > greetDepthLimit) hopsLeft = greetingHops;
    } else {
        brake();
    }
    applyImpulse(push);
}

void RYEnemy::brake() {
    if (!physicsObject) return;
    const QXVec4& at = physicsObject->position;
    const QXVec4& velocity = physicsObject->velocity;
    if (std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) >= brakeSpeedLimit) return;
    const float targetX = std::trunc(at.x / cellSize) * cellSize + cellSize / 2.0f;
    const float targetZ = std::trunc(at.z / cellSize) * cellSize + cellSize / 2.0f;
    applyImpulse(QXVec4((targetX - at.x) / brakePull, 0.0f, (targetZ - at.z) / brakePull, 1.0f));
}
