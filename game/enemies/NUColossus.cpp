// The Colossus: set-up, the per-pass update (pending blow, beam, figure, AI
// loop), its behaviours, pain and death. The attacks themselves are in
// NUColossus_attacks.cpp. Its chase ignores the grid: it turns to the
// player at any angle, so only its attacks are aligned with grid axes.
#include "game/enemies/NUColossus.h"

#include <cmath> // Required for: std::sqrt

#include "engine/animation/QXSkeleton.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/enemies/NUEnemyPieces.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYShadowStandIn.h"

namespace Pieces = NUEnemyPieces;

NUColossus::NUColossus() = default;
NUColossus::~NUColossus() = default;

void NUColossus::setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                       int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                       int32_t upperY) {
    setUpBody(45.0f, 45.0f, 45.0f, 1.0f, RYObjectKind::Colossus);
    attackTimer = 0;
    health = startHealth;

    setUpIntelligence(physicsWorld, world, player, reserved, lowerX, lowerY, upperX, upperY);

    attackRanges[0] = 300.0f; // laser beyond 200
    attackRanges[1] = 200.0f; // nothing from 150 to 200
    attackRanges[2] = 150.0f; // swing beyond 100
    attackRanges[3] = 100.0f; // melee
    activeCounter = 0;
    attackType = NoAttack;
    Pieces::setUpFigure(*this, FinalBossSkeleton, FinalBossChoreography);
    const QXQXAChoreographyManagerData* choreography = FinalBossChoreography;
    attack3Set = Pieces::stanceSetHandle(choreography, "Attack3");
    standToLaserSet = Pieces::stanceSetHandle(choreography, "StandToLaser");
    laserSet = Pieces::stanceSetHandle(choreography, "Laser");
    laserToStandSet = Pieces::stanceSetHandle(choreography, "LaserToStand");
}

void NUColossus::update() {
    if (attackTimer > 0) {
        face();
        // The fatal hit leaves the timer running (only a pain zeroes it);
        // a fallen Colossus lands no blow.
        if (attackTimer == blowMoment && !dead) landBlow();
        attackTimer -= 1;
    } else if (attackTimer == 0) {
        attackTimer = -1;
        if (attackType == Laser && !dead) playStanceSet(laserToStandSet);
    }
    // A beam, once started, runs its course whatever becomes of the Colossus.
    if (laserSteps < beamSteps) {
        laserClock += 1;
        if (laserClock > beamStepPeriod) stepBeam();
    }
    if (skeleton) skeleton->update();
    finishUpdate();
}

void NUColossus::render(QXTransformations& transformations, QXProgram& program) {
    renderFigure(transformations, program);
    drawGroundShadow(transformations, program, physicsWorld, position, 0.0f, shadowSize);
}

void NUColossus::renderFigure(QXTransformations& transformations, QXProgram& program) {
    Pieces::drawFigure(*this, skeleton.get(), transformations, program);
}

void NUColossus::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    Pieces::drawFigure(*this, skeleton.get(), transformations, program, 1.0f, shadowStandIn);
}

void NUColossus::idle() {
    playStanceSet(standSet);
}

void NUColossus::onSight() {
    Pieces::sighted(*this, sightSound, sightPause);
}

void NUColossus::search() {
    searchOnFoot(activeCounter, activeSound);
    animateWalk();
}

void NUColossus::pursue() {
    if (player) {
        const float dx = player->position.x - position.x;
        const float dz = player->position.z - position.z;
        const float length = std::sqrt(dx * dx + dz * dz);
        // Straight below or above the player there is no way to run; the
        // old heading stands rather than a NaN one.
        if (length > 0.0f) {
            heading = QXVec4(dx / length, 0.0f, dz / length, 1.0f);
            applyImpulse(QXVec4(heading.x * chaseSpeed(), 0.0f, heading.z * chaseSpeed(), 1.0f));
        }
    }
    face();
    animateWalk();
    countActive(activeCounter, activeSound);
}

void NUColossus::hurt(int32_t amount) {
    Pieces::hurtBody(*this, amount, skeleton.get(), painSound, painSet, attackTimer);
}

void NUColossus::die() {
    Pieces::dieOnce(*this, skeleton.get(), deathSound, deathSet);
}

void NUColossus::animateWalk() {
    Pieces::walkFigure(*this);
}

void NUColossus::playStanceSet(int32_t handle) {
    Pieces::playStanceSet(skeleton.get(), handle);
}

int32_t NUColossus::currentStanceSet() const {
    return Pieces::currentStanceSet(skeleton.get());
}
